// A text in its node's box. Setting it is cheap: it is laid out only when it is next drawn or
// measured.
#pragma once

#include <optional>
#include <string>

#include "platform/node.h"
#include "platform/text_layout.h"

namespace hasol {

class Label final : public Component {
 public:
  Label(Node& node, std::string text, const TextStyle& style);

  const std::string& Text() const { return text; }
  void SetText(std::string newText);
  /// What can be read at the moment: without tags, and only as far as it has been revealed.
  std::string PlainText() const;

  const TextStyle& Style() const { return style; }
  void SetStyle(const TextStyle& newStyle);
  void SetColor(Color color) { style.color = color; }

  const TextLayout& Layout();
  /// Around the drawn glyphs, for a label of the canvas.
  Rect ScreenBounds();

  void Draw(Painter& painter, const Transform& toScreen, Color tint) override;

  float revealed = 1;  ///< The share of the characters that is drawn.

 private:
  std::size_t Revealed(std::size_t count) const;
  Vec2 ToLocal(Vec2 inBox) const { return {inBox.x - node.size.x / 2, node.size.y / 2 - inBox.y}; }

  std::string text;
  TextStyle style;
  std::optional<TextLayout> layout;
  Vec2 layoutBox;
};

}  // namespace hasol
