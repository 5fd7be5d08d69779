/*
 * Draws one picture as a grid of tiles, three rows by four columns, shifted sideways by an offset
 * that Scroll keeps within one width of the picture.
 */
#include "battle/backdrop.h"

#include "platform/engine.h"
#include "platform/image.h"

namespace hasol {

void Backdrop::Scroll(float share) {
  offset += share;
  // Wraps in both directions: 0.9 moved by 0.2 leaves 0.1, and 0.1 moved by -0.2 leaves 0.9.
  offset -= std::floor(offset);
}

void Backdrop::Draw(Painter& painter, const Transform& toScreen, Color tint) {
  const Rect window = (kWorldToScreen * node.ToWorld()).Bounds(node.size);
  // The upright row comes last, so it is painted over the mirrored ones where their edges meet.
  for (const float row : {-1.0f, 1.0f, 0.0f}) {
    for (const float column : {-1.0f, 0.0f, 1.0f, 2.0f}) {
      const Transform tile =
          toScreen *
          Transform::Of({(column - offset) * node.size.x, row * node.size.y}, {1, row ? -1.0f : 1});
      // Tiles that do not reach the window, or reach it by less than the inset, are not drawn.
      if (tile.Bounds(node.size).Inset(0.5f).Overlap(window).Empty()) continue;
      DrawSprite(painter, *picture, tile, node.size, tint);
    }
  }
}

}  // namespace hasol
