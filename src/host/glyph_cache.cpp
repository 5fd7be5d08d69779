/*
 * Rasterizes a glyph on its first request, packs it into a room on a shared page and remembers
 * where it lies. Find looks in the entries first, then goes through WhiteWithMargin, ShelfFor and
 * Paste. Shelves and entries describe the same pixels, so Clear drops both together.
 */
#include "host/glyph_cache.h"

namespace hasol {
namespace {

/// A transparent edge, so that a scaled glyph fades out instead of picking up its neighbours.
constexpr int kMargin = 1;
constexpr int kShelfHeightStep = 8;

OwnedSurface WhiteWithMargin(const GlyphBitmap& bitmap) {
  constexpr Uint32 kClearWhite = 0x00FFFFFF;
  OwnedSurface picture = NewSurface(bitmap.width + 2 * kMargin, bitmap.height + 2 * kMargin);
  // Transparent pixels are white too, so blending at the edge doesn't darken the glyph. Coverage
  // then fills only the top byte: 128 makes 0x80FFFFFF.
  SDL_FillRect(picture.get(), nullptr, kClearWhite);
  auto coverage = bitmap.coverage.begin();
  for (int y = 0; y < bitmap.height; ++y) {
    Uint32* row = RowOf(*picture, y + kMargin) + kMargin;
    for (int x = 0; x < bitmap.width; ++x) row[x] |= Uint32{*coverage++} << 24;
  }
  return picture;
}

}  // namespace

std::size_t GlyphCache::ShapeHash::operator()(GlyphShape shape) const {
  // Halo takes the lowest bit, the face the next two, and pixels start at bit 3. Overlapping
  // fields would only cause collisions.
  return std::size_t{shape.character} << 16 | static_cast<std::size_t>(shape.pixels) << 3 |
         static_cast<std::size_t>(shape.face) << 1 | static_cast<std::size_t>(shape.halo);
}

GlyphCache::GlyphCache(Typefaces& typefaces, PageTextures& pages, Rect room)
    : typefaces(typefaces), pages(pages), room(ToPixels(room)) {}

const GlyphCache::Entry* GlyphCache::Find(GlyphShape shape) {
  if (const auto found = entries.find(shape); found != entries.end()) return &found->second;

  const GlyphBitmap bitmap = typefaces.Rasterize(shape);
  // A glyph without pixels is remembered with a default entry and takes no room, unlike the null
  // below.
  if (bitmap.coverage.empty()) return &entries[shape];
  const OwnedSurface picture = WhiteWithMargin(bitmap);
  Shelf* shelf = ShelfFor(picture->w, picture->h);
  // Null means that the room is full. No entry is stored, so the glyph can be tried again after
  // Clear.
  if (shelf == nullptr) return nullptr;

  const SDL_Point corner{room.x + shelf->usedWidth, room.y + shelf->top};
  shelf->usedWidth += picture->w;
  pages.Paste(kPage, corner, *picture);
  Entry& entry = entries[shape];
  // Leaves out the margin, which was pasted but isn't part of the glyph's size.
  entry.source = {static_cast<float>(corner.x + kMargin), static_cast<float>(corner.y + kMargin),
                  static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
  entry.offset = {static_cast<float>(bitmap.left), static_cast<float>(bitmap.top)};
  return &entry;
}

// Pointers that Find returned earlier are invalid from here on.
void GlyphCache::Clear() {
  shelves.clear();
  entries.clear();
}

GlyphCache::Shelf* GlyphCache::ShelfFor(int width, int height) {
  // Rounds up to a multiple of 8, so that near heights share a shelf: 17 becomes 24, 16 stays 16.
  const int shelfHeight = (height + kShelfHeightStep - 1) / kShelfHeightStep * kShelfHeightStep;
  for (Shelf& shelf : shelves) {
    if (shelf.height == shelfHeight && shelf.usedWidth + width <= room.w) return &shelf;
  }
  const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
  // Checked before adding, so a failed request leaves the shelves unchanged.
  if (top + shelfHeight > room.h || width > room.w) return nullptr;
  return &shelves.emplace_back(Shelf{top, shelfHeight});
}

}  // namespace hasol
