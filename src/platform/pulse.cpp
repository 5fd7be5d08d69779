/*
 * Moves `swell` toward 1 or 0 in 0.08 seconds and scales the node from 1 up to 1.18.
 */
#include "platform/pulse.h"

namespace hasol {

void Pulse::Update(float dt) {
  constexpr float kSwellSeconds = 0.08f, kGrowth = 0.18f;
  if (!lvUp && swell == 0) return;
  swell = std::clamp(swell + (lvUp ? dt : -dt) / kSwellSeconds, 0.0f, 1.0f);
  node.SetScale(1 + kGrowth * swell);
}

Routine Pulse::ShowFlash() {
  lvUp = true;
  co_await Seconds(0.15f);
  lvUp = false;
}

}  // namespace hasol
