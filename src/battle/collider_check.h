// The contact trigger in front of the protagonist. It stops the march when the first opponent
// touches it, and ignores further contacts until it is armed again.
#pragma once

#include <functional>
#include <utility>

#include "platform/physics.h"

namespace hasol {

class ColliderCheck final : public Component {
 public:
  ColliderCheck(Node& node, Vec2 size, std::function<void()> stopMove) : Component(node) {
    node.Add<Trigger>(size).onEnter = [this, stopMove = std::move(stopMove)] {
      if (!std::exchange(isCol, true)) stopMove();
    };
  }

  void CollisionOn() { isCol = false; }

 private:
  bool isCol = false;
};

}  // namespace hasol
