/*
 * Finds, tile by tile, where a quad still shows. The constructor opens the tiles that are to be
 * painted; Expose asks the quad's cover about each open tile beneath it and closes those that it
 * hides completely. A closed tile is lost to later quads, which is why the front ones must come
 * first.
 */
#include "host/occlusion.h"

namespace hasol {

namespace {

// Strict on all sides: an area that touches the quad's edge does not count as filled.
bool IsInside(Rect inner, Rect outer) {
  return inner.x > outer.x && inner.y > outer.y && inner.Right() < outer.Right() &&
         inner.Bottom() < outer.Bottom();
}

}  // namespace

QuadCover::QuadCover(const OpacityMap& page, Rect source, const std::array<Vec2, 4>& corners,
                     bool opaque)
    : page(page), source(source), corner(corners[0]), opaque(opaque) {
  const Transform sides{corners[1] - corner, corners[3] - corner};
  const auto inTexels = [&](Vec2 step) {
    const Vec2 share = sides.Unapply(step);
    return Vec2{share.x * source.w, share.y * source.h};
  };
  // If 64 texels are drawn 128 pixels wide, a step of one pixel is half a texel.
  toTexels = {inTexels({1, 0}), inTexels({0, 1}), {source.x, source.y}};
}

Opacity QuadCover::Of(Rect area) const {
  const Rect texels =
      Transform{toTexels.xAxis, toTexels.yAxis, toTexels(area.Centre() - corner)}.Bounds(
          {area.w, area.h});
  const float left = std::max(texels.x, source.x), right = std::min(texels.Right(), source.Right());
  const float top = std::max(texels.y, source.y),
              bottom = std::min(texels.Bottom(), source.Bottom());
  // Negated so that bounds that are not numbers also end here.
  if (!(left <= right && top <= bottom)) return Opacity::Clear;

  const Opacity opacity = page.Of({left, top, right - left, bottom - top});
  // Solid texels hide nothing if the quad is faded or leaves a corner of the area bare.
  const bool fills = opaque && IsInside(texels, source);
  return opacity == Opacity::Solid && !fills ? Opacity::Mixed : opacity;
}

Occlusion::Occlusion(Vec2 size, std::span<const Rect> areas)
    : all({0, 0, size.x, size.y}), open(all.Count()) {
  for (const Rect area : areas) {
    Tiles(area).ForEach([&](int column, int row) { open[all.IndexOf(column, row)] = true; });
  }
}

std::span<const Rect> Occlusion::Expose(Rect bounds, const QuadCover& cover) {
  Tiles(bounds).Within(all).Gather(parts, [&](int column, int row) {
    std::uint8_t& isOpen = open[all.IndexOf(column, row)];
    if (!isOpen) return false;
    const Rect tile = Tiles::Box(column, row), part = tile.Overlap(bounds);
    const Opacity opacity = cover.Of(part);
    // A partly covered tile stays open, as quads behind may show in the rest.
    if (opacity == Opacity::Solid && part == tile) isOpen = false;
    return opacity != Opacity::Clear;
  });
  for (Rect& part : parts) part = part.Overlap(bounds);
  return parts;
}

}  // namespace hasol
