/*
 * Looks for an exact, lower-case name first and then reads the text as hexadecimal digits;
 * whatever fits neither gives no colour.
 */
#include "platform/color.h"

#include <charconv>
#include <utility>

namespace hasol {

std::optional<Color> ParseColor(std::string_view text) {
  static constexpr std::pair<std::string_view, Color> kNames[] = {
      {"white", kWhite}, {"black", kBlack},   {"grey", kGrey},       {"red", kRed},
      {"lime", kGreen},  {"yellow", kYellow}, {"magenta", kMagenta}, {"orange", Rgb(0xFFA500)}};
  for (const auto& [name, color] : kNames) {
    if (name == text) return color;
  }

  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  std::uint32_t hex = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no digit, so "12345g" ends early and is refused.
  if (std::from_chars(text.data(), end, hex, 16).ptr != end) return std::nullopt;
  if (text.size() == 6) return Rgb(hex);
  // The last two digits are the alpha: "#FF000080" is red at 128 / 255, about 0.5.
  return Rgb(hex >> 8).WithAlpha(static_cast<float>(hex & 0xFF) / 255);
}

}  // namespace hasol
