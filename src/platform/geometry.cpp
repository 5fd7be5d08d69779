/*
 * Builds transforms from position, scale and angle, and takes points and boxes through them or
 * back.
 */
#include "platform/geometry.h"

#include <numbers>

namespace hasol {

Transform Transform::Of(Vec2 position, Vec2 scale, float degrees) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cosine = std::cos(radians), sine = std::sin(radians);
  return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Vec2 Transform::Unapply(Vec2 p) const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  // A zero scale on either axis ends here, before the divisions.
  if (determinant == 0) return {};
  const Vec2 d = p - origin;
  return {(d.x * yAxis.y - d.y * yAxis.x) / determinant,
          (d.y * xAxis.x - d.x * xAxis.y) / determinant};
}

Rect Transform::Bounds(Vec2 size) const {
  // A box of 100 by 50 turned by 90 degrees has axes of about (0, 1) and (-1, 0), so w is 50 and h
  // is 100.
  const float w = std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y);
  const float h = std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y);
  return {origin.x - w / 2, origin.y - h / 2, w, h};
}

}  // namespace hasol
