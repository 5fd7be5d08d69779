/*
 * Turns the labels and buttons that InspectScreen reports for the current frame into one line of
 * text for each broken rule. Whatever is in motion is dropped first; then each label is checked
 * for fit, size and collisions, notices are checked against input fields, and targets against the
 * smallest size. The small predicates above FindLayoutFaults hold the exceptions to these rules.
 * Nothing is kept between calls, so judging the same frame twice gives the same lines.
 */
#include "screens/layout_faults.h"

#include <fmt/core.h>

#include <span>

#include "platform/button.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/input_field.h"
#include "platform/inspect.h"
#include "platform/label.h"

namespace hasol {
namespace {

using SeenLabel = ScreenContents::SeenLabel;

// In pixels.
constexpr float kSmallestText = 18, kSmallestCaption = 15, kSmallestTarget = 56;
// Slack for a measured size that falls just short of its minimum: a text at 17.995 px still passes
// as 18, while one at 17.98 fails.
constexpr float kRounding = 0.01f;

/// A gain that floats up, or a part of a panel that is still popping open.
bool IsInMotion(const Node& node) {
  if (node.name == "GoldText" || node.name == "ExpText" || node.name == "RewardText") return true;
  // The walk up the parents makes a whole subtree count as moving while one ancestor's scale is
  // tweened.
  return Tweens::IsRunning(node, Tweens::Property::Scale) ||
         (node.Parent() && IsInMotion(*node.Parent()));
}

/// A toast brings its own ground, and hides what is under it for a second.
bool IsToast(const SeenLabel& seen) { return seen.label->node.Parent()->name == "NoticePanel"; }

bool LiesOnIcon(const SeenLabel& seen) {
  return std::ranges::any_of(seen.label->node.Parent()->Children(), [&](const auto& sibling) {
    const Image* image = sibling->template Get<Image>();
    return image && image->sprite && image->sprite->name.starts_with("icon/") &&
           !sibling->ScreenRect().Overlap(seen.label->ScreenBounds()).Empty();
  });
}

bool Collide(const SeenLabel& a, const SeenLabel& b) {
  const Rect shared = a.rect.Overlap(b.rect);
  // The centre of the shared area stands for all of it: where something covers either label at
  // that point, the overlap is not counted.
  return !shared.Empty() && !IsToast(a) && !IsToast(b) &&
         !CoverOf(a.label->node, shared.Centre()) && !CoverOf(b.label->node, shared.Centre());
}

std::string Describe(const SeenLabel& seen) {
  return fmt::format("{} \"{}\"", seen.label->node.Path(), seen.text);
}

}  // namespace

std::vector<std::string> FindLayoutFaults(Engine& engine) {
  auto [labels, buttons] = InspectScreen(engine);
  std::erase_if(labels, [](const auto& seen) { return IsInMotion(seen.label->node); });
  std::erase_if(buttons, [](const auto& seen) { return IsInMotion(seen.button->node); });
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const SeenLabel& seen = labels[i];
    const TextLayout& layout = seen.label->Layout();
    const Rect bounds = seen.label->ScreenBounds();
    if (!layout.fits || bounds.x < 0 || bounds.Right() > kScreenWidth) {
      faults.push_back(Describe(seen) + " does not fit");
    }
    // The layout's size is in the label's own units, and the length of the transformed y axis adds
    // the scale: 24 at half scale is 12 px.
    const float size = layout.size * seen.label->node.ToScreen().yAxis.Length();
    if (size + kRounding < (LiesOnIcon(seen) ? kSmallestCaption : kSmallestText)) {
      faults.push_back(fmt::format("{} is drawn at {:.1f} px", Describe(seen), size));
    }
    // Comparing with the earlier labels alone reports each pair once.
    for (const SeenLabel& other : std::span(labels).first(i)) {
      if (Collide(seen, other)) faults.push_back(Describe(seen) + " overlaps " + Describe(other));
    }
  }
  // A notice speaks of what was typed, and leaves it in view.
  for (const SeenLabel& toast : labels) {
    if (!IsToast(toast)) continue;
    for (const auto& seen : buttons) {
      const Node& field = seen.button->node;
      if (field.Get<InputField>() &&
          !field.ScreenRect().Overlap(toast.label->node.Parent()->ScreenRect()).Empty()) {
        faults.push_back(fmt::format("the notice \"{}\" covers {}", toast.text, field.Path()));
      }
    }
  }
  for (const auto& seen : buttons) {
    const Rect box = seen.button->node.ScreenRect();
    if (std::min(box.w, box.h) + kRounding < kSmallestTarget) {
      faults.push_back(fmt::format("{} is a target of {:.0f} x {:.0f} px", seen.button->node.Path(),
                                   box.w, box.h));
    }
  }
  return faults;
}

}  // namespace hasol
