// Colours with straight (not premultiplied) alpha; every channel runs from 0 to 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace hasol {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  friend constexpr bool operator==(Color, Color) = default;
  friend constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

/// `Rgb(0xFF1C4C)`
constexpr Color Rgb(std::uint32_t hex) {
  const auto channel = [hex](int shift) { return static_cast<float>(hex >> shift & 0xFF) / 255; };
  return {channel(16), channel(8), channel(0), 1};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kYellow{1, 1, 0, 1};
inline constexpr Color kMagenta{1, 0, 1, 1};

/// Reads six or eight hexadecimal digits, with or without "#", or a name such as "yellow".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace hasol
