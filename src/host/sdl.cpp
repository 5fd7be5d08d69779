/*
 * Turns SDL's failures into exceptions and produces surfaces in kPixelFormat, the layout that code
 * reading whole texels relies on.
 */
#include "host/sdl.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>

namespace hasol {

void ThrowSdlError(std::string_view action) {
  throw std::runtime_error(fmt::format("cannot {}: {}", action, SDL_GetError()));
}

OwnedSurface NewSurface(int width, int height) {
  return OwnedSurface(
      Check(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPixelFormat), "make a picture"));
}

OwnedSurface LoadPicture(const std::filesystem::path& file) {
  const std::string action = "read " + file.string();
  OwnedSurface stored(Check(IMG_Load(file.c_str()), action));
  if (stored->format->format == kPixelFormat) return stored;
  // The stored surface is freed on return, and also if the conversion fails and Check throws.
  return OwnedSurface(Check(SDL_ConvertSurfaceFormat(stored.get(), kPixelFormat, 0), action));
}

}  // namespace hasol
