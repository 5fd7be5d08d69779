// What a level of equipment costs, and what its detail says about wearing it.
#pragma once

#include <cstdint>
#include <string>

#include "items/item_kind.h"

namespace hasol {

/// The gold for the level after `level`. Only weapons get the saving.
std::uint64_t EquipmentLevelUpCost(Item item, int level, float savingPercent);

/// Empty below the grade 영웅. The battle has a table of its own and does not read these.
std::string WearingEffectText(Item item);

}  // namespace hasol
