// Ownership and error handling for SDL's C interface. Only the host's own sources include this;
// the headers that other layers see keep SDL out of sight.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/geometry.h"

namespace hasol {

template <auto kRelease>
struct Releaser {
  void operator()(auto* resource) const { kRelease(resource); }
};
template <class T, auto kRelease>
using Owned = std::unique_ptr<T, Releaser<kRelease>>;

using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;
using OwnedTexture = Owned<SDL_Texture, SDL_DestroyTexture>;
using OwnedRenderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;
using OwnedWindow = Owned<SDL_Window, SDL_DestroyWindow>;

/// Of every surface and texture: one 32-bit word per pixel, with alpha in the highest byte. A PNG
/// is decoded to this, so a large page needs no second copy.
inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ABGR8888;

/// Throws "cannot <action>: <SDL's reason>".
[[noreturn]] void ThrowSdlError(std::string_view action);

inline void Check(int status, std::string_view action) {
  if (status < 0) ThrowSdlError(action);
}

template <class T>
T* Check(T* result, std::string_view action) {
  if (result == nullptr) ThrowSdlError(action);
  return result;
}

/// Keeps one of SDL's subsystems running. SDL counts its users, so several may exist at once.
class Subsystem {
 public:
  Subsystem(Uint32 flag, std::string_view action) : flag(flag) {
    Check(SDL_InitSubSystem(flag), action);
  }
  ~Subsystem() { SDL_QuitSubSystem(flag); }
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;

 private:
  Uint32 flag;
};

inline SDL_Rect ToPixels(Rect r) {
  return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
          static_cast<int>(r.h)};
}

/// A transparent surface.
OwnedSurface NewSurface(int width, int height);
OwnedSurface LoadPicture(const std::filesystem::path& file);

inline Uint32* RowOf(const SDL_Surface& surface, int y) {
  return static_cast<Uint32*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch / 4;
}

}  // namespace hasol
