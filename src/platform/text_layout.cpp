/*
 * Breaks a text into lines, shrinks it until it fits the box, and gives each letter a pen
 * position. The advances are read once, in font sizes, so a smaller size only needs the lines
 * broken anew. The lines hold index ranges into the characters, which the last pass turns into
 * positions.
 */
#include "platform/text_layout.h"

#include "platform/text.h"

namespace hasol {
namespace {

/// The baseline's depth below the top of a line of height 1, which centres Hangul in it.
constexpr float kBaseline = 0.85f;

struct Line {
  std::size_t begin = 0, end = 0;
  float width = 0;  ///< In font sizes.
};

std::vector<ColoredCharacter> ReadCharacters(std::string_view text, bool plain) {
  if (!plain) return ParseRichText(text);
  std::vector<ColoredCharacter> characters;
  for (const char32_t character : DecodeUtf8(text)) characters.push_back({character});
  return characters;
}

/// Breaks at the last blank that fits, and inside a word only if it is wider than `limit`.
std::vector<Line> BreakLines(const std::vector<ColoredCharacter>& characters,
                             const std::vector<float>& advances, float limit) {
  std::vector<Line> lines;
  // `upToBlank` is the line as it stood before its latest blank.
  Line line, upToBlank;
  for (std::size_t i = 0; i < characters.size();) {
    const char32_t character = characters[i].character;
    if (character == ' ') upToBlank = line;
    // A line takes its first character however wide it is, so the loop always moves on.
    const bool full = limit > 0 && line.end > line.begin && line.width + advances[i] > limit;
    if (character != '\n' && !full) {
      line.width += advances[i];
      line.end = ++i;
      continue;
    }
    const bool atBlank = character != '\n' && upToBlank.end > line.begin;
    // With advances of 1 and a limit of 4, "ab cd" is full at "d": the line goes back to "ab", and
    // the next begins at "c", past the blank.
    lines.push_back(atBlank ? upToBlank : line);
    i = lines.back().end + (atBlank || character == '\n' ? 1 : 0);
    line = upToBlank = {i, i};
  }
  // Even an empty text yields one line, which the search for the widest line needs.
  lines.push_back(line);
  return lines;
}

/// 0 for the first alignment of either kind, a half for the second and 1 for the third.
template <class Alignment>
float Share(Alignment alignment) {
  return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box, Fonts& fonts) {
  const std::vector<ColoredCharacter> characters = ReadCharacters(text, style.plain);
  std::vector<float> advances;
  advances.reserve(characters.size());
  for (const auto& [character, color] : characters) {
    advances.push_back(character == '\n' ? 0 : fonts.Advance(style.face, character));
  }

  TextLayout layout{.size = style.size};
  std::vector<Line> lines;
  Vec2 extent;
  for (;; layout.size -= 1) {
    lines = BreakLines(characters, advances, style.wraps ? box.x / layout.size : 0);
    // Three lines at a line height of 1.3 and size 20 are (1 + 2 * 1.3) * 20 = 72 high.
    extent = Vec2{std::ranges::max(lines, {}, &Line::width).width,
                  1 + static_cast<float>(lines.size() - 1) * style.lineHeight} *
             layout.size;
    layout.fits = (box.x <= 0 || extent.x <= box.x + 0.5f) && (box.y <= 0 || extent.y <= box.y);
    // At the smallest size the text is laid out even if it does not fit, and `fits` stays false.
    if (layout.fits || layout.size - 1 < style.minSize) break;
  }

  layout.bounds = {(box.x - extent.x) * Share(style.align),
                   (box.y - extent.y) * Share(style.verticalAlign), extent.x, extent.y};
  float baseline = layout.bounds.y + kBaseline * layout.size;
  for (const Line& line : lines) {
    float x = (box.x - line.width * layout.size) * Share(style.align);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      layout.letters.push_back({characters[i].character, characters[i].color, {x, baseline}});
      x += advances[i] * layout.size;
    }
    baseline += style.lineHeight * layout.size;
  }
  return layout;
}

}  // namespace hasol
