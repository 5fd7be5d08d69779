// A box that acts when it is tapped. It darkens while it is pressed.
#pragma once

#include <functional>

#include "platform/input.h"

namespace hasol {

class Button final : public Pressable {
 public:
  explicit Button(Node& node, std::function<void()> onClick = {});

  bool IsInteractable() const override { return interactable; }
  void SetInteractable(bool on);

  void OnPointerDown(Vec2 screen) override;
  void OnPointerExit() override;
  void OnPointerUp(bool tapped) override;

  std::function<void()> onClick;  ///< May be replaced while it runs.
  /// The raw press, reported whether or not the button is interactable.
  std::function<void()> onDown, onExit, onUp;
  /// Gives the button its look for being on or off.
  std::function<void(bool interactable)> onInteractableChanged;

 private:
  bool interactable = true;
};

}  // namespace hasol
