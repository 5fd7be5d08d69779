#include "battle/move_arrow.h"

#include <numbers>

#include "battle/battle_manager.h"

namespace hasol {
namespace {

// In world units, and world units a second.
constexpr float kSpeed = 5;
constexpr float kHitDistance = 0.1f;

}  // namespace

void MoveArrow::SetArrow(Node& target) {
  arrowTarget = target;
  isMove = true;
  const Vec2 backwards = ToTarget() * -1;  // A missile is drawn flying to the left.
  node.degrees = std::atan2(backwards.y, backwards.x) * 180 / std::numbers::pi_v<float>;
}

void MoveArrow::FixedUpdate(float dt) {
  if (!isMove || !arrowTarget) return;
  const Vec2 way = ToTarget();
  const float distance = way.Length();
  const float step = kSpeed * dt;
  if (distance - step <= kHitDistance) return HitArrow();
  node.TranslateInWorld(way * (step / distance));
}

void MoveArrow::HitArrow() {
  isMove = false;
  battleMgr.PlayerHurt(node);
}

}  // namespace hasol
