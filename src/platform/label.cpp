/*
 * Lays out a text when it is needed and draws its revealed letters. SetText and SetStyle drop the
 * kept layout, and Layout makes it again on the next call. Draw and ScreenBounds both go through
 * Layout, so they agree on where the letters stand.
 */
#include "platform/label.h"

#include <span>

#include "platform/engine.h"
#include "platform/text.h"

namespace hasol {

Label::Label(Node& node, std::string text, const TextStyle& style)
    : Component(node), text(std::move(text)), style(style) {}

void Label::SetText(std::string newText) {
  if (newText == text) return;
  text = std::move(newText);
  layout.reset();
}

void Label::SetStyle(const TextStyle& newStyle) {
  style = newStyle;
  layout.reset();
}

std::size_t Label::Revealed(std::size_t count) const {
  // Rounds down: 5 characters at 0.5 show 2.
  return static_cast<std::size_t>(static_cast<float>(count) * std::clamp(revealed, 0.0f, 1.0f));
}

std::string Label::PlainText() const {
  std::u32string characters;
  // A plain style has its text escaped first, so that tags in it are read as ordinary characters.
  for (const ColoredCharacter& each : ParseRichText(style.plain ? EscapeRichText(text) : text)) {
    characters += each.character;
  }
  return EncodeUtf8(characters.substr(0, Revealed(characters.size())));
}

const TextLayout& Label::Layout() {
  // A resized node needs a new layout even if its text is unchanged.
  if (!layout || layoutBox != node.size) {
    layoutBox = node.size;
    layout = LayOutText(text, style, layoutBox, engine.fonts);
  }
  return *layout;
}

Rect Label::ScreenBounds() {
  const Rect bounds = Layout().bounds;
  // Bounds expects a box centred on the origin, so the origin is moved to the centre of the
  // glyphs.
  const Transform toScreen = node.ToScreen() * Transform{.origin = ToLocal(bounds.Centre())};
  return toScreen.Bounds({bounds.w, bounds.h});
}

void Label::Draw(Painter& painter, const Transform& toScreen, Color tint) {
  const TextLayout& set = Layout();
  const float size = set.size * toScreen.yAxis.Length();
  if (size < 1) return;
  const auto letters = std::span(set.letters).first(Revealed(set.letters.size()));
  const auto drawAll = [&](bool halo) {
    for (const auto& [character, color, pen] : letters) {
      if (character == ' ') continue;
      const Color ink = halo ? *style.outline : color.value_or(style.color);
      painter.Draw(Glyph{character, style.face, toScreen(ToLocal(pen)), size, halo,
                         ink.WithAlpha(style.color.a) * tint});
    }
  };
  // The halos all go first, so that none covers a neighbouring letter.
  if (style.outline) drawAll(true);
  drawAll(false);
}

}  // namespace hasol
