// Sells the levels of the six upgrade tracks and draws their page.
#pragma once

#include <array>

#include "growth/upgrade_rules.h"
#include "record/managers.h"

namespace hasol {

class Button;
class Label;
class Pulse;

class UpgradeManager : public Manager {
 public:
  using Manager::Manager;

  /// Redraws the page from the levels, and rebuilds the battle's stats on them.
  void SetUpgradeInfo();
  /// Works out the gold prices, less the battle's current saving, and switches the buttons by them.
  void SetUpgradeSafe();
  /// Switches on the buttons that can be paid for. Runs on every change of gold and of 인수, and
  /// whenever a price changes.
  void CheckUpgradable();
  void ButtonUpgrade(int num);

  struct View {
    std::array<Label*, kUpgradeCount> upgradeGoldTxt, upgradeInfoTxt;
    std::array<Button*, kUpgradeCount> upgradeButton;
    std::array<Pulse*, kUpgradeCount> lvAnim;
    std::array<Node*, 2> superLockPanel;
  } view{};

 private:
  bool IsAtCap(int num) const;
  bool CanPay(int num) const;
  void Pay(int num);
  void ShowLvText(int num);

  // The prices of the next levels; 0 until the game has started.
  std::array<Gold, kGoldTracks> upgradeGold{};
  std::array<int, kUpgradeCount - kGoldTracks> upgradeSpecial{};
};

}  // namespace hasol
