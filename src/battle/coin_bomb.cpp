/*
 * Carries one coin from its throw to its payment as a chain of timed steps. `Fly` leads: physics
 * moves the coin first, then two routines lift and fade it side by side, and the end of the fade
 * pays and removes it.
 */
#include "battle/coin_bomb.h"

#include "platform/engine.h"

namespace hasol {
namespace {

constexpr float kLargestThrow = 90;
constexpr float kImpulsePerThrow = 0.02f;
constexpr float kFlightSeconds = 0.3f;
constexpr float kHangSeconds = 0.1f;
constexpr float kRiseSeconds = 0.3f;
constexpr float kRisePerFrame = 0.01f;  // World units.
constexpr float kFadeSeconds = 0.5f;
/// The coin is earned when this much of its fade is done.
constexpr float kEarnedAt = 0.5f;

}  // namespace

CoinBomb::CoinBomb(Node& node, std::function<void()> earn)
    : Behaviour(node), rigid(node.Add<RigidBody>()), earn(std::move(earn)) {}

void CoinBomb::CoinStart() { StartRoutine(Fly()); }

Routine CoinBomb::Fly() {
  const Vec2 thrown{engine.random.Float(-kLargestThrow, kLargestThrow),
                    engine.random.Float(0, kLargestThrow)};
  // The impulse lies within 1.8 to either side and from 0 to 1.8 upwards, never down.
  rigid.AddImpulse(thrown * kImpulsePerThrow);
  co_await Seconds(kFlightSeconds);
  // Ends the physics, which would otherwise go on moving the coin during the hang and the rise.
  rigid.SetEnabled(false);
  co_await Seconds(kHangSeconds);
  // Not awaited, so the rise runs during the fade.
  StartRoutine(DisAppearring());
  co_await FadeTo(0, kFadeSeconds);
  earn();
  node.Destroy();
}

Routine CoinBomb::DisAppearring() {
  for (float left = kRiseSeconds; left > 0;) {
    const float dt = co_await NextFrame();
    // A frame of no length leaves `left` as it was, so without this check a coin would climb on
    // for as long as time stands still.
    if (dt > 0) node.TranslateInWorld({0, kRisePerFrame});
    left -= dt;
  }
}

Routine CoinBomb::FadeTo(float aValue, float aTime) {
  const float from = node.tint.a;
  // `t` is the share of the fade that is done; the loop ends halfway, after about 0.25 seconds.
  for (float t = 0; t < kEarnedAt;) {
    node.tint.a = std::lerp(from, aValue, t);
    t += co_await NextFrame() / aTime;
  }
}

}  // namespace hasol
