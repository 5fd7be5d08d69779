// Routes the pointer and the keys to the canvas. A press goes to the topmost node that blocks the
// pointer; if it turns into a drag inside a list, the press is cancelled and the list scrolls.
#pragma once

#include <utility>
#include <vector>

#include "platform/behaviour.h"
#include "platform/devices.h"

namespace hasol {

class InputField;
class ScrollView;

/// A component that can be pressed. Its node blocks the pointer.
class Pressable : public Behaviour {
 public:
  explicit Pressable(Node& node) : Behaviour(node) { node.blocksPointer = true; }

  virtual bool IsInteractable() const { return true; }
  virtual void OnPointerDown(Vec2 /*screen*/) {}
  virtual void OnPointerMove(Vec2 /*screen*/) {}
  /// The press can no longer be a tap: the pointer has left, or the node was hidden or covered.
  virtual void OnPointerExit() {}
  /// Ends every press, also one that has exited.
  virtual void OnPointerUp(bool /*tapped*/) {}
};

class Input {
 public:
  explicit Input(Node& canvas) : canvas(canvas) {}

  void Queue(InputEvent event) { queued.push_back(std::move(event)); }
  /// Handles what was queued since the last frame.
  void Dispatch();

  /// The back key went down on this frame.
  bool BackPressed() const { return backPressed; }
  /// The topmost shown node that blocks the pointer at that pixel.
  Node* BlockerAt(Vec2 screen) const;

  /// The field that typing goes to.
  InputField* Focus() const;
  void SetFocus(InputField* field);
  /// The game has ended a composition itself: committed it where it stood, or dropped it with its
  /// field's text. The input method still holds it, and must be told to forget it.
  void EndComposition() { compositionEnded = true; }
  /// Whether a composition was ended so since the last call.
  bool TakeEndedComposition() { return std::exchange(compositionEnded, false); }
  /// A field that a closing panel hid keeps what was being composed in it as typed.
  void CommitHiddenComposition();

 private:
  void Route(const InputEvent& event);
  void Press();
  void Move();
  void Release();
  void CheckStillOver();

  Node& canvas;
  std::vector<InputEvent> queued;
  bool backPressed = false;
  Vec2 pointer, pressedAt;
  Handle<Pressable> pressed;
  bool exited = false;
  Handle<ScrollView> list;  ///< The one under the press.
  bool dragging = false;
  Handle<InputField> focus;
  bool compositionEnded = false;
};

}  // namespace hasol
