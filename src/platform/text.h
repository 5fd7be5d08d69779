// UTF-8 texts, and the colour tags in them: "<color=yellow>", "<color=#00C81E>", "</color>".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"

namespace hasol {

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
int CountCharacters(std::string_view text);

constexpr bool IsControlCharacter(char32_t character) {
  return character < U' ' || (character >= 0x7F && character <= 0x9F);
}

/// The pieces between the separators; a text without one is a single piece, even if it is empty.
std::vector<std::string_view> Split(std::string_view text, char separator);

struct ColoredCharacter {
  char32_t character;
  std::optional<Color> color;  ///< Unset outside all tags.
};

/// "<<" stands for "<", and so does a "<" that begins no colour tag.
std::vector<ColoredCharacter> ParseRichText(std::string_view text);
/// Makes what a player typed safe to put between tags: it will be drawn exactly as it is.
std::string EscapeRichText(std::string_view text);

}  // namespace hasol
