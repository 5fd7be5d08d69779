#include "platform/input_field.h"

#include "platform/engine.h"
#include "platform/label.h"
#include "platform/text.h"

namespace hasol {
namespace {

std::u32string Printable(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  std::erase_if(characters, IsControlCharacter);
  return characters;
}

}  // namespace

InputField::InputField(Node& node, Label& line, Node& caret, Node& placeholder, int maxCharacters)
    : Pressable(node),
      line(line),
      caret(caret),
      placeholder(placeholder),
      maxCharacters(maxCharacters) {
  Redraw();
}

std::string InputField::Text() const { return EncodeUtf8(Characters()); }

void InputField::SetText(std::string_view text) {
  typed = Printable(text).substr(0, maxCharacters);
  if (!composition.empty()) engine.input.EndComposition();
  composition.clear();
  Redraw();
}

void InputField::Focus() { engine.input.SetFocus(this); }

void InputField::CommitComposition() {
  if (!composition.empty()) SetText(Text());
}

void InputField::OnKey(const InputEvent& event) {
  using enum InputEvent::Kind;
  if (event.kind == Composition) composition = Printable(event.text);
  // The input method's own commit takes the place of its composition.
  if (event.kind == Text) {
    composition.clear();
    typed = (typed + Printable(event.text)).substr(0, maxCharacters);
  }
  // While a syllable is open, backspace belongs to the input method.
  if (event.kind == Backspace && composition.empty() && !typed.empty()) typed.pop_back();
  if (event.kind == Enter) CommitComposition();
  Redraw();
  if (event.kind == Enter && onSubmit) onSubmit();
}

void InputField::Update(float /*dt*/) {
  caret.SetActive(engine.input.Focus() == this && std::fmod(engine.time.realNow, 1) < 0.6);
}

void InputField::Redraw() {
  const std::u32string characters = Characters();
  placeholder.SetActive(characters.empty());
  // A line that is too long shows its end, where the player is typing.
  for (std::u32string_view shown = characters;; shown.remove_prefix(1)) {
    line.SetText(EncodeUtf8(shown));
    if (shown.empty() || line.Layout().fits) break;
  }
  caret.SetPosition({line.Layout().bounds.Right() + caret.size.x - line.node.size.x / 2, 0});
}

}  // namespace hasol
