#include "battle/result_panel.h"

#include <cmath>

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

ResultPanel::ResultPanel(Node& node, Label& countdownTxt, std::string countdownSuffix)
    : Behaviour(node),
      countdownTxt(countdownTxt),
      blink(countdownTxt.node.Add<Pulse>()),
      countdownSuffix(std::move(countdownSuffix)) {
  Close();
}

void ResultPanel::Open(std::function<void()> collect) {
  node.Show();
  engine.tweens.ScaleTo(node, {1, 1}, kOpeningSeconds, Ease::OutExpo);
  StartRoutine(CountDown(std::move(collect)));
}

void ResultPanel::Close() {
  node.Hide();
  node.SetScale(0);
}

Routine ResultPanel::CountDown(std::function<void()> collect) {
  const int opening = ++openings;
  for (float left = kCountdownSeconds; left > 0;) {
    countdownTxt.SetText(FormatNumber(left) + countdownSuffix);
    blink.SetLvUp(std::fmod(kCountdownSeconds - left, 2 * kBlinkSeconds) < kBlinkSeconds);
    left -= co_await NextFrame();
    if (opening != openings || !IsOpen()) co_return;
  }
  collect();
}

}  // namespace hasol
