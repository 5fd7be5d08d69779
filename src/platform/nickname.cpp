#include "platform/nickname.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <utility>

#include "platform/text.h"

namespace hasol {
namespace {

/// Characters that draw nothing, or only a space, or turn the text around them: with them two
/// names that differ look alike. Ranges, both ends included.
constexpr std::pair<char32_t, char32_t> kUnseen[] = {
    {0x00A0, 0x00A0},     // no-break space
    {0x00AD, 0x00AD},     // soft hyphen
    {0x034F, 0x034F},     // combining grapheme joiner
    {0x061C, 0x061C},     // Arabic letter mark
    {0x115F, 0x1160},     // Hangul fillers
    {0x1680, 0x1680},     // Ogham space
    {0x17B4, 0x17B5},     // Khmer inherent vowels
    {0x180B, 0x180F},     // Mongolian selectors and vowel separator
    {0x2000, 0x200F},     // spaces of every width, zero-width characters, direction marks
    {0x2028, 0x202F},     // line and paragraph separators, direction embeddings, narrow space
    {0x205F, 0x206F},     // mathematical space, invisible operators, direction isolates
    {0x2800, 0x2800},     // blank Braille pattern
    {0x3000, 0x3000},     // ideographic space
    {0x3164, 0x3164},     // Hangul filler
    {0xE000, 0xF8FF},     // private use, which no font of the game draws
    {0xFE00, 0xFE0F},     // variation selectors
    {0xFEFF, 0xFEFF},     // byte order mark
    {0xFFA0, 0xFFA0},     // half-width Hangul filler
    {0xFFF0, 0xFFFB},     // interlinear annotation
    {0x110BD, 0x110BD},   // Kaithi number sign
    {0x1BCA0, 0x1BCA3},   // shorthand format controls
    {0x1D173, 0x1D17A},   // musical format controls
    {0xE0000, 0xE0FFF},   // tags and variation selectors
    {0xF0000, 0x10FFFF},  // private use
};

bool IsUnseen(char32_t character) {
  return IsControlCharacter(character) ||
         std::ranges::any_of(kUnseen, [character](const auto& range) {
           return character >= range.first && character <= range.second;
         });
}

}  // namespace

bool IsValidNickname(std::string_view name) {
  if (!utf8::is_valid(name) || name.find_first_of(",[]<>:") != std::string_view::npos) return false;
  if (name.starts_with(' ') || name.ends_with(' ') || name.find("  ") != std::string_view::npos) {
    return false;
  }
  const std::u32string characters = utf8::utf8to32(name);
  return !characters.empty() && characters.size() <= kMaxNicknameLength &&
         std::ranges::none_of(characters, IsUnseen);
}

}  // namespace hasol
