// A sprite that covers its node's box.
#pragma once

#include <string_view>

#include "platform/assets.h"
#include "platform/node.h"

namespace hasol {

class Image final : public Component {
 public:
  enum class Fill { LeftToRight, BottomToTop };

  /// Draws nothing until it is given a sprite.
  explicit Image(Node& node) : Component(node) {}
  Image(Node& node, std::string_view spriteName, Color color = kWhite);

  void SetSprite(std::string_view name);
  void Draw(Painter& painter, const Transform& toScreen, Color tint) override;

  const Sprite* sprite = nullptr;
  Color color;
  bool keepsAspect = false;  ///< Fits into the box instead of being stretched over it.
  float fillAmount = 1;      ///< The share that is shown, from 0 to 1.
  Fill fill = Fill::LeftToRight;
  float scroll = 0;  ///< Shifts a tiling picture to the left by this share of its width.
};

/// Draws the whole sprite over a box of `size` around the origin of `toScreen`.
void DrawSprite(Painter& painter, const Sprite& sprite, const Transform& toScreen, Vec2 size,
                Color color);

}  // namespace hasol
