/*
 * Shows and hides the panel through its node, and lets the two routines tell by a count of
 * openings whether they still belong to the panel on screen.
 */
#include "battle/result_panel.h"

#include "platform/engine.h"
#include "platform/label.h"
#include "platform/numbers.h"
#include "platform/pulse.h"

namespace hasol {
namespace {

constexpr float kOpeningSeconds = 0.5f;
constexpr float kCountdownSeconds = 3;
constexpr float kBlinkSeconds = 0.5f;

}  // namespace

ResultPanel::ResultPanel(Node& node, Label& autoResultTxt, std::string countdownSuffix)
    : Behaviour(node),
      autoResultTxt(autoResultTxt),
      autoResultAnim(autoResultTxt.node.Add<Pulse>()),
      countdownSuffix(std::move(countdownSuffix)) {
  Close();
}

void ResultPanel::Open() {
  // Ends the routines of an earlier opening even if the panel was closed and reopened between two
  // of their checks.
  ++openings;
  node.Show();
  engine.tweens.ScaleTo(node, {1, 1}, kOpeningSeconds, Ease::OutExpo);
}

void ResultPanel::Close() {
  node.Hide();
  node.SetScale(0);
}

Routine ResultPanel::CountDown(std::function<void()> collect) {
  const int opening = openings;
  for (float left = kCountdownSeconds; left > 0;) {
    autoResultTxt.SetText(FormatNumber(left) + countdownSuffix);
    left -= co_await NextFrame();
    // Checked after the last wait too, so `collect` doesn't run for a panel closed meanwhile.
    if (!IsStillOpen(opening)) co_return;
  }
  collect();
}

Routine ResultPanel::Blink() {
  const int opening = openings;
  for (bool lit = true; IsStillOpen(opening); lit = !lit) {
    autoResultAnim.SetLvUp(lit);
    co_await Seconds(kBlinkSeconds);
  }
}

}  // namespace hasol
