// Sets a text into a box: colours, line breaks, alignment, and shrinking until it fits.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/devices.h"

namespace hasol {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  float size = 22;
  Color color = kWhite;
  Align align = Align::Centre;
  Typeface face = Typeface::Bold;
  std::optional<Color> outline;
  bool wraps = false;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  float lineHeight = 1.3f;  ///< As a share of the size.
  bool plain = false;       ///< Tags are not read. For whatever a player typed.
  float minSize = 12;       ///< A text that does not fit is shrunk, but not below this.
};

/// Positions are measured from the box's top-left corner, with y down.
struct TextLayout {
  struct Letter {
    char32_t character;
    std::optional<Color> color;
    Vec2 pen;
  };

  std::vector<Letter> letters;
  float size = 0;  ///< After shrinking.
  Rect bounds;
  bool fits = true;
};

/// A side of `box` that is 0 sets no limit.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box, Fonts& fonts);

}  // namespace hasol
