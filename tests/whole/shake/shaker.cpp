/*
 * Picks one weighted random action at a time and plays it on the running game through the test
 * player. Taps, holds and drags start from a button that can really be reached, chosen by a
 * lottery that favours those seldom seen. Pauses and network losses outlast the action that began
 * them and are counted down at the start of each later one, or ended at once by Relent(). All
 * chance comes from one generator, so the order in which numbers are drawn is part of what makes a
 * run repeatable.
 */
#include "whole/shake/shaker.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/inspect.h"

namespace hasol {
namespace {

constexpr int kLongestInterruption = 6;

/// Ending the game cuts short whatever was going on, so he mostly declines.
constexpr std::string_view kExitButton = "exitPanel/body/exitButton";
constexpr int kOffersPerExit = 20;

constexpr const char* kTexts[] = {
    "안녕하세요",
    "1234",
    " ",
    "<color=red>빨강</color>",
    "a/b.c#[$]\"\\{}",
    "🐎é",
    "가나다라마바사아자차카타파하가나다라마바사아자차카타파하가나다라마바사아자차카타파하"};

/// Draws nothing, but lets every shown text be laid out and every figure be posed.
struct CheckingPainter final : Painter {
  void SetClip(Rect /*clip*/) override {}
  void Draw(const Quad& quad) override { std::ranges::for_each(quad.corners, Check); }
  void Draw(const Glyph& glyph) override { Check(glyph.pen); }

  static void Check(Vec2 point) {
    // One test covers both numbers, as a sum with an infinity or a NaN in it is never finite.
    if (!std::isfinite(point.x + point.y)) throw std::runtime_error("something is drawn nowhere");
  }
};

// A hidden node is left out with all that is below it. The node passed in is itself taken to be
// shown.
void CollectButtons(Node& node, std::vector<Node*>& buttons) {
  if (node.blocksPointer && node.Get<Pressable>()) buttons.push_back(&node);
  for (const auto& child : node.Children()) {
    if (child->IsShown()) CollectButtons(*child, buttons);
  }
}

}  // namespace

void Shaker::Shake() {
  // The shares add up to 100, so every roll finds an action. A roll of 75 goes to 15, then 3, then
  // -2, which is TapAnywhere.
  constexpr struct {
    int percent;
    void (Shaker::*act)();
  } kActions[] = {{60, &Shaker::TapButton},  {12, &Shaker::TapAgain}, {5, &Shaker::TapAnywhere},
                  {3, &Shaker::Hold},        {4, &Shaker::Drag},      {4, &Shaker::Back},
                  {2, &Shaker::Type},        {4, &Shaker::Wait},      {1, &Shaker::Pause},
                  {1, &Shaker::LoseNetwork}, {4, &Shaker::Look}};

  // Counted before the action, so a pause of 3 lasts through two more actions and ends just before
  // the third.
  if (pauseLeft > 0 && --pauseLeft == 0) player.Pause(false);
  if (outageLeft > 0 && --outageLeft == 0) player.Network(true);
  int roll = random.Int(0, 99);
  for (const auto& [percent, act] : kActions) {
    if ((roll -= percent) < 0) return (this->*act)();
  }
}

void Shaker::Relent() {
  if (std::exchange(pauseLeft, 0) > 0) player.Pause(false);
  if (std::exchange(outageLeft, 0) > 0) player.Network(true);
}

Vec2 Shaker::AnyPoint() { return {random.Float(0, kScreenWidth), random.Float(0, kScreenHeight)}; }

Vec2 Shaker::AnyButton() {
  std::vector<Node*> buttons;
  CollectButtons(player.GetEngine().Canvas(), buttons);
  std::multimap<float, const Node*> byLot;
  for (const Node* button : buttons) {
    // A button seen 100 times draws a lot between 0 and 100, a new one between 0 and 1, so the new
    // one nearly always comes first.
    const int shown = ++timesShown[button->Parent()->name + button->name];
    byLot.emplace(random.Float(0, static_cast<float>(shown)), button);
  }
  for (const auto& [lot, button] : byLot) {
    const Rect seen = VisibleRect(*button);
    // Passes over buttons that are clipped away or have something else on top at their centre.
    if (seen.Empty() || CoverOf(*button, seen.Centre())) continue;
    if (!button->Path().ends_with(kExitButton) || random.Int(1, kOffersPerExit) == 1)
      return seen.Centre();
  }
  return AnyPoint();
}

void Shaker::Hold() {
  const Vec2 point = AnyButton();
  player.HoldAt(point, random.Float(0.1f, 0.8f));
}

void Shaker::Drag() {
  // Drawn in a statement of its own, because C++ does not fix the order in which arguments are
  // evaluated.
  const Vec2 from = AnyButton();
  player.Drag(from, AnyPoint());
}

void Shaker::Type() {
  if (player.GetEngine().TextInputArea())
    player.Type(kTexts[random.Int(0, std::ssize(kTexts) - 1)]);
  player.Enter();
}

void Shaker::Wait() { player.Wait(random.Float(0, 2)); }

void Shaker::Look() {
  CheckingPainter painter;
  player.GetEngine().Draw(painter);
  player.WaitFrames(1);
}

void Shaker::Pause() {
  pauseLeft = random.Int(1, kLongestInterruption);
  player.Pause(true);
}

void Shaker::LoseNetwork() {
  outageLeft = random.Int(1, kLongestInterruption);
  player.Network(false);
}

}  // namespace hasol
