// The two bonuses that a weapon, an armor or an accessory gives while it is worn.
#pragma once

#include "items/item_kind.h"

namespace hasol {

/// Speeds are amounts, everything else is in percent. The fields of the other kinds stay 0.
struct EquipmentBonus {
  float atkVal = 0, criAtkVal = 0;         ///< A weapon's.
  float atkSpeedVal = 0, hpVal = 0;        ///< An armor's.
  float moveSpeedVal = 0, goldPerVal = 0;  ///< An accessory's.
};

/// An item that is not owned is worked out as if it had level 1 and one star.
EquipmentBonus EquipmentBonusOf(Item item, int level, int stars, int duelClass);

}  // namespace hasol
