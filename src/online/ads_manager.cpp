/*
 * Loads a rewarded advert ahead of need, plays it on request and hands the reward to the battle or
 * the buff manager. The request is remembered in isBattle, since neither service's callback tells
 * what was asked for; both end in HandleUserEarnedReward.
 */
#include "online/ads_manager.h"

#include <algorithm>

#include "battle/battle_manager.h"
#include "battle/buff_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "record/data_manager.h"

namespace hasol {
namespace {

constexpr std::string_view kPlacement = "rewardedVideo";

/// Normal pack 0 holds all that the other four do.
bool NeedsAdverts(std::span<const int> normalPackage) {
  // Packs {0, 1, 1, 0, 1} still need adverts; {0, 1, 1, 1, 1} and {1, 0, 0, 0, 0} do not.
  return normalPackage[0] != 1 && std::ranges::count(normalPackage.subspan(1), 0) > 0;
}

}  // namespace

AdsManager::AdsManager(Node& node, const Managers& game)
    : Manager(node, game),
      adUnitId_reward(engine.settings.advertUnitId),
      fallbackAdsId(engine.settings.advertGameId) {}

void AdsManager::SetAds() {
  if (!NeedsAdverts(game.dataMgr->normalPackage)) return;
  rewardedAd = CreateAndLoadRewardedAd(adUnitId_reward);
  fallbackService->Initialize(fallbackAdsId, *this);
}

std::unique_ptr<RewardedAd> AdsManager::CreateAndLoadRewardedAd(std::string_view unitId) {
  std::unique_ptr<RewardedAd> advert = firstService->CreateRewardedAd(unitId);
  advert->onUserEarnedReward = [this] { HandleUserEarnedReward(); };
  advert->onClosed = [this] { HandleRewardedAdClosed(); };
  advert->Load();
  return advert;
}

void AdsManager::ShowRewardAd(AdRequest request) {
  isBattle = request == AdRequest::BossReward;
  // Null when SetAds found nothing to set up.
  if (rewardedAd && rewardedAd->IsLoaded()) {
    rewardedAd->Show();
  } else {
    ShowFallbackReward();
  }
}

void AdsManager::ShowFallbackReward() {
  if (fallbackService->IsReady(kPlacement)) fallbackService->Show(kPlacement);
}

void AdsManager::HandleUserEarnedReward() {
  if (isBattle) {
    game.battleMgr->GetAdsResult();
  } else {
    game.buffMgr->GetBuff();
  }
}

// An advert is good for one showing, so the next is loaded now; the assignment destroys the one
// that is calling.
void AdsManager::HandleRewardedAdClosed() { rewardedAd = CreateAndLoadRewardedAd(adUnitId_reward); }

void AdsManager::OnFallbackAdFinished(std::string_view /*placement*/, AdResult result) {
  if (result == AdResult::Failed) LogError("The ad did not finish due to an error.");
  // A skipped advert pays nothing.
  if (result == AdResult::Finished) HandleUserEarnedReward();
}

}  // namespace hasol
