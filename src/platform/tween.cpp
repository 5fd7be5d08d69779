/*
 * Runs timed changes of a node's position, scale or text. Each starter first completes the running
 * tween of the same property, then hands `Begin` a function that applies a given progress.
 * `Advance` calls it with eased progress until the time is up, and `Finish` applies the end and
 * calls `done`. The bits in `node.tweened` mirror the entries in `running`, so both have to change
 * together.
 */
#include "platform/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/label.h"

namespace hasol {
namespace {

float Eased(Ease ease, float t) {
  switch (ease) {
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::OutExpo:
      // Reaches only about 0.999 at t = 1; `Finish` applies the exact end.
      return 1 - std::exp2(-10 * t);
    case Ease::Linear:
      break;
  }
  return t;
}

}  // namespace

void Tweens::MoveFromWorldX(Node& node, float x, float seconds, Ease ease) {
  // Comes first so that `node.position` is the resting place, not a point on the way.
  Complete(node, Property::Position);
  const Vec2 from = node.parent->ToWorld().Unapply({x, node.WorldPosition().y});
  Blend(node, Property::Position, from, node.position, seconds, ease);
}

void Tweens::ScaleTo(Node& node, Vec2 scale, float seconds, Ease ease) {
  Complete(node, Property::Scale);
  Blend(node, Property::Scale, node.scale, scale, seconds, ease);
}

void Tweens::ScaleFrom(Node& node, Vec2 scale, float seconds, Ease ease) {
  Complete(node, Property::Scale);
  Blend(node, Property::Scale, scale, node.scale, seconds, ease);
}

void Tweens::Shake(Node& node, Vec2 strength, float seconds, Ease ease) {
  Complete(node, Property::Position);
  Begin({node, Property::Position, seconds, ease,
         [this, &node, strength, rest = node.position, last = -1.0f](float progress) mutable {
           if (std::exchange(last, progress) == progress) return;  // The game stands still.
           const Vec2 jolt{strength.x * jolts.Float(-1, 1), strength.y * jolts.Float(-1, 1)};
           // At progress 1 the jolt is 0, which leaves the node exactly at `rest`.
           node.position = rest + jolt * (1 - progress);
         }});
}

void Tweens::Type(Label& label, std::string text, float seconds, std::function<void()> done) {
  Complete(label.node, Property::Text);
  label.SetText(std::move(text));
  Begin({label.node, Property::Text, seconds, Ease::Linear,
         [&label](float progress) { label.revealed = progress; }, std::move(done)});
}

void Tweens::Blend(Node& node, Property property, Vec2 from, Vec2 to, float seconds, Ease ease) {
  Vec2& value = property == Property::Position ? node.position : node.scale;
  Begin({node, property, seconds, ease, [&value, from, to](float progress) {
           value = {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
         }});
}

void Tweens::Begin(Tween tween) {
  tween.node->tweened |= static_cast<unsigned>(tween.property);
  tween.apply(0);
  running.push_back(std::move(tween));
}

void Tweens::FinishRunning(Node& node, Property property) {
  const auto found = std::ranges::find_if(running, [&](const Tween& tween) {
    return tween.node.Get() == &node && tween.property == property;
  });
  // Empties the slot instead of erasing it, because `Advance` may be walking `running` by index.
  Finish(std::exchange(*found, {}));
}

void Tweens::Finish(Tween tween) {
  // Cleared before `done`, which may begin a tween of the same property.
  tween.node->tweened &= ~static_cast<unsigned>(tween.property);
  tween.apply(1);
  if (tween.done) tween.done();
}

void Tweens::Advance(float dt) {
  // By index, because a finished tween's callback may begin others.
  for (std::size_t i = 0, count = running.size(); i < count; ++i) {
    Tween& tween = running[i];
    if (!tween.node) continue;
    tween.elapsed += dt;
    // A tween of 0 seconds goes straight to its end, so nothing is divided by 0.
    if (tween.elapsed < tween.seconds) {
      tween.apply(Eased(tween.ease, tween.elapsed / tween.seconds));
    } else {
      // `tween` must not be used after this: `done` may grow `running` and move its entries.
      Finish(std::exchange(tween, {}));
    }
  }
  std::erase_if(running, [](const Tween& tween) { return !tween.node; });
}

}  // namespace hasol
