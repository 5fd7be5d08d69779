#include "platform/scroll_view.h"

#include "platform/engine.h"

namespace hasol {
namespace {

constexpr float kPixelsPerNotch = 90;
constexpr float kFriction = 4;    ///< A glide slows by this rate a second.
constexpr float kRestSpeed = 30;  ///< Pixels a second, below which a glide ends.
constexpr float kShortestThumb = 40;

}  // namespace

ScrollView::ScrollView(Node& node) : Behaviour(node), content(node.AddChild("content")) {
  node.blocksPointer = true;
  node.clipsChildren = true;
  // Without a height its top edge is its centre, so rows stay put when the list grows.
  content.size = {node.size.x, 0};
  Place(0);
}

void ScrollView::SetContentHeight(float pixels) {
  contentHeight = pixels;
  Place(offset);
}

void ScrollView::ScrollTo(float pixels) {
  velocity = 0;
  Place(pixels);
}

void ScrollView::Grab() {
  grabbed = true;
  grabbedOffset = lastOffset = offset;
  velocity = 0;
}

void ScrollView::DragTo(float pixels) { Place(grabbedOffset - pixels); }

void ScrollView::Wheel(float notches) { ScrollTo(offset - notches * kPixelsPerNotch); }

void ScrollView::Update(float /*dt*/) {
  const float dt = engine.time.realDelta;
  if (dt <= 0) return;
  if (grabbed) {
    velocity = std::lerp(velocity, (offset - std::exchange(lastOffset, offset)) / dt, 0.6f);
  } else if (std::abs(velocity) > kRestSpeed) {
    Place(offset + velocity * dt);
    velocity *= std::exp(-kFriction * dt);
  }
}

void ScrollView::Place(float pixels) {
  offset = std::clamp(pixels, 0.0f, MaxOffset());
  const float height = node.size.y;
  content.SetPosition({0, height / 2 + std::round(offset)});
  if (!thumb) return;
  thumb->SetActive(CanScroll());
  if (!CanScroll()) return;
  thumb->size.y = std::max(height * height / contentHeight, kShortestThumb);
  thumb->SetPosition(
      {thumb->Position().x, (height - thumb->size.y) * (0.5f - offset / MaxOffset())});
}

}  // namespace hasol
