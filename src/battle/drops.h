// The small chance that a defeated wave leaves a hero, a strategist or a piece of equipment behind.
#pragma once

#include <optional>
#include <string>

#include "items/item_kind.h"

namespace hasol {

class Random;

/// What the treasures add to the chance, in percent.
struct DropBonuses {
  float hero = 0, strategist = 0, equipment = 0, all = 0;
};

/// In percent, before the treasures. An event doubles it.
float BaseDropChance(int stage, bool isEvent);

/// The story decides which kinds can drop, and of which grade.
std::optional<Item> RollDrop(Random& random, int story, float baseChance,
                             const DropBonuses& bonuses);

/// Empty above the grade 영웅.
std::string DropMessage(Item item);

}  // namespace hasol
