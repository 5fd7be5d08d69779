// Keeps the characters that have been drawn in the room that the interface's atlas page leaves for
// them, on shelves of like height. When the room is full the renderer empties it and starts again.
#pragma once

#include <unordered_map>
#include <vector>

#include "host/page_textures.h"
#include "host/typefaces.h"

namespace hasol {

class GlyphCache {
 public:
  static constexpr int kPage = 0;

  struct Entry {
    Rect source;  ///< In pixels of the page; empty for a blank.
    Vec2 offset;  ///< From the pen to the source's top left.
  };

  GlyphCache(Typefaces& typefaces, PageTextures& pages, Rect room);

  /// Null if the shape is new and there is no room for it.
  const Entry* Find(GlyphShape shape);
  void Clear();

 private:
  struct Shelf {
    int top = 0, height = 0, usedWidth = 0;
  };
  struct ShapeHash {
    std::size_t operator()(GlyphShape shape) const;
  };

  Shelf* ShelfFor(int width, int height);

  Typefaces& typefaces;
  PageTextures& pages;
  SDL_Rect room;
  std::vector<Shelf> shelves;
  std::unordered_map<GlyphShape, Entry, ShapeHash> entries;
};

}  // namespace hasol
