// Finds out which areas of the picture differ from the last frame's. Every tile keeps a running
// hash of what is drawn over it; a tile with the same hash as before looks as it did before.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "host/tiles.h"

namespace hasol {

class ChangeGrid {
 public:
  /// Everything counts as changed in the first frame.
  explicit ChangeGrid(Vec2 size);

  /// Notes that something, which `look` describes fully, is drawn inside `bounds`.
  void Add(Rect bounds, std::span<const std::byte> look);
  /// The changed areas, which do not overlap.
  std::vector<Rect> EndFrame();
  /// Forgets the last frame and what has been added to this one.
  void Reset();

 private:
  Rect whole;
  Tiles all;
  std::vector<std::uint64_t> current, previous;
};

}  // namespace hasol
