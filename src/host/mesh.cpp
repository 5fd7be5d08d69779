/*
 * Clips convex quads to an upright rectangle and gathers what is left as indexed triangles. Add
 * sends the corners through four cuts, one for each side of the clip, and fans the resulting
 * polygon around its first corner. Flush draws everything in one call and empties both lists for
 * the next batch.
 */
#include "host/mesh.h"

#include <algorithm>
#include <boost/container/small_vector.hpp>

namespace hasol {
namespace {

/// Each of a rectangle's four edges adds at most one corner to a quad.
using Polygon = boost::container::small_vector<SDL_Vertex, 8>;

SDL_FPoint Between(SDL_FPoint from, SDL_FPoint to, float share) {
  return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
}

/// Keeps what lies at or above `limit` along the axis, or at or below it if `side` is -1.
void Cut(Polygon& polygon, float SDL_FPoint::*axis, float limit, float side) {
  const auto depth = [&](const SDL_Vertex& corner) {
    return (corner.position.*axis - limit) * side;
  };
  // Also true of an empty polygon, so a quad lost to one cut passes through the later ones.
  if (std::ranges::all_of(polygon, [&](const SDL_Vertex& corner) { return depth(corner) >= 0; })) {
    return;
  }
  Polygon kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const SDL_Vertex& from = polygon[i];
    const SDL_Vertex& to = polygon[(i + 1) % polygon.size()];
    if (depth(from) >= 0) kept.push_back(from);
    // Only a negative product means a crossing. A corner exactly on the limit gives zero and has
    // been kept already.
    if (depth(from) * depth(to) >= 0) continue;
    // Depths of 6 and -2 give 6 / 8, so the new corner lies three quarters of the way along.
    const float share = depth(from) / (depth(from) - depth(to));
    kept.push_back({Between(from.position, to.position, share), from.color,
                    Between(from.tex_coord, to.tex_coord, share)});
    // Interpolation may round to slightly beside the limit.
    kept.back().position.*axis = limit;
  }
  polygon = kept;
}

}  // namespace

void Mesh::Add(const Corners& corners, Rect clip) {
  Polygon polygon(corners.begin(), corners.end());
  Cut(polygon, &SDL_FPoint::x, clip.x, 1);
  Cut(polygon, &SDL_FPoint::x, clip.Right(), -1);
  Cut(polygon, &SDL_FPoint::y, clip.y, 1);
  Cut(polygon, &SDL_FPoint::y, clip.Bottom(), -1);

  const int first = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), polygon.begin(), polygon.end());
  // Five corners make the triangles 0-1-2, 0-2-3 and 0-3-4; fewer than three make none.
  for (int last = first + 2; last < std::ssize(vertices); ++last) {
    indices.insert(indices.end(), {first, last - 1, last});
  }
}

void Mesh::Flush(SDL_Renderer& device, SDL_Texture* texture) {
  Check(SDL_RenderGeometry(&device, texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size())),
        "draw");
  vertices.clear();
  indices.clear();
}

}  // namespace hasol
