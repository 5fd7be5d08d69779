/*
 * Builds the node trees that screens are put together from. AddGround, AddText, AddPicture and
 * AddTapArea each add one child node with a component on it, and the larger widgets call these and
 * place their parts by boxes that count from the new node's corner. Parts added later lie over
 * earlier ones, so the order of calls within a widget matters. Some parts are found or switched
 * later, through child names, captured references or a behaviour that runs with the scene.
 */
#include "scenes/kit.h"

namespace hasol {
namespace {

/// The lower edge of a button's picture, on which nothing is written.
constexpr float kLip = 6;
constexpr Color kOffText = Rgb(0xCFC6BD);

// The enum's value is the index, so the table must keep the order of ButtonLook: Red is 1 and
// gives "ui/button_red". A new look needs its entry at the same place, or the index runs past the
// end.
std::string_view SpriteOf(ButtonLook look) {
  constexpr std::string_view kSprites[] = {"ui/button_gold", "ui/button_red", "ui/button_green",
                                           "ui/button_dark"};
  return kSprites[static_cast<int>(look)];
}

// AddButton and AddPriceButton share this and differ in where the caption goes. The label's node
// must stay named "caption", since CaptionOf looks it up by that name.
Button& AddCaptionedButton(Node& parent, std::string name, Rect box, Rect captionBox,
                           std::string caption, ButtonLook look, Action onClick) {
  Button& button = AddTapArea(parent, std::move(name), box, std::move(onClick));
  Image& face = button.node.Add<Image>(SpriteOf(look));
  const TextStyle style = look == ButtonLook::Gold ? Bold(22, kInk) : Outlined(22);
  Label& label = AddText(button.node, "caption", captionBox, std::move(caption), style);
  // The handler outlives this call, so the look and the colour of the local style are copied. The
  // face and the label are held by reference, as they live on the button's own nodes. Each change
  // of state sets the caption's colour anew, over one set from outside.
  button.onInteractableChanged = [&face, &label, look, color = style.color](bool on) {
    face.SetSprite(on ? SpriteOf(look) : "ui/button_off");
    label.SetColor(on ? color : kOffText);
  };
  return button;
}

/// Shows a child for as long as a condition holds.
class ShownWhile final : public Behaviour {
 public:
  ShownWhile(Node& node, Node& child, std::function<bool()> holds)
      : Behaviour(node), child(child), holds(std::move(holds)) {}

  void Update(float /*dt*/) override { child.SetActive(holds()); }

