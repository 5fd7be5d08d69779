// The panel that ends a boss battle, a gate-breaking battle or a duel. It springs open, counts down
// three seconds in a blinking text, and then collects by itself unless it has been closed. Both
// routines belong to one opening, and end when the panel is closed or opened again.
#pragma once

#include <functional>
#include <string>

#include "platform/behaviour.h"

namespace hasol {

class Label;
class Pulse;

class ResultPanel final : public Behaviour {
 public:
  /// `autoResultTxt` shows the seconds left followed by `countdownSuffix`. The panel starts closed.
  ResultPanel(Node& node, Label& autoResultTxt, std::string countdownSuffix);

  void Open();
  void Close();
  bool IsOpen() const { return node.IsActive(); }

  /// `collect` is expected to close the panel.
  Routine CountDown(std::function<void()> collect);
  Routine Blink();

 private:
  bool IsStillOpen(int opening) const { return opening == openings && IsOpen(); }

  Label& autoResultTxt;
  Pulse& autoResultAnim;
  std::string countdownSuffix;
  int openings = 0;
};

}  // namespace hasol
