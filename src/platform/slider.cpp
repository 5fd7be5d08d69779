/*
 * Keeps a bar's fill in step with a value held between 0 and a maximum, and turns pointer
 * positions into whole values.
 */
#include "platform/slider.h"

#include "platform/image.h"

namespace hasol {

Slider::Slider(Node& node, Image& fill) : Component(node), fill(fill) { SetValue(0); }

void Slider::SetValue(float newValue) {
  // A NaN fails the comparison and becomes 0.
  value = newValue > 0 ? std::min(newValue, maximum) : 0;
  fill.fillAmount = Share();
}

void Slider::SetMaximum(float newMaximum) {
  maximum = std::max(newMaximum, 0.0f);
  SetValue(value);
}

void Slider::Refill(float newMaximum) {
  // The maximum goes first, since `SetValue` cuts the value off at it.
  SetMaximum(newMaximum);
  SetValue(newMaximum);
}

SliderKnob::SliderKnob(Node& node, Slider& slider, Node& knob)
    : Pressable(node), slider(slider), knob(knob) {}

void SliderKnob::OnPointerMove(Vec2 screen) {
  const Rect track = slider.node.ScreenRect();
  const float before = slider.Value();
  // With a track that begins at 100 and is 200 wide, and a maximum of 10, a pointer at 175 gives
  // 3.75, so 4.
  slider.SetValue(std::round((screen.x - track.x) / track.w * slider.Maximum()));
  if (slider.Value() != before && onChanged) onChanged();
}

void SliderKnob::Update(float /*dt*/) {
  knob.SetPosition({(slider.Share() - 0.5f) * slider.node.size.x, 0});
}

}  // namespace hasol
