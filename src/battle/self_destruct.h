// Destroys its node after a while.
#pragma once

#include "platform/behaviour.h"

namespace hasol {

class SelfDestruct final : public Behaviour {
 public:
  /// With 0 seconds the node stays.
  explicit SelfDestruct(Node& node, float seconds = 4)
      : Behaviour(node), selfdestruct_in(seconds) {}

  void Start() override {
    if (selfdestruct_in != 0) StartRoutine(Expire());
  }

 private:
  Routine Expire() {
    co_await Seconds(selfdestruct_in);
    node.Destroy();
  }

  float selfdestruct_in;
};

}  // namespace hasol
