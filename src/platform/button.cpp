/*
 * Tints the node while it is pressed and passes the raw press on to the optional callbacks; a tap
 * runs `onClick` only if the button is interactable at release.
 */
#include "platform/button.h"

namespace hasol {
namespace {

constexpr Color kPressedTint{0.72f, 0.72f, 0.72f, 1};

}  // namespace

Button::Button(Node& node, std::function<void()> onClick)
    : Pressable(node), onClick(std::move(onClick)) {}

void Button::SetInteractable(bool on) {
  if (std::exchange(interactable, on) != on && onInteractableChanged) onInteractableChanged(on);
}

void Button::OnPointerDown(Vec2 /*screen*/) {
  if (interactable) node.tint = kPressedTint;
  if (onDown) onDown();
}

void Button::OnPointerExit() {
  node.tint = kWhite;
  if (onExit) onExit();
}

void Button::OnPointerUp(bool tapped) {
  node.tint = kWhite;
  if (onUp) onUp();
  // Calls a copy, since assigning to `onClick` would otherwise destroy the function that is
  // running.
  if (const auto action = onClick; action && tapped && interactable) action();
}

}  // namespace hasol
