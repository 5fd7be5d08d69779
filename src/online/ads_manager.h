// Plays a rewarded advert for a buff or for the five-fold boss gold: the first service's if it has
// one loaded, else the second's, else none.
#pragma once

#include <memory>

#include "online/advert_services.h"
#include "record/managers.h"

namespace hasol {

enum class AdRequest { Buff = 1, BossReward = 2 };

class AdsManager : public Manager, public FallbackAdListener {
 public:
  AdsManager(Node& node, const Managers& game);

  /// Sets up neither service for a player whose packs replace every advert.
  void SetAds();
  void ShowRewardAd(AdRequest request);

  void OnFallbackAdFinished(std::string_view placement, AdResult result) override;

  // Set with the scene.
  RewardedAdService* firstService = nullptr;
  FallbackAdService* fallbackService = nullptr;

 private:
  std::unique_ptr<RewardedAd> CreateAndLoadRewardedAd(std::string_view unitId);
  void ShowFallbackReward();
  void HandleUserEarnedReward();
  void HandleRewardedAdClosed();

  std::string adUnitId_reward, fallbackAdsId;
  std::unique_ptr<RewardedAd> rewardedAd;
  bool isBattle = false;  ///< The last request was for the boss gold.
};

}  // namespace hasol
