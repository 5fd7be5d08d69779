/*
 * Turns queued events into calls on the nodes under the pointer. Dispatch hands them in order to
 * Route, which records the pointer's position and then calls Press, Move or Release, or passes
 * keys to the focused field. Press picks the pressed component and the list around it; Move and
 * Release work on those until the press ends. They are held as handles, since a callback may
 * destroy them.
 */
#include "platform/input.h"

#include "platform/engine.h"
#include "platform/input_field.h"
#include "platform/scroll_view.h"

namespace hasol {
namespace {

/// Pixels that a finger may wander before a press becomes a drag.
constexpr float kDragThreshold = 12;

// Children are tried before their parent and the last child first, so the topmost blocker wins.
// The test uses the upright bounds, so a turned node also blocks in the corners around it.
Node* FindBlocker(Node& node, const Transform& parentToScreen, Vec2 screen) {
  if (!node.IsActive()) return nullptr;
  const Transform toScreen = parentToScreen * node.ToParent();
  const bool inside = toScreen.Bounds(node.size).Contains(screen);
  if (inside || !node.clipsChildren) {
    for (auto child = node.Children().rbegin(); child != node.Children().rend(); ++child) {
      if (Node* found = FindBlocker(**child, toScreen, screen)) return found;
    }
  }
  return inside && node.blocksPointer ? &node : nullptr;
}

ScrollView* ListAround(Node* node) {
  for (; node; node = node->Parent()) {
    if (auto* list = node->Get<ScrollView>()) return list;
  }
  return nullptr;
}

}  // namespace

Node* Input::BlockerAt(Vec2 screen) const { return FindBlocker(canvas, kWorldToScreen, screen); }

InputField* Input::Focus() const { return focus && focus->node.IsShown() ? focus.Get() : nullptr; }

void Input::SetFocus(InputField* field) {
  // Setting the same field again leaves its open composition alone.
  if (focus && focus.Get() != field) focus->CommitComposition();
  focus = field;
}

void Input::CommitHiddenComposition() {
  // Tests the handle itself, because Focus() gives null for a hidden field.
  if (focus && !focus->node.IsShown()) focus->CommitComposition();
}

void Input::Dispatch() {
  backPressed = false;
  // The queue is emptied first, so an event queued by a handler waits for the next Dispatch.
  for (const InputEvent& event : std::exchange(queued, {})) {
    canvas.engine.Attempt([&] { Route(event); });
  }
  // A node can be hidden or covered without the pointer moving.
  CheckStillOver();
}

void Input::Route(const InputEvent& event) {
  using enum InputEvent::Kind;
  switch (event.kind) {
    case PointerDown:
      pointer = event.position;
      return Press();
    case PointerMove:
      pointer = event.position;
      return Move();
    case PointerUp:
      pointer = event.position;
      return Release();
    case Wheel:
      if (ScrollView* under = ListAround(BlockerAt(event.position))) under->Wheel(event.notches);
      return;
    case Back:
      backPressed = true;
      return;
    case Text:
    case Composition:
    case Backspace:
    case Enter:
      if (InputField* field = Focus()) field->OnKey(event);
  }
}

void Input::Press() {
  exited = true;  // A press whose release never came is not a tap.
  Release();

  Node* hit = BlockerAt(pointer);
  pressedAt = pointer;
  exited = false;
  pressed = hit ? hit->Get<Pressable>() : nullptr;
  list = ListAround(hit);
  SetFocus(hit ? hit->Get<InputField>() : nullptr);
  if (list) list->Grab();
  if (pressed) pressed->OnPointerDown(pointer);
}

void Input::Move() {
  // Only vertical travel counts: from 100, a move to 112 is still a press and 113 starts a drag.
  if (list && !dragging && list->CanScroll() &&
      std::abs(pointer.y - pressedAt.y) > kDragThreshold) {
    dragging = true;
    if (Pressable* cancelled = std::exchange(pressed, {}).Get()) {
      cancelled->OnPointerExit();
      cancelled->OnPointerUp(false);
    }
  }
  if (list && dragging) list->DragTo(pointer.y - pressedAt.y);
  if (pressed) pressed->OnPointerMove(pointer);
  CheckStillOver();
}

void Input::Release() {
  // Must come first, so that a release outside the node is not reported as a tap.
  CheckStillOver();
  if (ScrollView* held = std::exchange(list, {}).Get()) held->LetGo();
  dragging = false;
  if (Pressable* released = std::exchange(pressed, {}).Get()) released->OnPointerUp(!exited);
}

void Input::CheckStillOver() {
  // Once exited, a press stays so, even if the pointer comes back.
  if (!pressed || exited || BlockerAt(pointer) == &pressed->node) return;
  exited = true;
  pressed->OnPointerExit();
}

}  // namespace hasol
