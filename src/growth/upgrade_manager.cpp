/*
 * Draws the upgrade page and sells levels. Tracks are indexed with the gold ones first, and
 * premium prices sit in their own array, shifted by kGoldTracks. SetUpgradeInfo refreshes the
 * premium prices and SetUpgradeSafe the gold ones; CanPay and Pay rely on these stored prices, so
 * both arrays must follow the levels.
 */
#include "growth/upgrade_manager.h"

#include "battle/battle_manager.h"
#include "growth/mission_manager.h"
#include "growth/tutorial_manager.h"
#include "platform/button.h"
#include "platform/label.h"
#include "platform/numbers.h"
#include "platform/pulse.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/sound_manager.h"
#include "record/ui_manager.h"

namespace hasol {

void UpgradeManager::SetUpgradeInfo() {
  const DataManager& data = *game.dataMgr;
  for (int num = 0; num < kUpgradeCount; ++num) {
    const auto track = static_cast<UpgradeTrack>(num);
    view.upgradeInfoTxt[num]->SetText(UpgradeValueText(track, data.upgradeLv));
    // Only switches off. Switching on is left to CheckUpgradable, which weighs the price as well.
    if (IsAtCap(num)) view.upgradeButton[num]->SetInteractable(false);
    if (num < kGoldTracks) continue;
    const int price = UpgradePremiumPrice(track, data.upgradeLv[num]);
    upgradeSpecial[num - kGoldTracks] = price;
    view.upgradeGoldTxt[num]->SetText(IsAtCap(num) ? "최대" : FormatNumber(price));
  }
  for (Node* lock : view.superLockPanel) lock->SetActive(!ArePremiumTracksOpen(data.upgradeLv));

  game.battleMgr->SetPlayerStatInfo();
  game.tutoMgr->ReportUpgradeLevels();
}

void UpgradeManager::SetUpgradeSafe() {
  for (int num = 0; num < kGoldTracks; ++num) {
    const Gold price =
        UpgradeGoldPrice(static_cast<UpgradeTrack>(num), game.dataMgr->upgradeLv[num]);
    // The discounted price is stored, so the label, the check in CanPay and the sum taken by Pay
    // are the same.
    upgradeGold[num] = Discounted(price, game.battleMgr->goldSafeVal);
    view.upgradeGoldTxt[num]->SetText(IsAtCap(num) ? "최대" : ChangeNumber(upgradeGold[num]));
  }
  CheckUpgradable();
}

void UpgradeManager::CheckUpgradable() {
  for (int num = 0; num < kUpgradeCount; ++num) {
    view.upgradeButton[num]->SetInteractable(!IsAtCap(num) && CanPay(num));
  }
}

void UpgradeManager::ButtonUpgrade(int num) {
  // `at` throws on an index outside the tracks; a button that is switched off ends the call
  // without a notice.
  if (!view.upgradeButton.at(num)->IsInteractable()) return;
  // The button was switched for the price before the last purchase, which may have been lower.
  if (!CanPay(num)) {
    return game.uiMgr->ShowNotice(num < kGoldTracks ? Notice::NotEnoughGold
                                                    : Notice::NotEnoughSpecial);
  }
  game.soundMgr->LvUpSoundOn();
  // Pay uses the stored price, so it comes before the redraw. SuperAtk costs 10 at level 99 and 20
  // at 100; redrawing first would charge 20 for the level offered at 10.
  Pay(num);
  game.dataMgr->SetUpgradeLevel(num, game.dataMgr->GetUpgradeLevel(num) + 1);
  SetUpgradeInfo();
  game.missionMgr->SetMissionInfo();
  game.dbMgr->SetUpgradeDbInfo();
  ShowLvText(num);
}

bool UpgradeManager::IsAtCap(int num) const {
  return IsCapped(game.dataMgr->upgradeLv, static_cast<UpgradeTrack>(num));
}

bool UpgradeManager::CanPay(int num) const {
  if (num < kGoldTracks) return game.dataMgr->gold >= upgradeGold[num];
  return game.dataMgr->special >= upgradeSpecial[num - kGoldTracks];
}

// Does not check the balance itself: callers must have asked CanPay, or the balance could drop
// below zero.
void UpgradeManager::Pay(int num) {
  DataManager& data = *game.dataMgr;
  if (num < kGoldTracks) {
    data.SetGold(data.gold - upgradeGold[num]);
    game.dbMgr->SaveGold(data.gold);
  } else {
    data.SetSpecial(data.special - upgradeSpecial[num - kGoldTracks]);
    game.dbMgr->SaveSpecial(data.special);
  }
}

void UpgradeManager::ShowLvText(int num) { view.lvAnim[num]->Flash(); }

}  // namespace hasol
