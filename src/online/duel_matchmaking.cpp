// How `PvpManager` makes the player known to others and finds him an opponent.

#include <algorithm>

#include "battle/battle_manager.h"
#include "online/pvp_manager.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/label.h"
#include "record/data_manager.h"
#include "record/db_manager.h"

namespace hasol {
namespace {

// Limits the retries of one search, each of which reads the class list and a snapshot again.
constexpr std::size_t kMostEmptySnapshots = 5;
constexpr char kNobodyFound[] = "<color=yellow>결투 상대</color>를\n찾지 못했습니다.";

}  // namespace

void PvpManager::SetPvpFirstInfo() {
  DataManager& data = *game.dataMgr;
  DbManager& db = *game.dbMgr;
  // The record is set first because the saves below take their values from it.
  data.pvpScore = 0;
  data.pvpClass = 1;
  data.pvpUser = 1;
  db.SavePvpUserName(data.userName);
  db.SavePvpScore(data.pvpScore);
  db.SavePlayerPvpScore(data.pvpScore);
  db.SavePvpClass(data.pvpClass);
  db.SavePvpUserState(data.pvpUser);
  ShowNoOpponent("<color=yellow>상대 갱신</color>으로\n결투 상대를\n찾으세요.", true);
}

// Refreshes what an opponent needs to fight this player. The score is not among these values; it
// has its own save.
void PvpManager::SetPvpBattleInfo() {
  const DataManager& data = *game.dataMgr;
  DbManager& db = *game.dbMgr;
  db.SavePvpBattleInfo(BattleInfoText(*game.battleMgr));
  db.SavePvpUserLevel(data.playerLevel);
  db.SavePvpPlayerState(data.playerState);
  db.SavePvpUserName(data.userName);
  db.SavePvpEquipHeroInfo(data.heroEquipArr);
  db.SavePvpEquipMagicInfo(data.magicEquipArr);
}

void PvpManager::RematchSearch() {
  ShowNoOpponent("<color=yellow>결투 상대</color>를\n찾고 있습니다.", false);
  // Goes straight to the opponent stored by `SetMatchComplete`, without reading the class list.
  // The index must be set before the load, as `TakeSnapshot` relies on it.
  matchUserIndex = game.dataMgr->pvpMatchIndex;
  game.dbMgr->LoadPvpUserBattleInfo(matchUserIndex);
}

void PvpManager::StartSearch() {
  // Cleared only here: the retry in `TakeSnapshot` loads the list directly, so that the indices
  // already found unusable stay excluded.
  emptySnapshots.clear();
  ShowNoOpponent("상대를\n찾고 있습니다..", false);
  game.dbMgr->LoadMatchPvpClassUser();
}

void PvpManager::SetMatchComplete() {
  std::vector<int> candidates = game.dbMgr->pvpClassIndexList;
  std::erase_if(candidates, [this](int index) {
    return index == game.dataMgr->playerIndex || std::ranges::count(emptySnapshots, index) > 0;
  });
  if (candidates.empty()) return ShowNoOpponent(kNobodyFound, true);

  // `Int` includes both ends, hence the size less one; the return above ensures that there is at
  // least one candidate.
  matchUserIndex = candidates[engine.random.Int(0, static_cast<int>(candidates.size()) - 1)];
  game.dataMgr->pvpMatchIndex = matchUserIndex;
  game.dbMgr->SavePvpLastMatch(matchUserIndex);
  game.dbMgr->LoadPvpUserBattleInfo(matchUserIndex);
}

void PvpManager::TakeSnapshot(const std::optional<DuelSnapshot>& snapshot) {
  // The index is compared again because a rematch takes it from the record and does not pass the
  // filter of `SetMatchComplete`.
  if (snapshot && matchUserIndex != game.dataMgr->playerIndex) {
    // Assigns only the snapshot part of the manager; its other members keep their values.
    static_cast<DuelSnapshot&>(*this) = *snapshot;
    return CompleteMatchUserInfo();
  }
  emptySnapshots.push_back(matchUserIndex);
  // The fifth unusable snapshot ends the search; before that the class is read anew and another
  // index is drawn.
  if (emptySnapshots.size() >= kMostEmptySnapshots) return ShowNoOpponent(kNobodyFound, true);
  game.dbMgr->LoadMatchPvpClassUser();
}

void PvpManager::ShowNoOpponent(std::string hint, bool maySearch) {
  view.notReadyTxt->SetText(std::move(hint));
  view.notReadyTxt->node.Show();
  view.matchUserPanel->Hide();
  // False while a request is under way, so that a second search cannot be started from this button
  // before the first has ended.
  view.rematchButton->SetInteractable(maySearch);
  view.startPvpButton->SetInteractable(false);
}

}  // namespace hasol
