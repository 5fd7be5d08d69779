/*
 * Draws the world and the canvas through the same `Placement`, which carries transform, tint and
 * sorting order from parent to child. The world is gathered into a flat list and sorted before
 * anything is drawn; the canvas is drawn during the walk, so that a parent's clip can be set
 * around its children.
 */
#include "platform/render.h"

#include <algorithm>

namespace hasol {
namespace {

/// Pixels by which a node's children may reach beyond its box and still be drawn at a list's edge.
constexpr float kOverhang = 32;

struct Placement {
  const Node* node = nullptr;
  Transform toScreen;
  Color tint;
  int order = 0;

  // A child without a sorting order of its own takes its parent's.
  Placement Of(const Node& child) const {
    return {&child, toScreen * child.ToParent(), tint * child.tint,
            child.sortingOrder.value_or(order)};
  }
  void Draw(Painter& painter) const {
    for (const auto& component : node->Components()) component->Draw(painter, toScreen, tint);
  }
};

void Collect(const Placement& here, std::vector<Placement>& placements) {
  if (!here.node->Components().empty()) placements.push_back(here);
  for (const auto& child : here.node->Children()) {
    if (child->IsActive()) Collect(here.Of(*child), placements);
  }
}

void DrawBranch(Painter& painter, const Placement& here, Rect clip) {
  const Node& node = *here.node;
  const Rect box = here.toScreen.Bounds(node.size);
  // A node without a box is never passed over for its place, since its children may still be in
  // view. Zero alpha drops the whole branch.
  if (here.tint.a <= 0 || (!box.Empty() && box.Inset(-kOverhang).Overlap(clip).Empty())) return;

  here.Draw(painter);
  const Rect inner = node.clipsChildren ? clip.Overlap(box) : clip;
  if (inner.Empty()) return;
  if (node.clipsChildren) painter.SetClip(inner);
  for (const auto& child : node.Children()) {
    if (child->IsActive()) DrawBranch(painter, here.Of(*child), inner);
  }
  // Gives the siblings drawn next the clip that held before this node.
  if (node.clipsChildren) painter.SetClip(clip);
}

}  // namespace

void DrawWorld(Painter& painter, const Node& world, Vec2 camera) {
  std::vector<Placement> placements;
  Collect(Placement{.toScreen = kWorldToScreen * Transform{.origin = camera * -1}}.Of(world),
          placements);
  // The sort must be stable, or nodes of equal order could lose their tree order.
  std::ranges::stable_sort(placements, {}, &Placement::order);
  for (const Placement& placement : placements) placement.Draw(painter);
}

void DrawCanvas(Painter& painter, const Node& canvas) {
  DrawBranch(painter, Placement{.toScreen = kWorldToScreen}.Of(canvas), kScreen);
}

}  // namespace hasol
