// A coarse map of where an atlas page is transparent and where it is opaque.
#pragma once

#include <cstdint>
#include <vector>

#include "host/sdl.h"

namespace hasol {

enum class Opacity { Clear, Mixed, Solid };

class OpacityMap {
 public:
  OpacityMap(int width, int height);

  /// Takes in a picture that is put on the page. What was there before goes on counting, which at
  /// worst makes an area seem mixed.
  void Add(SDL_Point corner, const SDL_Surface& picture);
  /// Of an area in texels, and of the texels around it that smoothing mixes in.
  Opacity Of(Rect area) const;

 private:
  int columns, rows;
  std::vector<std::uint8_t> blocks;
};

}  // namespace hasol
