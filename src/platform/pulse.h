// Swells its node while "LvUp" is set: the jump of a level label, the blinking of a countdown.
#pragma once

#include "platform/behaviour.h"

namespace hasol {

class Pulse final : public Behaviour {
 public:
  using Behaviour::Behaviour;

  void SetLvUp(bool on) { lvUp = on; }
  bool IsLvUp() const { return lvUp; }
  /// Sets "LvUp" for 0.15 seconds.
  void Flash() { StartRoutine(ShowFlash()); }

  void Update(float dt) override;

 private:
  Routine ShowFlash();

  bool lvUp = false;
  float swell = 0;  ///< From 0 to 1.
};

}  // namespace hasol
