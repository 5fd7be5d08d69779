// The signed-in player's record while the game runs, with the setters that also redraw the labels
// of their values.
#pragma once

#include "record/korean_units.h"
#include "record/managers.h"
#include "record/player_record.h"

namespace hasol {

class Label;
class Slider;

class DataManager : public Manager, public PlayerRecord {
 public:
  using Manager::Manager;

  void SetGold(Gold value);
  void SetSpecial(int value);
  void SetContri(int value);
  void SetGoldCoin(int value);

  // Income, which stops at the largest value instead of wrapping.
  void AddGold(Gold amount);
  void AddSpecial(int amount);
  void AddContri(int amount);
  void AddGoldCoin(int amount);

  void SetUserName(const std::string& name);
  /// Also sets `playerMaxExp`.
  void SetPlayerLevel(int level);
  void SetPlayerExp(int experience);
  void SetCurrentStory(int story);
  void SetUpgradeLevel(int index, int level);
  void SetTreasureLevel(int index, int level);

  struct View {
    Label *goldTxt, *specialTxt, *contriTxt, *goldCoinTxt;
    Label *userNameTxt, *pLvTxt, *expTxt, *curStoryTxt;
    Slider* pExpSlider;
    std::array<Label*, kUpgradeCount> upgradeLvTxt;
    std::array<Label*, kTreasureCount> treasureLvTxt;
  } view{};
};

}  // namespace hasol
