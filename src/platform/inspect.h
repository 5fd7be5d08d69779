// What a player can see and press on the canvas, for the tools and tests that play the game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/node.h"

namespace hasol {

class Label;
class Pressable;

struct ScreenContents {
  struct SeenLabel {
    Label* label;
    std::string text;  ///< Without tags.
    Rect rect;         ///< Around the glyphs, cut to its list.
  };
  struct SeenButton {
    Pressable* button;
    std::string text;  ///< Its labels', joined by blanks.
    Rect rect;
  };

  std::vector<SeenLabel> labels;
  std::vector<SeenButton> buttons;
};

/// Leaves out whatever has its centre under a node that blocks the pointer.
ScreenContents InspectScreen(Engine& engine);

/// The shown nodes of the canvas whose path ends in `name`, in whole names: "tab" or "row_3/tab".
std::vector<Node*> FindShown(Engine& engine, std::string_view name);

/// The part of the node's box that its lists and the screen leave in view.
Rect VisibleRect(const Node& node);

/// The blocking node that is drawn over `node` at that pixel, if there is one.
Node* CoverOf(const Node& node, Vec2 screen);

}  // namespace hasol
