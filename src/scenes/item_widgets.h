// The widgets with which any screen shows an item.
#pragma once

#include <string>
#include <vector>

#include "items/item_cell.h"
#include "platform/geometry.h"

namespace hasol {

struct ItemCellParts {
  bool stars = false;  ///< Along the lower edge.
  bool kind = false;   ///< In the upper left corner.
  float nameSize = 0;  ///< Above 0, the name stands in a line of that size under the box.
};

ItemCell AddItemCell(Node& parent, std::string name, Rect box, ItemCellParts parts = {});

/// Fills the row with six sockets, and returns the stars that sit in them.
std::vector<Node*> AddStarSockets(Node& row);

}  // namespace hasol
