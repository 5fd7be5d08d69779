// The widgets from which every screen is put together. Each function adds a named child to `parent`
// that covers `box`, in pixels from the parent's top-left corner, and returns what a manager needs
// of it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/button.h"
#include "platform/image.h"
#include "platform/input_field.h"
#include "platform/label.h"
#include "platform/scroll_view.h"
#include "platform/slider.h"

namespace hasol {

using Action = std::function<void()>;

inline constexpr Color kInk = Rgb(0x24160F);       ///< Outlines, and text on gold or parchment.
inline constexpr Color kLacquer = Rgb(0x2B1C17);   ///< The ground of the pages.
inline constexpr Color kNight = Rgb(0x150D0A);     ///< The darkest ground.
inline constexpr Color kTrim = Rgb(0xE8B84A);      ///< Gold lines.
inline constexpr Color kPaleGold = Rgb(0xF6E19C);  ///< Headings, and what is selected.
inline constexpr Color kSoftText = Rgb(0xD8C8B0);  ///< Explanations.

/// The whole box of a node, for a child that is to cover it.
inline Rect BoxOf(const Node& node) { return {0, 0, node.size.x, node.size.y}; }

// Text styles.

TextStyle Bold(float size, Color color = kWhite, Align align = Align::Centre);
TextStyle Regular(float size, Color color = kSoftText, Align align = Align::Centre);
/// With a dark outline, for text over a picture.
TextStyle Outlined(float size, Color color = kWhite, Align align = Align::Centre);
/// Wraps, from the top of its box.
TextStyle Paragraph(float size, Color color = kSoftText, Align align = Align::Left);
/// The same style, but tags are drawn as they are: for what a player typed.
TextStyle Plain(TextStyle style);

// Pictures and grounds.

Label& AddText(Node& parent, std::string name, Rect box, std::string text, const TextStyle& style);
/// Keeps its proportions. With an empty sprite name it shows nothing until it is given a sprite.
Image& AddPicture(Node& parent, std::string name, Rect box, std::string_view sprite);
/// A stretched sprite such as "ui/card", "ui/inset", "ui/pill" or "ui/parchment".
Node& AddGround(Node& parent, std::string name, Rect box, std::string_view sprite,
                Color color = kWhite);
Node& AddFill(Node& parent, std::string name, Rect box, Color color);
/// A fill that hides and blocks what is under it.
Node& AddCover(Node& parent, std::string name, Rect box, Color color = kLacquer);
/// An icon on a sunken square.
Image& AddIconWell(Node& parent, std::string name, Rect box, std::string_view sprite);
Slider& AddBar(Node& parent, std::string name, Rect box, Color color);

// Buttons. One that is not interactable turns grey.

enum class ButtonLook { Gold, Red, Green, Dark };

/// Without a look of its own.
Button& AddTapArea(Node& parent, std::string name, Rect box, Action onClick = {});
Button& AddButton(Node& parent, std::string name, Rect box, std::string caption, ButtonLook look,
                  Action onClick = {});
Label& CaptionOf(const Button& button);
/// A dark button with only an icon.
Button& AddIconButton(Node& parent, std::string name, Rect box, std::string_view icon,
                      Action onClick = {});

struct PriceButton {
  Button* button;
  Label *caption, *price;
  Image* currency;
};
/// A caption over a currency's icon and a price; 76 pixels high or more.
PriceButton AddPriceButton(Node& parent, std::string name, Rect box, std::string caption,
                           std::string_view currencyIcon, Action onClick = {},
                           ButtonLook look = ButtonLook::Gold);

struct MenuButton {
  Button* button;
  Image* picture;
};
/// An icon over a caption: the way into a screen.
MenuButton AddMenuButton(Node& parent, std::string name, Rect box, std::string_view icon,
                         std::string caption, Action onClick = {});
/// The red mark at a node's top-right corner; hidden at first.
Node& AddDot(Node& parent, std::string name);

struct TabRow {
  std::vector<Button*> buttons;  ///< Named `name`_0, `name`_1, …
  std::vector<Label*> titles;
  std::vector<Node*> marks;
};
/// Underlined tabs of equal width, the first selected. Showing a selection is the manager's job.
TabRow AddTabRow(Node& parent, const std::string& name, Rect box,
                 const std::vector<std::string>& titles, const std::function<void(int)>& onSelect);

// Containers and input.

/// Add the rows to its `content`, then call `SetContentHeight`.
ScrollView& AddList(Node& parent, std::string name, Rect box);
InputField& AddInput(Node& parent, std::string name, Rect box, std::string placeholder,
                     int maxCharacters);

/// Stands in for a list for as long as `isEmpty` holds.
void AddEmptyState(Node& parent, Rect box, std::string_view icon, std::string text,
                   std::function<bool()> isEmpty);

struct Dialog {
  /// The first pixel row of `body` that lies under the title.
  static constexpr float kTop = 84;

  Node* root;  ///< Shows and hides it all; hidden at first.
  Node* body;  ///< The framed box.
  Label* title;
  Button* closeButton;  ///< Null without `onClose`.
};
/// A framed box in the middle of the screen, which dims and blocks everything under it. `layer`
/// must be as large as the screen.
Dialog AddDialog(Node& layer, std::string name, Vec2 size, std::string title, Action onClose = {});

}  // namespace hasol
