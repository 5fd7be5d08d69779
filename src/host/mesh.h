// The triangles of one batch. Quads are cut to their clip here rather than by the graphics card,
// so a change of clip never ends a batch.
#pragma once

#include <array>
#include <vector>

#include "host/sdl.h"
#include "platform/geometry.h"

namespace hasol {

class Mesh {
 public:
  using Corners = std::array<SDL_Vertex, 4>;

  /// Adds the part of a convex quad that lies inside `clip`.
  void Add(const Corners& corners, Rect clip);
  bool Empty() const { return indices.empty(); }
  /// Draws the triangles and forgets them.
  void Flush(SDL_Renderer& device, SDL_Texture* texture);

 private:
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

}  // namespace hasol
