/*
 * Draws sprites as quads. DrawSprite and Image::Draw work out a piece of the drawing and a target
 * box and hand them to a Brush, which trims the piece to the sprite's content and passes the rest
 * to the painter. Image::Draw goes one of three ways: two pieces for a shifted picture, nine for a
 * bordered one, one otherwise. Target boxes have y down until Paint negates it for the node's
 * space.
 */
#include "platform/image.h"

#include "platform/engine.h"

namespace hasol {
namespace {

/// Where `part`, a rectangle inside `from`, lands when `from` is stretched over `to`.
Rect Map(Rect part, Rect from, Rect to) {
  const float sx = to.w / from.w, sy = to.h / from.h;
  return {to.x + (part.x - from.x) * sx, to.y + (part.y - from.y) * sy, part.w * sx, part.h * sy};
}

Rect Centred(Vec2 size) { return {-size.x / 2, -size.y / 2, size.x, size.y}; }

Rect Whole(const Sprite& sprite) { return {0, 0, sprite.size.x, sprite.size.y}; }

struct Brush {
  /// Stretches `piece` of the drawing over `target`, which is in the node's space but with y down.
  void Paint(Rect piece, Rect target) const {
    const Rect inked = piece.Overlap(sprite.content);
    // An empty piece ends here too, which keeps Map from dividing by its zero width or height.
    if (inked.Empty() || target.Empty() || color.a <= 0) return;
    const Rect box = Map(inked, piece, target);
    painter.Draw(Quad{sprite.page,
                      Map(inked, sprite.content, sprite.source),
                      {toScreen({box.x, -box.y}), toScreen({box.Right(), -box.y}),
                       toScreen({box.Right(), -box.Bottom()}), toScreen({box.x, -box.Bottom()})},
                      color});
  }

  /// Nine pieces, of which the corners keep their shape.
  void PaintBordered(Rect target) const {
    // A border of 20 on a target of 30 by 60 shrinks to 15, so the middle column is 0 wide and
    // Paint skips it.
    const float from = sprite.border, to = std::min({from, target.w / 2, target.h / 2});
    const float fromX[] = {0, from, sprite.size.x - from, sprite.size.x};
    const float fromY[] = {0, from, sprite.size.y - from, sprite.size.y};
    const float toX[] = {target.x, target.x + to, target.Right() - to, target.Right()};
    const float toY[] = {target.y, target.y + to, target.Bottom() - to, target.Bottom()};
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 3; ++x) {
        Paint({fromX[x], fromY[y], fromX[x + 1] - fromX[x], fromY[y + 1] - fromY[y]},
              {toX[x], toY[y], toX[x + 1] - toX[x], toY[y + 1] - toY[y]});
      }
    }
  }

  Painter& painter;
  const Sprite& sprite;
  const Transform& toScreen;
  Color color;
};

}  // namespace

void DrawSprite(Painter& painter, const Sprite& sprite, const Transform& toScreen, Vec2 size,
                Color color) {
  Brush{painter, sprite, toScreen, color}.Paint(Whole(sprite), Centred(size));
}

Image::Image(Node& node, std::string_view spriteName, Color color) : Component(node), color(color) {
  SetSprite(spriteName);
}

void Image::SetSprite(std::string_view name) { sprite = &engine.assets.GetSprite(name); }

void Image::Draw(Painter& painter, const Transform& toScreen, Color tint) {
  if (!sprite) return;
  const Brush brush{painter, *sprite, toScreen, color * tint};
  const Rect whole = Whole(*sprite);
  const float fit = std::min(node.size.x / whole.w, node.size.y / whole.h);
  const Rect box = Centred(keepsAspect ? sprite->size * fit : node.size);

  // Only the fraction counts, so 1.25 and 0.25 look the same and -0.25 acts as 0.75. At 0.25 a
  // picture 100 wide is cut at 25: columns 25 to 100 fill the left three quarters of the box, and
  // 0 to 25 the rest. Fill and border play no part then.
  if (const float cut = (scroll - std::floor(scroll)) * whole.w; cut > 0) {
    const float seam = box.w * (1 - cut / whole.w);
    brush.Paint({cut, 0, whole.w - cut, whole.h}, {box.x, box.y, seam, box.h});
    brush.Paint({0, 0, cut, whole.h}, {box.x + seam, box.y, box.w - seam, box.h});
    return;
  }

  const float share = std::clamp(fillAmount, 0.0f, 1.0f);
  // The drawing has y down, so a share of 0.25 from the bottom of a height of 100 starts at 75.
  const Rect piece = fill == Fill::LeftToRight
                         ? Rect{0, 0, whole.w * share, whole.h}
                         : Rect{0, whole.h * (1 - share), whole.w, whole.h * share};
  if (sprite->border > 0) {
    brush.PaintBordered(Map(piece, whole, box));  // Shrinks, so that a bar keeps its round end.
  } else {
    brush.Paint(piece, Map(piece, whole, box));
  }
}

}  // namespace hasol
