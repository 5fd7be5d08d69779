/*
 * Add folds a hash of each drawing into the tiles under it, and EndFrame gathers the tiles whose
 * hash differs from the last frame's, then starts the next frame.
 */
#include "host/change_grid.h"

#include <algorithm>
#include <string_view>

namespace hasol {
namespace {

// The two must differ: after Reset, even a tile that nothing is drawn on then counts as changed.
constexpr std::uint64_t kBlank = 1, kUnknown = 0;
/// Any large odd number makes the hash depend on the order of drawing.
constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15;

}  // namespace

// `all` is built from `whole`, so `whole` must stay declared first.
ChangeGrid::ChangeGrid(Vec2 size) : whole{0, 0, size.x, size.y}, all(whole) { Reset(); }

void ChangeGrid::Add(Rect bounds, std::span<const std::byte> look) {
  bounds = bounds.Overlap(whole);
  if (bounds.Empty()) return;
  const std::uint64_t hash =
      std::hash<std::string_view>{}({reinterpret_cast<const char*>(look.data()), look.size()});
  Tiles(bounds).Within(all).ForEach([&](int column, int row) {
    std::uint64_t& tile = current[all.IndexOf(column, row)];
    tile = (tile ^ hash) * kMultiplier;
  });
}

std::vector<Rect> ChangeGrid::EndFrame() {
  std::vector<Rect> areas;
  all.Gather(areas, [&](int column, int row) {
    return current[all.IndexOf(column, row)] != previous[all.IndexOf(column, row)];
  });
  for (Rect& area : areas) area = area.Overlap(whole);
  // Swap only after comparing; the refill then clears the older frame's hashes out of `current`.
  previous.swap(current);
  std::ranges::fill(current, kBlank);
  return areas;
}

void ChangeGrid::Reset() {
  current.assign(all.Count(), kBlank);
  previous.assign(all.Count(), kUnknown);
}

}  // namespace hasol