 private:
  Node& child;
  std::function<bool()> holds;
};

}  // namespace

TextStyle Bold(float size, Color color, Align align) { return {size, color, align}; }

TextStyle Regular(float size, Color color, Align align) {
  return {size, color, align, Typeface::Regular};
}

TextStyle Outlined(float size, Color color, Align align) {
  return {size, color, align, Typeface::Bold, kInk};
}

TextStyle Paragraph(float size, Color color, Align align) {
  TextStyle style = Regular(size, color, align);
  style.wraps = true;
  style.verticalAlign = VerticalAlign::Top;
  style.lineHeight = 1.4f;
  return style;
}

// Takes the style by value, so it can wrap another style, as in Plain(Bold(...)), and leaves the
// caller's own unchanged.
TextStyle Plain(TextStyle style) {
  style.plain = true;
  return style;
}

Label& AddText(Node& parent, std::string name, Rect box, std::string text, const TextStyle& style) {
  return parent.AddChild(std::move(name), box).Add<Label>(std::move(text), style);
}

Image& AddPicture(Node& parent, std::string name, Rect box, std::string_view sprite) {
  Image& image = parent.AddChild(std::move(name), box).Add<Image>();
  if (!sprite.empty()) image.SetSprite(sprite);
  image.keepsAspect = true;
  return image;
}

Node& AddGround(Node& parent, std::string name, Rect box, std::string_view sprite, Color color) {
  return parent.AddChild(std::move(name), box).Add<Image>(sprite, color).node;
}

Node& AddFill(Node& parent, std::string name, Rect box, Color color) {
  return AddGround(parent, std::move(name), box, "ui/white", color);
}

Node& AddCover(Node& parent, std::string name, Rect box, Color color) {
  Node& cover = AddFill(parent, std::move(name), box, color);
  cover.blocksPointer = true;
  return cover;
}

// The name goes to the picture, which is also what returns; the square around it is always called
// "well".
Image& AddIconWell(Node& parent, std::string name, Rect box, std::string_view sprite) {
  Node& well = AddGround(parent, "well", box, "ui/inset");
  return AddPicture(well, std::move(name), BoxOf(well).Inset(8), sprite);
}

Slider& AddBar(Node& parent, std::string name, Rect box, Color color) {
  Node& bar = AddGround(parent, std::move(name), box, "ui/bar_back");
  Node& fill = AddGround(bar, "fill", BoxOf(bar).Inset(3), "ui/bar_fill", color);
  // The slider sits on the back and works on the fill's image, so the fill has to exist first. Get
  // finds an image there because AddGround always adds one.
  return bar.Add<Slider>(*fill.Get<Image>());
}

Button& AddTapArea(Node& parent, std::string name, Rect box, Action onClick) {
  return parent.AddChild(std::move(name), box).Add<Button>(std::move(onClick));
}

Button& AddButton(Node& parent, std::string name, Rect box, std::string caption, ButtonLook look,
                  Action onClick) {
  // The caption keeps 8 pixels from either side and stays off the lip: a 240 by 72 button gives it
  // 224 by 66, whose middle is at 33 instead of 36.
  return AddCaptionedButton(parent, std::move(name), box, {8, 0, box.w - 16, box.h - kLip},
                            std::move(caption), look, std::move(onClick));
}

// The button must have a labelled child named "caption", as those of AddButton, AddIconButton and
// AddPriceButton do. A bare AddTapArea has none, and the null result would be dereferenced.
Label& CaptionOf(const Button& button) { return *button.node.Find("caption")->Get<Label>(); }

Button& AddIconButton(Node& parent, std::string name, Rect box, std::string_view icon,
                      Action onClick) {
  Button& button =
      AddButton(parent, std::move(name), box, "", ButtonLook::Dark, std::move(onClick));
  AddPicture(button.node, "icon", Rect{0, 0, box.w, box.h - kLip}.Inset(9), icon);
  return button;
}

PriceButton AddPriceButton(Node& parent, std::string name, Rect box, std::string caption,
                           std::string_view currencyIcon, Action onClick, ButtonLook look) {
  // The middle of the face without its lip. At a height of 76 it is 35, so the caption runs from 5
  // to 33 and the strip from 36 to 64, clear of the lip at 70.
  const float middle = (box.h - kLip) / 2;
  Button& button =
      AddCaptionedButton(parent, std::move(name), box, {8, middle - 30, box.w - 16, 28},
                         std::move(caption), look, std::move(onClick));
  // Added before the icon and the price, which lie on it.
  AddGround(button.node, "strip", {7, middle + 1, box.w - 14, 28}, "ui/round",
            kInk.WithAlpha(0.72f));
  Image& currency = AddPicture(button.node, "currency", {10, middle + 2, 26, 26}, currencyIcon);
  Label& price = AddText(button.node, "price", {37, middle + 1, box.w - 53, 28}, "",
                         Bold(20, kWhite, Align::Right));
  return {&button, &CaptionOf(button), &price, &currency};
}

MenuButton AddMenuButton(Node& parent, std::string name, Rect box, std::string_view icon,
                         std::string caption, Action onClick) {
  Button& button = AddTapArea(parent, std::move(name), box, std::move(onClick));
  button.node.Add<Image>("ui/card");
  // A box 80 high gets size 17: the caption's box starts at 55 and the picture ends at 59. The
  // outline keeps the text readable where the two overlap.
  const float textSize = box.h >= 90 ? 20 : box.h >= 72 ? 17 : 15;
  Image& picture =
      AddPicture(button.node, "picture", {4, 4, box.w - 8, box.h - textSize - 8}, icon);
  AddText(button.node, "caption", {2, box.h - textSize - 8, box.w - 4, textSize + 4},
          std::move(caption), Outlined(textSize));
  return {&button, &picture};
}

Node& AddDot(Node& parent, std::string name) {
  // The parent's size is read once, so it must be final by now. In a parent 100 wide the dot runs
  // from 85 to 105, and it starts 5 pixels above the top edge.
  Node& dot = AddPicture(parent, std::move(name), {parent.size.x - 15, -5, 20, 20}, "ui/dot").node;
  dot.Hide();
  return dot;
}

TabRow AddTabRow(Node& parent, const std::string& name, Rect box,
                 const std::vector<std::string>& titles, const std::function<void(int)>& onSelect) {
  AddFill(parent, "rule", {box.x + 10, box.Bottom() - 6, box.w - 20, 2}, Rgb(0x6B4F35));
  TabRow row;
  // Five titles in a row 720 wide get 144 each, and tab 2 starts 288 from the row's left edge.
  // Without titles the loop does not run and the row comes back empty.
  const float width = box.w / static_cast<float>(titles.size());
  for (int i = 0; i < static_cast<int>(titles.size()); ++i) {
    // The action copies both the callback and the index, because neither outlasts this function.
    Button& button = AddTapArea(parent, name + '_' + std::to_string(i),
                                {box.x + width * static_cast<float>(i), box.y, width, box.h},
                                [onSelect, i] { onSelect(i); });
    row.buttons.push_back(&button);
    row.titles.push_back(&AddText(button.node, "title", {4, 0, width - 8, box.h - 8}, titles[i],
                                  Bold(24, i == 0 ? kPaleGold : kWhite)));
    // Every tab gets a mark, so that index i means the same tab in all three vectors; a change of
    // selection only has to switch marks and colours.
    row.marks.push_back(&AddGround(
        button.node, "mark", {width * 0.11f, box.h - 8, width * 0.78f, 6}, "ui/round", kPaleGold));
    row.marks.back()->SetActive(i == 0);
  }
  return row;
}

ScrollView& AddList(Node& parent, std::string name, Rect box) {
  ScrollView& list = parent.AddChild(std::move(name), box).Add<ScrollView>();
  // A child of the list itself, not of its `content`, so it does not travel with the rows. Its
  // height starts at 0.
  list.thumb =
      &AddGround(list.node, "thumb", {box.w - 6, 0, 4, 0}, "ui/round", kTrim.WithAlpha(0.6f));
  return list;
}

InputField& AddInput(Node& parent, std::string name, Rect box, std::string placeholder,
                     int maxCharacters) {
  Node& field = AddGround(parent, std::move(name), box, "ui/inset");
  const Rect inner{16, 0, box.w - 36, box.h};
  TextStyle style = Plain(Bold(24, kWhite, Align::Left));
  // With the smallest size equal to the normal one, a long entry has no room to shrink.
  style.minSize = style.size;
  Label& line = AddText(field, "text", inner, "", style);
  Node& caret = AddFill(line.node, "caret", {0, 0, 2, 28}, kPaleGold);
  caret.Hide();
  // Starts 6 pixels to the right of the text, so the caret, 2 wide at the text's left edge, stands
  // clear of it.
  Label& hint = AddText(field, "placeholder", {inner.x + 6, 0, inner.w - 6, box.h},
                        std::move(placeholder), Regular(22, Rgb(0x94826F), Align::Left));
  return field.Add<InputField>(line, caret, hint.node, maxCharacters);
}

void AddEmptyState(Node& parent, Rect box, std::string_view icon, std::string text,
                   std::function<bool()> isEmpty) {
  // The behaviour sits on this outer node, which stays active, and switches only the well inside
  // it. On the well itself it would hide the very node it runs on.
  Node& place = parent.AddChild("emptyPlace", box);
  Node& well = AddGround(place, "emptyState", BoxOf(place), "ui/inset");
  well.blocksPointer = true;
  const Vec2 centre = BoxOf(well).Centre();
  AddPicture(well, "icon", {centre.x - 40, centre.y - 84, 80, 80}, icon).color.a = 0.6f;
  AddText(well, "text", {20, centre.y + 10, box.w - 40, 70}, std::move(text), Regular(22));
  // `isEmpty` is kept and asked at every update, so what it captures must live as long as this
  // node, and it should be cheap.
  place.Add<ShownWhile>(well, std::move(isEmpty));
}

Dialog AddDialog(Node& layer, std::string name, Vec2 size, std::string title, Action onClose) {
  Node& root = AddCover(layer, std::move(name), kScreen, kBlack.WithAlpha(0.66f));
  root.Hide();
  // Centred by its size: 600 by 340 on a screen of 720 by 1280 stands at 60, 470.
  Node& body = AddGround(
      root, "body", {(kScreenWidth - size.x) / 2, (kScreenHeight - size.y) / 2, size.x, size.y},
      "ui/dialog");
  // Keeps 80 pixels free on both sides, so the title stays centred and ends 6 pixels before the
  // close button.
  Label& heading =
      AddText(body, "title", {80, 22, size.x - 160, 44}, std::move(title), Outlined(28, kPaleGold));
  AddFill(body, "rule", {32, Dialog::kTop - 10, size.x - 64, 2}, kTrim.WithAlpha(0.4f));
  Button* close = nullptr;
  // An empty function counts as false, and then `close` stays null. The button does nothing but
  // run `onClose`, so that action has to hide the root.
  if (onClose) {
    close = &AddIconButton(body, "closeButton", {size.x - 74, 15, 56, 56}, "icon/close",
                           std::move(onClose));
  }
  return {&root, &body, &heading, close};
}

}  // namespace hasol
