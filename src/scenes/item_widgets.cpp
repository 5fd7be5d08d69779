/*
 * Builds the item cell, with its optional badge, stars and name, and the star row that the detail
 * panel uses too. The nodes belong to the parent; the cell returned only points at them, and the
 * members of parts not asked for keep their defaults.
 */
#include "scenes/item_widgets.h"

#include "scenes/kit.h"

namespace hasol {
namespace {

/// Pixels by which a name may reach beyond either side of its cell.
constexpr float kNameOverhang = 10;

}  // namespace

ItemCell AddItemCell(Node& parent, std::string name, Rect box, ItemCellParts parts) {
  ItemCell cell;
  Node& node = parent.AddChild(std::move(name), box);
  cell.node = &node;
  cell.frame = &node.Add<Image>(FrameSpriteOf(Grade::Common));
  cell.face = &node.AddChild("FaceImage", Rect{0, 0, box.w, box.h}.Inset(6)).Add<Image>();
  cell.face->keepsAspect = true;
  if (parts.kind) {
    // A third of the width within limits: a cell of 60 gets 26, one of 100 gets 33, one of 200
    // gets 48.
    const float side = std::clamp(box.w * 0.33f, 26.0f, 48.0f);
    Node& badge = node.AddChild("kind", {-4, -4, side, side});
    badge.Add<Image>("ui/circle", kInk);
    cell.kindIcon = &AddPicture(badge, "icon", BoxOf(badge).Inset(3), "");
  }
  if (parts.stars) {
    const float height = box.w * 0.18f;
    cell.gradePanel = &node.AddChild("gradePanel", {5, box.h - height - 4, box.w - 10, height});
    cell.stars = AddStarSockets(*cell.gradePanel);
    cell.SetStars(0);
  }
  if (parts.nameSize > 0) {
    const Rect line{-kNameOverhang, box.h, box.w + 2 * kNameOverhang, parts.nameSize * 1.5f};
    cell.name = &AddText(node, "NameText", line, "", Outlined(parts.nameSize));
  }
  return cell;
}

std::vector<Node*> AddStarSockets(Node& row) {
  const float side = row.size.y;
  // The last star ends flush with the row's right edge.
  const float step = (row.size.x - side) / (kMaxStars - 1);
  const auto add = [&](const std::string& name, std::string_view sprite) {
    std::vector<Node*> added;
    for (int i = 0; i < kMaxStars; ++i) {
      added.push_back(&row.AddChild(name + std::to_string(i + 1), {step * i, 0, side, side}));
      added.back()->Add<Image>(sprite);
    }
    return added;
  };
  // Sockets go in first, so that a hidden star uncovers its socket. Only the stars are returned.
  add("Socket", "ui/star_off");
  return add("Star", "ui/star");
}

}  // namespace hasol
