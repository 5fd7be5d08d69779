/*
 * Reads from the node tree what is in view. ForEachShown walks the shown nodes, parents before
 * children, and the other functions collect labels, buttons or names on the way. A rectangle is
 * first cut to the clipping ancestors and the screen, then InView tests its centre for a cover.
 */
#include "platform/inspect.h"

#include "platform/engine.h"
#include "platform/label.h"

namespace hasol {
namespace {

template <class Visit>
void ForEachShown(Node& node, const Visit& visit) {
  // Stops the whole branch, so the children of a fully transparent node are left out as well.
  if (!node.IsShown() || node.tint.a <= 0) return;
  visit(node);
  for (const auto& child : node.Children()) ForEachShown(*child, visit);
}

Rect CutToView(Rect rect, const Node& node) {
  // Starts at the parent: a node's own clipping does not cut its own box.
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    if (above->clipsChildren) rect = rect.Overlap(above->ScreenRect());
  }
  return rect.Overlap(kScreen);
}

// Only the centre decides, so a button covered at one edge still counts as in view.
bool InView(const Node& node, Rect rect) { return !rect.Empty() && !CoverOf(node, rect.Centre()); }

std::string Caption(Node& button) {
  std::string caption;
  ForEachShown(button, [&](Node& node) {
    const Label* label = node.Get<Label>();
    if (!label || label->Text().empty()) return;
    caption += (caption.empty() ? "" : " ") + label->PlainText();
  });
  return caption;
}

}  // namespace

Rect VisibleRect(const Node& node) { return CutToView(node.ScreenRect(), node); }

Node* CoverOf(const Node& node, Vec2 screen) {
  Node* blocker = node.engine.input.BlockerAt(screen);
  return blocker && blocker->ComesAfter(node) ? blocker : nullptr;
}

ScreenContents InspectScreen(Engine& engine) {
  ScreenContents contents;
  ForEachShown(engine.Canvas(), [&](Node& node) {
    if (auto* label = node.Get<Label>(); label && !label->Text().empty()) {
      const Rect rect = CutToView(label->ScreenBounds(), node);
      if (InView(node, rect)) contents.labels.push_back({label, label->PlainText(), rect});
    }
    if (auto* button = node.Get<Pressable>()) {
      const Rect rect = VisibleRect(node);
      if (InView(node, rect)) contents.buttons.push_back({button, Caption(node), rect});
    }
  });
  return contents;
}

std::vector<Node*> FindShown(Engine& engine, std::string_view name) {
  // The slash in front keeps "tab" from matching a node called "big_tab".
  const std::string ending = '/' + std::string(name);
  std::vector<Node*> found;
  ForEachShown(engine.Canvas(), [&](Node& node) {
    // The test of the last name spares other nodes the building of a path.
    if (name.ends_with(node.name) && ('/' + node.Path()).ends_with(ending)) found.push_back(&node);
  });
  return found;
}

}  // namespace hasol
