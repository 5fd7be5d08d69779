// Points, rectangles and the affine transforms that carry them from an object to the screen.
#pragma once

#include <algorithm>
#include <cmath>

namespace hasol {

/// The picture that the game draws, in pixels, whatever the size of the window.
inline constexpr float kScreenWidth = 720;
inline constexpr float kScreenHeight = 1280;
inline constexpr float kPixelsPerUnit = 128;

struct Vec2 {
  float x = 0, y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
  float Length() const { return std::hypot(x, y); }
};

/// A rectangle by its top-left corner, with y down.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;

  friend constexpr bool operator==(Rect, Rect) = default;
  constexpr float Right() const { return x + w; }
  constexpr float Bottom() const { return y + h; }
  constexpr Vec2 Centre() const { return {x + w / 2, y + h / 2}; }
  constexpr bool Empty() const { return w <= 0 || h <= 0; }
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom();
  }
  constexpr Rect Inset(float margin) const {
    return {x + margin, y + margin, w - 2 * margin, h - 2 * margin};
  }
  /// What both rectangles cover; `Empty` if they do not meet.
  constexpr Rect Overlap(Rect other) const {
    const float left = std::max(x, other.x), top = std::max(y, other.y);
    return {left, top, std::min(Right(), other.Right()) - left,
            std::min(Bottom(), other.Bottom()) - top};
  }
};

inline constexpr Rect kScreen{0, 0, kScreenWidth, kScreenHeight};

/// Maps (x, y) to `xAxis * x + yAxis * y + origin`.
struct Transform {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

  /// Scales, then turns anticlockwise, then moves.
  static Transform Of(Vec2 position, Vec2 scale, float degrees = 0);

  constexpr Vec2 operator()(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
  /// Applies `inner` first.
  constexpr Transform operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y,
            xAxis * inner.yAxis.x + yAxis * inner.yAxis.y, (*this)(inner.origin)};
  }
  /// The point that is mapped to `p`; the zero point if the transform has collapsed.
  Vec2 Unapply(Vec2 p) const;
  /// The upright rectangle around a box of `size` that is centred on the origin.
  Rect Bounds(Vec2 size) const;
};

/// From world units (origin at the centre, y up) to pixels (origin at the top left, y down).
inline constexpr Transform kWorldToScreen{
    {kPixelsPerUnit, 0}, {0, -kPixelsPerUnit}, {kScreenWidth / 2, kScreenHeight / 2}};

}  // namespace hasol
