// A coin that a fallen enemy throws: it flies, hangs, rises while it fades, and is then earned.
#pragma once

#include <functional>

#include "platform/behaviour.h"

namespace hasol {

class RigidBody;

class CoinBomb final : public Behaviour {
 public:
  CoinBomb(Node& node, std::function<void()> earn);

  void CoinStart();

 private:
  Routine Fly();
  Routine DisAppearring();
  Routine FadeTo(float aValue, float aTime);

  RigidBody& rigid;
  std::function<void()> earn;
};

}  // namespace hasol
