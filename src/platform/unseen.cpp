#include "platform/unseen.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <utility>

#include "platform/text.h"

namespace hasol {
namespace {

using Range = std::pair<char32_t, char32_t>;

bool IsIn(char32_t character, std::initializer_list<Range> ranges) {
  return std::ranges::any_of(ranges, [character](const Range& range) {
    return character >= range.first && character <= range.second;
  });
}

}  // namespace

bool IsUnseen(char32_t character) {
  // Ranges, both ends included.
  return IsControlCharacter(character) || (IsBlank(character) && character != U' ') ||
         IsIn(character, {
                             {0x00AD, 0x00AD},     // soft hyphen
                             {0x034F, 0x034F},     // combining grapheme joiner
                             {0x061C, 0x061C},     // Arabic letter mark
                             {0x17B4, 0x17B5},     // Khmer inherent vowels
                             {0x180B, 0x180F},     // Mongolian selectors and vowel separator
                             {0x200B, 0x200F},     // zero-width characters, direction marks
                             {0x2028, 0x202E},     // line separators, direction embeddings
                             {0x2060, 0x206F},     // invisible operators, direction isolates
                             {0xE000, 0xF8FF},     // private use, which no font of the game draws
                             {0xFE00, 0xFE0F},     // variation selectors
                             {0xFEFF, 0xFEFF},     // byte order mark
                             {0xFFF0, 0xFFFB},     // interlinear annotation
                             {0x110BD, 0x110BD},   // Kaithi number sign
                             {0x1BCA0, 0x1BCA3},   // shorthand format controls
                             {0x1D173, 0x1D17A},   // musical format controls
                             {0xE0000, 0xE0FFF},   // tags and variation selectors
                             {0xF0000, 0x10FFFF},  // private use
                         });
}

bool IsBlank(char32_t character) {
  return IsIn(character, {
                             {0x0020, 0x0020},  // the blank
                             {0x00A0, 0x00A0},  // no-break space
                             {0x115F, 0x1160},  // Hangul fillers
                             {0x1680, 0x1680},  // Ogham space
                             {0x2000, 0x200A},  // spaces of every width
                             {0x202F, 0x202F},  // narrow no-break space
                             {0x205F, 0x205F},  // mathematical space
                             {0x2800, 0x2800},  // blank Braille pattern
                             {0x3000, 0x3000},  // ideographic space
                             {0x3164, 0x3164},  // Hangul filler
                             {0xFFA0, 0xFFA0},  // half-width Hangul filler
                         });
}

bool IsDirectionControl(char32_t character) {
  return IsIn(character, {{0x061C, 0x061C}, {0x200E, 0x200F}, {0x202A, 0x202E}, {0x2066, 0x2069}});
}

bool IsCombiningMark(char32_t character) {
  return (U_GET_GC_MASK(static_cast<UChar32>(character)) & U_GC_M_MASK) != 0;
}

}  // namespace hasol
