/*
 * Sums up a page in square blocks with two flags each. Add only ever sets flags, and Of combines
 * those of the blocks that an area touches, so a block counts as solid or clear only if all texels
 * added to it agree.
 */
#include "host/opacity_map.h"

#include <algorithm>

namespace hasol {
namespace {

constexpr int kBlockTexels = 4;
constexpr float kSmoothingReach = 1;
// What a block holds: a texel that shows at all, and one that lets anything through.
constexpr std::uint8_t kInk = 1, kGap = 2;

// Clamped because Of widens its area, which may then reach beyond the page.
int BlockAt(float texel, int blocks) {
  return std::clamp(static_cast<int>(texel) / kBlockTexels, 0, blocks - 1);
}

}  // namespace

// Rounded up, so that 10 texels get 3 blocks.
OpacityMap::OpacityMap(int width, int height)
    : columns((width + kBlockTexels - 1) / kBlockTexels),
      rows((height + kBlockTexels - 1) / kBlockTexels),
      blocks(static_cast<std::size_t>(columns) * rows) {}

void OpacityMap::Add(SDL_Point corner, const SDL_Surface& picture) {
  // Keeps a picture that overhangs the right or bottom edge from writing past the blocks.
  const int width = std::min(picture.w, columns * kBlockTexels - corner.x);
  const int height = std::min(picture.h, rows * kBlockTexels - corner.y);
  for (int y = 0; y < height; ++y) {
    const Uint32* texels = RowOf(picture, y);
    std::uint8_t* row = &blocks[static_cast<std::size_t>((corner.y + y) / kBlockTexels) * columns];
    for (int x = 0; x < width; ++x) {
      const Uint32 alpha = texels[x] >> 24;
      // A half-transparent texel sets both flags and so makes its block mixed.
      row[(corner.x + x) / kBlockTexels] |=
          (alpha > SDL_ALPHA_TRANSPARENT ? kInk : 0) | (alpha < SDL_ALPHA_OPAQUE ? kGap : 0);
    }
  }
}

Opacity OpacityMap::Of(Rect area) const {
  area = area.Inset(-kSmoothingReach);
  const int left = BlockAt(area.x, columns), right = BlockAt(area.Right(), columns);
  const int top = BlockAt(area.y, rows), bottom = BlockAt(area.Bottom(), rows);
  std::uint8_t found = 0;
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) found |= blocks[row * columns + column];
    // No further block could change this result.
    if (found == (kInk | kGap)) return Opacity::Mixed;
  }
  return found == kInk ? Opacity::Solid : Opacity::Clear;
}

}  // namespace hasol
