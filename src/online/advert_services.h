// What the game needs from its two advertising services. The first hands out adverts that are good
// for one showing; the second plays placements for one listener. Both call back on the game's
// thread, and the game stands still while either plays.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace hasol {

class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;

  std::function<void()> onUserEarnedReward;
  std::function<void()> onClosed;  ///< Comes last, paid or not. May destroy the advert.
};

class RewardedAdService {
 public:
  virtual ~RewardedAdService() = default;
  virtual std::unique_ptr<RewardedAd> CreateRewardedAd(std::string_view unitId) = 0;
};

enum class AdResult { Failed, Skipped, Finished };

class FallbackAdListener {
 public:
  virtual ~FallbackAdListener() = default;
  virtual void OnFallbackAdReady(std::string_view /*placement*/) {}
  virtual void OnFallbackAdStarted(std::string_view /*placement*/) {}
  virtual void OnFallbackAdError(std::string_view /*message*/) {}
  virtual void OnFallbackAdFinished(std::string_view placement, AdResult result) = 0;
};

class FallbackAdService {
 public:
  virtual ~FallbackAdService() = default;
  virtual void Initialize(std::string_view gameId, FallbackAdListener& listener) = 0;
  virtual bool IsReady(std::string_view placement) const = 0;
  virtual void Show(std::string_view placement) = 0;
};

}  // namespace hasol
