// The duel screen and its matchmaking. Duels are fought against stored copies of other players: it
// publishes the player's own, holds the current opponent's, sells searches and duels, and moves the
// player on the ladder when the battle reports a result.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/duel_ladder.h"
#include "online/duel_snapshot.h"
#include "record/managers.h"

namespace hasol {

class Button;
class Image;
class Label;

class PvpManager : public Manager, public DuelSnapshot, private DuelStakes {
 public:
  using Manager::Manager;

  // Matchmaking (duel_matchmaking.cpp).
  /// Publishes the player's snapshot.
  void SetPvpBattleInfo();
  /// Loads the last opponent again, free of charge.
  void RematchSearch();
  /// Draws an opponent from the class that has just been read.
  void SetMatchComplete();
  /// Shows the drawn opponent, or draws another if his snapshot is empty.
  void TakeSnapshot(const std::optional<DuelSnapshot>& snapshot);

  // The screen (pvp_manager.cpp).
  void ButtonOpenPvp();
  void ButtonClosePvp();
  void ButtonRankInfo();
  void ButtonCloseRankInfo();
  void ButtonRematch();
  void ButtonStartPvpBattle();
  /// Draws the tickets and both prices.
  void SetSearchTxt();
  void SetPvpResult(bool isWin);

  // What was drawn for the duel that was started last.
  int GetPvpWinPoint() const { return pvpWinPoint; }
  int GetPvpLossPoint() const { return pvpLossPoint; }
  int GetPvpContriPoint() const { return pvpWinContri; }

  /// The player's side of the screen, or the opponent's.
  struct Side {
    Label *nameTxt, *levelTxt, *hpTxt, *pointTxt;
    Node* stand;  ///< Of the general's model.
  };
  struct View {
    Node *pvpPanel, *rankInfoPanel;
    Label *pvpTitleTxt, *pvpTicketTxt;
    Image* pvpClassImg;
    Side player, enemy;
    Node* matchUserPanel;  ///< All of the opponent's side.
    Label* notReadyTxt;    ///< In its place while there is no opponent.
    Button *rematchButton, *startPvpButton;
    Label *searchNumTxt, *specialSearchTxt, *startSpecialTxt;
    Node *specialSearchImg, *startTicketImg, *startSpecialImg;
    Node* changeClassPanel;
    Label *changeClassTitleTxt, *changeClassTxt;
    Image* changeClassImg;
  } view{};

 private:
  // duel_matchmaking.cpp
  void SetPvpFirstInfo();
  void StartSearch();
  void ShowNoOpponent(std::string hint, bool maySearch);

  // pvp_manager.cpp
  void SetPvpInfo();
  void CompleteMatchUserInfo();
  /// False, with the notice, if the player has too little.
  bool PaySpecial(int price);
  void CheckPvpPoint();
  Routine ChangeClass(bool isWin);

  int matchUserIndex = 0;
  std::vector<int> emptySnapshots;  ///< The player indices that the running search has tried.
  Handle<Node> pvpPlayer, pvpMatchPlayer;
};

}  // namespace hasol
