/*
 * Turns a node's changes of visibility into entries in the engine's list of shown behaviours. A
 * hidden one leaves a null until `Sweep`, so that a visit in progress keeps its indices.
 */
#include "platform/behaviour.h"

#include "platform/engine.h"

namespace hasol {

void Behaviour::StartRoutine(Routine routine) { engine.routines.Start(*this, std::move(routine)); }

void Behaviour::OnShownChanged(bool shown) {
  if (shown == slot.has_value()) return;
  if (shown) {
    engine.behaviours.Add(*this);
    OnEnable();
  } else {
    engine.behaviours.Remove(*this);
    OnDisable();
  }
}

void Behaviours::Add(Behaviour& behaviour) {
  behaviour.slot = shown.size();
  shown.push_back(&behaviour);
}

void Behaviours::Remove(Behaviour& behaviour) {
  // Emptying `slot` lets a behaviour that is shown again before the sweep take a new place at the
  // end.
  shown[*std::exchange(behaviour.slot, std::nullopt)] = nullptr;
  hasGaps = true;
}

void Behaviours::Sweep() {
  if (!std::exchange(hasGaps, false)) return;
  std::erase(shown, nullptr);
  for (std::size_t i = 0; i < shown.size(); ++i) shown[i]->slot = i;
}

}  // namespace hasol
