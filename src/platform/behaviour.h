// A component that acts: it is called on every frame and physics step while its node is shown, and
// it owns routines, which go on while it is hidden and end when it is destroyed.
#pragma once

#include <optional>
#include <vector>

#include "platform/node.h"
#include "platform/routine.h"

namespace hasol {

class Behaviour : public Component {
 public:
  using Component::Component;

  void StartRoutine(Routine routine);

  /// Once, before the first update.
  virtual void Start() {}
  /// `dt` is game time in seconds, and 0 while the game stands still.
  virtual void Update(float /*dt*/) {}
  virtual void FixedUpdate(float /*dt*/) {}
  /// The node has become shown, for the first time or again.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// The game has gone to the background or behind an advert (true), or has come back.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Behaviours;
  void OnShownChanged(bool shown) final;

  std::optional<std::size_t> slot;  ///< Its place among the shown behaviours, while it has one.
  bool started = false;
};

/// The engine's list of shown behaviours, in the order in which they became so. Hidden ones cost
/// nothing.
class Behaviours {
 public:
  void Add(Behaviour& behaviour);
  void Remove(Behaviour& behaviour);
  /// Closes the gaps that `Remove` has left.
  void Sweep();

  /// Visits those that are shown now and still are when their turn comes, starting new ones first.
  template <class Start, class Visit>
  void ForEach(Start start, Visit visit) {
    for (std::size_t i = 0, count = shown.size(); i < count; ++i) {
      if (shown[i] && !std::exchange(shown[i]->started, true)) start(*shown[i]);
      if (shown[i]) visit(*shown[i]);
    }
  }

 private:
  std::vector<Behaviour*> shown;
  bool hasGaps = false;
};

}  // namespace hasol
