// Stands in for both advertising services: a card that holds the game for five seconds and can be
// closed early. A service whose id is empty never has an advert.
#pragma once

#include "online/advert_services.h"
#include "platform/behaviour.h"

namespace hasol {

class Label;
class Slider;

class AdvertCard final : public Behaviour, public RewardedAdService, public FallbackAdService {
 public:
  /// `node` is the whole card, and is shown only while it plays.
  AdvertCard(Node& node, Label& timeTxt, Slider& progress);

  std::unique_ptr<RewardedAd> CreateRewardedAd(std::string_view unitId) override;

  void Initialize(std::string_view gameId, FallbackAdListener& newListener) override;
  bool IsReady(std::string_view placement) const override;
  void Show(std::string_view placement) override;

  void ButtonSkip() { End(AdResult::Skipped); }
  void Update(float dt) override;

 private:
  class Ad;

  void Play(std::function<void(AdResult)> done);
  void End(AdResult result);

  Label& timeTxt;
  Slider& progress;
  FallbackAdListener* listener = nullptr;
  std::function<void(AdResult)> onEnd;
};

}  // namespace hasol
