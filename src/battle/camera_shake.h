// Jolts the battlefield when a hard hit lands, by moving the camera.
#pragma once

#include "platform/behaviour.h"

namespace hasol {

class CameraShake final : public Behaviour {
 public:
  explicit CameraShake(Node& node);

  /// The strengths are in world units.
  void Shake(float x, float y);

 private:
  Routine Settle();

  Node& camera;
  Vec2 originPos;
};

}  // namespace hasol
