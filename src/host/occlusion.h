// Leaves out what need not be painted: the parts of a quad that are transparent, lie behind
// something opaque or outside the changed areas. A battle is some ten layers deep, and without a
// graphics card every painted pixel counts. The quads of a frame are put to it front to back.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "host/opacity_map.h"
#include "host/tiles.h"

namespace hasol {

/// Tells how one quad covers areas of the canvas.
class QuadCover {
 public:
  /// `corners` are a parallelogram; `opaque` says that the quad's colour does not fade it.
  QuadCover(const OpacityMap& page, Rect source, const std::array<Vec2, 4>& corners, bool opaque);

  Opacity Of(Rect area) const;

 private:
  const OpacityMap& page;
  Rect source;
  Vec2 corner;
  Transform toTexels;  ///< From the offset to `corner`.
  bool opaque;
};

class Occlusion {
 public:
  /// `areas` are what is to be painted of a canvas of that size, in whole tiles.
  Occlusion(Vec2 size, std::span<const Rect> areas);

  /// The parts of `bounds` in which the quad can be seen, until the next call. Where it is solid,
  /// no later quad can be.
  std::span<const Rect> Expose(Rect bounds, const QuadCover& cover);

 private:
  Tiles all;
  std::vector<std::uint8_t> open;  ///< For each tile, whether it is still to be painted.
  std::vector<Rect> parts;
};

}  // namespace hasol
