/*
 * Runs the renderer on a window that nobody sees and reads the result back from SDL. Render draws
 * a frame and waits for it; Pixels copies the output of the last one, and SavePng writes such a
 * copy to a file.
 */
#include "host/offscreen.h"

#include <SDL_image.h>

#include "host/renderer.h"

namespace hasol {
namespace {

Subsystem StartVideoWithoutDisplay() {
  // SDL tries the drivers in this order. The override priority also beats a driver named in the
  // environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen,dummy", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody here would read the quit event.
  return {SDL_INIT_VIDEO, "draw without a display"};
}

}  // namespace

struct Offscreen::State {
  State(const Assets& assets, Typefaces& typefaces, Vec2 size)
      : width(static_cast<int>(size.x)),
        height(static_cast<int>(size.y)),
        window(Check(SDL_CreateWindow("", 0, 0, width, height, 0), "draw without a display")),
        device(Check(SDL_CreateRenderer(window.get(), -1, 0), "draw without a display")),
        pictures(assets, PagePictures::Reading::OnDemand),
        renderer(*device, assets, pictures, typefaces) {}

  void Read(SDL_Rect area, void* pixels, int pitch) const {
    Check(SDL_RenderReadPixels(device.get(), &area, SDL_PIXELFORMAT_ARGB8888, pixels, pitch),
          "read the frame");
  }

  // The order of these members matters: SDL must run before the window is made, and the renderer,
  // which refers to the device and the pictures, must go before them.
  Subsystem video = StartVideoWithoutDisplay();
  int width, height;
  OwnedWindow window;
  OwnedRenderer device;
  PagePictures pictures;
  Renderer renderer;
};

Offscreen::Offscreen(const Assets& assets, Typefaces& typefaces, Vec2 size)
    : state(std::make_unique<State>(assets, typefaces, size)) {}

// Defined here because State is incomplete in the header.
Offscreen::~Offscreen() = default;

int Offscreen::Render(const std::function<void(Painter&)>& paint) {
  const int batches = state->renderer.Render(paint);
  Uint32 pixel = 0;  // Reading one makes the driver finish them all.
  state->Read({0, 0, 1, 1}, &pixel, sizeof pixel);
  return batches;
}

std::vector<std::uint32_t> Offscreen::Pixels() const {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(state->width) * state->height);
  state->Read({0, 0, state->width, state->height}, pixels.data(), state->width * 4);
  // Clears the alpha byte: 0xFF102030 becomes 0x102030.
  for (std::uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
  return pixels;
}

void Offscreen::SavePng(const std::filesystem::path& file) const {
  std::vector<std::uint32_t> pixels = Pixels();
  const std::string action = "write " + file.string();
  // The surface borrows the memory of `pixels`, which therefore has to outlive it.
  const OwnedSurface picture(
      Check(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), state->width, state->height, 32,
                                               state->width * 4, SDL_PIXELFORMAT_XRGB8888),
            action));
  Check(IMG_SavePNG(picture.get(), file.c_str()), action);
}

}  // namespace hasol
