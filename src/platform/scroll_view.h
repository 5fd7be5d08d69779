// A window on a taller `content`, which scrolls by drag and wheel and glides on when it is flung.
#pragma once

#include "platform/behaviour.h"

namespace hasol {

class ScrollView final : public Behaviour {
 public:
  explicit ScrollView(Node& node);

  void SetContentHeight(float pixels);
  bool CanScroll() const { return MaxOffset() > 0; }
  /// Pixels of content above the window.
  float Offset() const { return offset; }
  float MaxOffset() const { return std::max(contentHeight - node.size.y, 0.0f); }
  void ScrollTo(float pixels);

  void Grab();
  /// `pixels` down from where it was grabbed.
  void DragTo(float pixels);
  void LetGo() { grabbed = false; }
  void Wheel(float notches);

  void Update(float dt) override;

  /// Rows are added here, with boxes measured from the top of the list.
  Node& content;
  /// Optional: a child of the view that is moved and sized to show the position.
  Node* thumb = nullptr;

 private:
  void Place(float pixels);

  float contentHeight = 0;
  float offset = 0, grabbedOffset = 0, lastOffset = 0;
  float velocity = 0;  ///< Pixels a second.
  bool grabbed = false;
};

}  // namespace hasol
