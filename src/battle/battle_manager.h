// PENDING (battle)
#pragma once

#include "battle/player_stats.h"
#include "battle/stat_panel.h"
#include "record/managers.h"
#include "record/player_record.h"

namespace hasol {

class BattleManager : public Manager, public PlayerStats {
 public:
  using Manager::Manager;

  void SetPlayerStageInfo() {}                             // PENDING
  void SetHeroStageInfo(int /*hIndex*/, int /*pos*/) {}    // PENDING
  void SetMagicStageInfo(int /*mIndex*/, int /*pos*/) {}   // PENDING
  void ShowEquipHero(int /*hIndex*/, int /*pos*/) {}       // PENDING
  void ShowEquipMagicHero(int /*hIndex*/, int /*pos*/) {}  // PENDING
  void UnequipHero(int /*pos*/) {}                         // PENDING
  void UnequipMagic(int /*pos*/) {}                        // PENDING
  void ChangePlayer() {}                                   // PENDING
  void EventStart() {}                                     // PENDING
  void EventEnd() {}                                       // PENDING
  void GetAdsResult() {}                                   // PENDING
  Gold GetRewardCoin() { return 0; }                       // PENDING
  Gold GetTimeRewardCoin() const { return 0; }             // PENDING
  bool isBossFight = false, isCastleFight = false, isPvpFight = false;
  bool isEvent = false, isShake = false, isEffect = false;

  // The stat record (battle_stats.cpp).

  /// Works out every combat value anew, and redraws what depends on them.
  void SetPlayerStatInfo();
  void ShowAllStatData() { statPanel.Show(); }
  void CloseAllStatData() { statPanel.Hide(); }
  StatPanel statPanel;
};

}  // namespace hasol
