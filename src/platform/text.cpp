/*
 * Converts between UTF-8 and code points, splits texts, and reads colour tags into one colour per
 * character. `ParseRichText` works on decoded characters and keeps the open colours on a stack; a
 * tag whose colour is not understood is drawn as text. `EscapeRichText` is its counterpart: the
 * signs it doubles come back as single ones.
 */
#include "platform/text.h"

#include <utf8.h>

#include <iterator>

namespace hasol {

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (auto at = text.begin(); at != text.end();) {
    const auto invalid = utf8::find_invalid(at, text.end());
    // The unchecked conversion can run here because `find_invalid` has vetted the bytes up to
    // `invalid`.
    utf8::unchecked::utf8to32(at, invalid, std::back_inserter(characters));
    if (invalid == text.end()) break;
    characters += U'\uFFFD';
    // Skips one byte only, so a broken sequence can give several U+FFFD.
    at = invalid + 1;
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  utf8::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
  return text;
}

int CountCharacters(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const auto end = text.find(separator);
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::vector<ColoredCharacter> ParseRichText(std::string_view text) {
  constexpr std::u32string_view kOpen = U"<color=", kClose = U"</color>";
  const std::u32string decoded = DecodeUtf8(text);
  std::vector<ColoredCharacter> characters;
  // The unset colour at the bottom is never popped, so `back()` has an element even after a stray
  // closing tag.
  std::vector<std::optional<Color>> colors{std::nullopt};

  for (std::u32string_view rest = decoded; !rest.empty();) {
    if (rest.starts_with(kClose)) {
      if (colors.size() > 1) colors.pop_back();
      rest.remove_prefix(kClose.size());
      continue;
    }
    if (const auto end = rest.starts_with(kOpen) ? rest.find('>') : rest.npos; end != rest.npos) {
      if (const auto color = ParseColor(EncodeUtf8(rest.substr(0, end).substr(kOpen.size())))) {
        colors.push_back(color);
        rest.remove_prefix(end + 1);
        continue;
      }
    }
    characters.push_back({rest.front(), colors.back()});
    // "<<color=red>" gives "<" and then "color=red>" as plain text.
    rest.remove_prefix(rest.starts_with(U"<<") ? 2 : 1);
  }
  return characters;
}

std::string EscapeRichText(std::string_view text) {
  std::string escaped;
  for (const char byte : text) escaped.append(byte == '<' ? 2 : 1, byte);
  return escaped;
}

}  // namespace hasol
