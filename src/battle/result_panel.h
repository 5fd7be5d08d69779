// The panel that ends a boss battle, a gate-breaking battle or a duel. It springs open, counts down
// three seconds in a blinking text, and then collects by itself unless it has been closed.
#pragma once

#include <functional>
#include <string>

#include "platform/behaviour.h"

namespace hasol {

class Label;
class Pulse;

class ResultPanel final : public Behaviour {
 public:
  /// `countdownTxt` shows the seconds left followed by `countdownSuffix`. The panel starts closed.
  ResultPanel(Node& node, Label& countdownTxt, std::string countdownSuffix);

  /// `collect` is expected to close the panel. Opening it again starts a new countdown.
  void Open(std::function<void()> collect);
  void Close();
  bool IsOpen() const { return node.IsActive(); }

 private:
  Routine CountDown(std::function<void()> collect);

  Label& countdownTxt;
  Pulse& blink;
  std::string countdownSuffix;
  int openings = 0;
};

}  // namespace hasol
