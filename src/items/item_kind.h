// The five kinds of item that a player collects, and the name of one item: its kind and its index.
#pragma once

namespace hasol {

enum class ItemKind { Hero, Strategist, Weapon, Armor, Accessory };

struct Item {
  ItemKind kind;
  int index;

  bool operator==(const Item&) const = default;
};

}  // namespace hasol
