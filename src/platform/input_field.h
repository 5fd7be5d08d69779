// One line that the player types into. A syllable is shown while it is still being composed, and
// counts as typed.
#pragma once

#include <functional>
#include <string>

#include "platform/input.h"

namespace hasol {

class Label;

class InputField final : public Pressable {
 public:
  /// `line` is a plain, left-aligned label below `node` and `caret` its child; `placeholder` shows
  /// while nothing is typed.
  InputField(Node& node, Label& line, Node& caret, Node& placeholder, int maxCharacters);

  std::string Text() const;
  /// Drops what is being composed; the input method is told to drop it too.
  void SetText(std::string_view text);
  void Focus();

  void OnKey(const InputEvent& event);
  /// Keeps what is being composed as typed; the input method is told to forget it.
  void CommitComposition();
  void Update(float dt) override;

  std::function<void()> onSubmit;

 private:
  std::u32string Characters() const { return (typed + composition).substr(0, maxCharacters); }
  void Redraw();

  Label& line;
  Node& caret;
  Node& placeholder;
  std::size_t maxCharacters;
  std::u32string typed, composition;
};

}  // namespace hasol
