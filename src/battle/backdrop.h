// The landscape behind the battle. It tiles sideways, and is mirrored above and below, so that no
// edge shows while it scrolls or the camera shakes.
#pragma once

#include "platform/assets.h"
#include "platform/node.h"

namespace hasol {

class Backdrop final : public Component {
 public:
  /// Covers the node's box, which is in world units.
  Backdrop(Node& node, const Sprite& landscape) : Component(node), picture(&landscape) {}

  void Show(const Sprite& landscape) { picture = &landscape; }
  /// Moves the picture to the left by this share of its width.
  void Scroll(float share);
  float Offset() const { return offset; }

  void Draw(Painter& painter, const Transform& toScreen, Color tint) override;

 private:
  const Sprite* picture;
  float offset = 0;  ///< Kept below 1, or after some days a step would be lost in rounding.
};

}  // namespace hasol
