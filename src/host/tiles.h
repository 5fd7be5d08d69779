// What the renderer's grids share: square tiles over the canvas, and joining them into few areas.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/geometry.h"

namespace hasol {

class Tiles {
 public:
  static constexpr float kSize = 16;

  /// Those that `area`, which lies on the canvas, touches.
  explicit Tiles(Rect area)
      : left(static_cast<int>(area.x / kSize)),
        top(static_cast<int>(area.y / kSize)),
        right(static_cast<int>(std::ceil(area.Right() / kSize))),
        bottom(static_cast<int>(std::ceil(area.Bottom() / kSize))) {}

  static Rect Box(int column, int row) { return {column * kSize, row * kSize, kSize, kSize}; }

  Tiles Within(const Tiles& all) const {
    Tiles cut = *this;
    cut.right = std::min(right, all.right);
    cut.bottom = std::min(bottom, all.bottom);
    return cut;
  }

  // For the tiles of the whole canvas, to keep something about each in an array.
  std::size_t Count() const { return IndexOf(0, bottom); }
  std::size_t IndexOf(int column, int row) const {
    return static_cast<std::size_t>(row) * right + column;
  }

  template <class Visit>
  void ForEach(const Visit& visit) const {
    for (int row = top; row < bottom; ++row) {
      for (int column = left; column < right; ++column) visit(column, row);
    }
  }

  /// Asks `chosen(column, row)` once for each tile, and fills `areas` with the chosen ones.
  template <class Chosen>
  void Gather(std::vector<Rect>& areas, const Chosen& chosen) const {
    areas.clear();
    for (int row = top; row < bottom; ++row) {
      for (int column = left; column < right; ++column) {
        Rect run = Box(column, row);
        for (run.w = 0; column < right && chosen(column, row); ++column) run.w += kSize;
        if (run.w > 0) Join(areas, run);
      }
    }
  }

 private:
  /// Lengthens the area right above `run` if it is as wide.
  static void Join(std::vector<Rect>& areas, Rect run) {
    const auto above = std::ranges::find_if(areas, [&](Rect area) {
      return area.x == run.x && area.w == run.w && area.Bottom() == run.y;
    });
    if (above == areas.end()) {
      areas.push_back(run);
    } else {
      above->h += run.h;
    }
  }

  int left, top, right, bottom;  ///< The last two are one past the end.
};

}  // namespace hasol
