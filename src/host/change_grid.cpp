#include "host/change_grid.h"

#include <algorithm>
#include <string_view>

namespace hasol {
namespace {

constexpr float kTileSize = 32;
constexpr std::uint64_t kBlank = 1, kUnknown = 0;
/// Any large odd number makes the hash depend on the order of drawing.
constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15;

int TileAt(float position) { return static_cast<int>(position / kTileSize); }
int TilesUpTo(float position) { return static_cast<int>(std::ceil(position / kTileSize)); }

/// Lengthens the area right above `run` if it is as wide, so that few areas come out.
void Join(std::vector<Rect>& areas, Rect run) {
  const auto above = std::ranges::find_if(areas, [&](Rect area) {
    return area.x == run.x && area.w == run.w && area.Bottom() == run.y;
  });
  if (above == areas.end()) {
    areas.push_back(run);
  } else {
    above->h += run.h;
  }
}

}  // namespace

ChangeGrid::ChangeGrid(Vec2 size)
    : whole{0, 0, size.x, size.y}, columns(TilesUpTo(size.x)), rows(TilesUpTo(size.y)) {
  Reset();
}

void ChangeGrid::Add(Rect bounds, std::span<const std::byte> look) {
  bounds = bounds.Overlap(whole);
  if (bounds.Empty()) return;
  const std::uint64_t hash =
      std::hash<std::string_view>{}({reinterpret_cast<const char*>(look.data()), look.size()});
  const int endColumn = std::min(columns, TilesUpTo(bounds.Right()));
  const int endRow = std::min(rows, TilesUpTo(bounds.Bottom()));
  for (int row = TileAt(bounds.y); row < endRow; ++row) {
    for (int column = TileAt(bounds.x); column < endColumn; ++column) {
      std::uint64_t& tile = current[row * columns + column];
      tile = (tile ^ hash) * kMultiplier;
    }
  }
}

std::vector<Rect> ChangeGrid::EndFrame() {
  std::vector<Rect> areas;
  for (int row = 0; row < rows; ++row) {
    const auto changed = [&](int column) {
      return current[row * columns + column] != previous[row * columns + column];
    };
    for (int column = 0; column < columns; ++column) {
      const int first = column;
      while (column < columns && changed(column)) ++column;
      if (column == first) continue;
      const Rect run{first * kTileSize, row * kTileSize, (column - first) * kTileSize, kTileSize};
      Join(areas, run.Overlap(whole));
    }
  }
  previous.swap(current);
  std::ranges::fill(current, kBlank);
  return areas;
}

void ChangeGrid::Reset() {
  const auto tiles = static_cast<std::size_t>(columns) * rows;
  current.assign(tiles, kBlank);
  previous.assign(tiles, kUnknown);
}

}  // namespace hasol
