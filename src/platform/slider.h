// A single-precision value between 0 and a maximum, shown as a bar; with a `SliderKnob` the player
// can set it.
#pragma once

#include <functional>

#include "platform/input.h"

namespace hasol {

class Image;

class Slider final : public Component {
 public:
  /// `fill` is a picture below `node`.
  Slider(Node& node, Image& fill);

  float Value() const { return value; }
  /// Holds the value between 0 and the maximum.
  void SetValue(float newValue);
  float Maximum() const { return maximum; }
  void SetMaximum(float newMaximum);
  /// Sets the maximum and fills the bar.
  void Refill(float newMaximum);
  float Share() const { return maximum > 0 ? value / maximum : 0; }

 private:
  Image& fill;
  float value = 0, maximum = 1;
};

/// Lets the player drag a slider in whole steps. Its node spans the slider's width.
class SliderKnob final : public Pressable {
 public:
  SliderKnob(Node& node, Slider& slider, Node& knob);

  void OnPointerDown(Vec2 screen) override { OnPointerMove(screen); }
  void OnPointerMove(Vec2 screen) override;
  void Update(float dt) override;

  std::function<void()> onChanged;

 private:
  Slider& slider;
  Node& knob;
};

}  // namespace hasol
