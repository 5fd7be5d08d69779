// Tells when its node comes into view or leaves it, be it by its own switch or an ancestor's.
#pragma once

#include <functional>

#include "platform/behaviour.h"

namespace hasol {

class ShownWatcher final : public Behaviour {
 public:
  using Behaviour::Behaviour;

  void OnEnable() override { Tell(true); }
  void OnDisable() override { Tell(false); }

  std::function<void(bool shown)> onChanged;

 private:
  void Tell(bool shown) const {
    if (onChanged) onChanged(shown);
  }
};

}  // namespace hasol
