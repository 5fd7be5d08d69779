/*
 * Plays an advert for either service as a countdown on one card. Both ways of showing go through
 * Play, which stores in onEnd what to do at the end; Update or the skip button then reaches End,
 * which calls it once. A set onEnd also means that the card is busy.
 */
#include "online/advert_card.h"

#include <fmt/core.h>

#include "platform/engine.h"
#include "platform/label.h"
#include "platform/slider.h"

namespace hasol {
namespace {

constexpr float kAdvertSeconds = 5;

}  // namespace

class AdvertCard::Ad final : public RewardedAd {
 public:
  Ad(AdvertCard& card, bool available) : card(card), available(available) {}

  void Load() override { loaded = available; }
  bool IsLoaded() const override { return loaded; }
  void Show() override {
    loaded = false;
    // The callbacks are copied, because onClosed may destroy this advert while the lambda still
    // runs.
    card.Play([earned = onUserEarnedReward, closed = onClosed](AdResult result) {
      if (result == AdResult::Finished) earned();
      closed();
    });
  }

 private:
  AdvertCard& card;
  bool available, loaded = false;
};

AdvertCard::AdvertCard(Node& node, Label& timeTxt, Slider& progress)
    : Behaviour(node), timeTxt(timeTxt), progress(progress) {
  progress.SetMaximum(kAdvertSeconds);
}

std::unique_ptr<RewardedAd> AdvertCard::CreateRewardedAd(std::string_view unitId) {
  return std::make_unique<Ad>(*this, !unitId.empty());
}

void AdvertCard::Initialize(std::string_view gameId, FallbackAdListener& newListener) {
  listener = gameId.empty() ? nullptr : &newListener;
}

bool AdvertCard::IsReady(std::string_view /*placement*/) const { return listener && !onEnd; }

void AdvertCard::Show(std::string_view placement) {
  listener->OnFallbackAdStarted(placement);
  Play([this, placement = std::string(placement)](AdResult result) {
    listener->OnFallbackAdFinished(placement, result);
  });
}

void AdvertCard::Play(std::function<void(AdResult)> done) {
  onEnd = std::move(done);
  progress.SetValue(0);
  node.Show();
  engine.SetPaused(PauseCause::Advert, true);
}

void AdvertCard::Update(float /*dt*/) {
  // Real time, since the game is paused while the card plays.
  progress.SetValue(progress.Value() + engine.time.realDelta);
  const float left = kAdvertSeconds - progress.Value();
  // Rounded up: 4.2 seconds left read as 5.
  timeTxt.SetText(fmt::format("{}초 후 보상을 받습니다", std::ceil(left)));
  if (left <= 0) End(AdResult::Finished);
}

void AdvertCard::End(AdResult result) {
  node.Hide();
  engine.SetPaused(PauseCause::Advert, false);
  // onEnd is emptied first, so the callback finds the card free and a second End does nothing
  // more.
  if (const auto done = std::exchange(onEnd, nullptr)) done(result);
}

}  // namespace hasol
