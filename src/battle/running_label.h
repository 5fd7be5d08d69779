// The label above a fighter that adds up the damage he has taken, in the colour of the last hit. It
// exists from the first hit until it is closed.
#pragma once

#include <string_view>

#include "battle/hit_rules.h"
#include "platform/node.h"

namespace hasol {

class Label;

class RunningLabel {
 public:
  RunningLabel(std::string_view templateName, Vec2 position)
      : templateName(templateName), position(position) {}

  /// `battlePanel` is upside down.
  void Open(Node& battlePanel);
  bool IsOpen() const { return static_cast<bool>(label); }
  /// Only while it is open.
  void Show(const BigInt& total, HitKind kind);
  void Close();

 private:
  std::string_view templateName;
  Vec2 position;
  Handle<Node> label;
  Label* textMesh = nullptr;  ///< Below `label`.
};

}  // namespace hasol
