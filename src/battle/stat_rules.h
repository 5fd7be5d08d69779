// Works out the protagonist's combat values from all that the player owns. The sources are applied
// in steps: the percentages of one step add up, and successive steps multiply.
#pragma once

#include <array>

#include "battle/player_stats.h"
#include "battle/wearing_effects.h"
#include "items/companion_bonus.h"
#include "items/equipment_bonus.h"
#include "platform/shared_tables.h"
#include "record/player_record.h"

namespace hasol {

/// The maximum of the fever gauge without a treasure.
inline constexpr float kBaseFeverGauge = 10;

struct RunningBuffs {
  bool attack = false, moveSpeed = false, gold = false;
};

/// What the collection and the buffs contribute. An empty slot is all zeros.
struct StatSources {
  std::array<float, kTreasureCount> treasures{};
  std::array<HeroBonus, kSlotCount> heroes{};
  std::array<StrategistBonus, kSlotCount> strategists{};
  EquipmentBonus weapon, armor, accessory;
  WearingEffects wearing;
  RunningBuffs buffs;
};

struct RebuiltStats {
  PlayerStats stats;
  StatBreakdown breakdown;
  float feverGauge = 0;  ///< The gauge's maximum.
};

/// The record gives the ranks, and the levels of upgrades, skills and collections.
RebuiltStats RebuildStats(const PlayerRecord& record, const StatSources& sources);

}  // namespace hasol
