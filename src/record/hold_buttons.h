// Buttons that act for as long as the finger stays on them. Each of these is added to a node that
// already has its `Button`.
#pragma once

#include <string>

#include "record/managers.h"

namespace hasol {

/// Repeats an action on every frame once the button has been held for 0.2 seconds. A single tap is
/// the button's own click. The node's name tells the action's index.
class HoldToRepeat : public Behaviour {
 public:
  HoldToRepeat(Node& node, const Managers& game);

  /// The name for the button of that index: "Button01" for 0.
  static std::string NameFor(int index);

  void Update(float dt) override;

 protected:
  virtual void Act(int index) = 0;

  const Managers& game;

 private:
  int buttonIndex;
  bool isPointDown = false;
  float timeLeft = 1;
};

class PointControl final : public HoldToRepeat {
  using HoldToRepeat::HoldToRepeat;
  void Act(int index) override;
};

class QuestPointControl final : public HoldToRepeat {
  using HoldToRepeat::HoldToRepeat;
  void Act(int index) override;
};

class MissionPointControl final : public HoldToRepeat {
  using HoldToRepeat::HoldToRepeat;
  void Act(int index) override;
};

/// Shows the stat breakdown while the button is held.
class ButtonPressManager final : public Manager {
 public:
  ButtonPressManager(Node& node, const Managers& game);

  void Update(float dt) override;

 private:
  bool isPressed = false, isShow = false;
};

}  // namespace hasol
