// Sits on the soldiers of the waves, and takes the event at which a soldier's own blow lands.
#pragma once

#include "platform/node.h"

namespace hasol {

class EnemyControl final : public Component {
 public:
  using Component::Component;

  /// The blow does no harm: only missiles and a duel opponent can hurt the protagonist.
  void HitEnemy() const {}
};

}  // namespace hasol
