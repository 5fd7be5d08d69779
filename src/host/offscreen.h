// The game's real renderer without a display, for screenshots, tests and benchmarks. It draws with
// OpenGL where EGL offers it, and otherwise with SDL's own, rougher software renderer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/assets.h"
#include "platform/devices.h"

namespace hasol {

class Typefaces;

class Offscreen {
 public:
  Offscreen(const Assets& assets, Typefaces& typefaces, Vec2 size = {kScreenWidth, kScreenHeight});
  ~Offscreen();

  /// Draws a frame, waits until it is complete and returns the number of batches.
  int Render(const std::function<void(Painter&)>& paint);
  /// The last frame, row by row, as 0xRRGGBB.
  std::vector<std::uint32_t> Pixels() const;
  void SavePng(const std::filesystem::path& file) const;

 private:
  struct State;

  std::unique_ptr<State> state;
};

}  // namespace hasol
