// Characters that draw nothing, or only a space, or turn the text around them. Nicknames keep out
// all of them, and a chat post keeps its blanks short and its direction as typed.
#pragma once

namespace hasol {

/// Draws nothing or only a space, but for the plain blank: control and format characters, the
/// other spaces, fillers, zero-width characters, direction controls, selectors, tags and
/// private-use characters.
bool IsUnseen(char32_t character);

/// Draws a space: the blank and the other spaces, and the Hangul fillers and the blank Braille
/// pattern, which draw as one.
bool IsBlank(char32_t character);

/// Lays the text around it out in another direction: the direction marks, embeddings, overrides
/// and isolates. With them a post or a name reads other than it was typed.
bool IsDirectionControl(char32_t character);

/// Ends a line where it stands: the line and paragraph separators.
constexpr bool IsLineSeparator(char32_t character) {
  return character == 0x2028 || character == 0x2029;
}

/// A combining mark, drawn on the character before it: an accent, a tone mark, an enclosing
/// circle.
bool IsCombiningMark(char32_t character);

/// A Hangul syllable or jamo, in any of their forms.
constexpr bool IsHangul(char32_t character) {
  return (character >= 0x1100 && character <= 0x11FF) ||
         (character >= 0x3131 && character <= 0x318E) ||
         (character >= 0xA960 && character <= 0xA97F) ||
         (character >= 0xAC00 && character <= 0xD7FF) ||
         (character >= 0xFFA0 && character <= 0xFFDC);
}

}  // namespace hasol
