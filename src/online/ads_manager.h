// PENDING (growth)
#pragma once

#include "record/managers.h"
#include "record/player_record.h"

namespace hasol {

enum class AdRequest { Buff = 1, BossReward = 2 };

class AdsManager : public Manager {
 public:
  using Manager::Manager;

  void SetAds() {}                             // PENDING
  void ShowRewardAd(AdRequest /*request*/) {}  // PENDING
};

}  // namespace hasol
