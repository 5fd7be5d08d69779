/*
 * Shakes the camera with a tween, then sets it back to the place it had when this component was
 * made.
 */
#include "battle/camera_shake.h"

#include "platform/engine.h"

namespace hasol {
namespace {

constexpr float kShakeSeconds = 0.1f;
// Longer than the shake, so the reset follows the tween's end.
constexpr float kSettleSeconds = 0.25f;

}  // namespace

CameraShake::CameraShake(Node& node)
    : Behaviour(node), camera(engine.Camera()), originPos(camera.Position()) {}

void CameraShake::Shake(float x, float y) {
  engine.tweens.Shake(camera, {x, y}, kShakeSeconds, Ease::OutQuad);
  StartRoutine(Settle());
}

Routine CameraShake::Settle() {
  co_await Seconds(kSettleSeconds);
  camera.SetPosition(originPos);
}

}  // namespace hasol
