// Works out the protagonist's combat values from all that the player owns. The sources are applied
// in steps: the percentages of one step add up, and successive steps multiply.
#pragma once

#include "battle/player_stats.h"

namespace hasol {

struct PlayerRecord;

inline constexpr float kMaxMoveSpeed = 9;
inline constexpr float kMaxAttackSpeed = 12;

struct RunningBuffs {
  bool attack = false, moveSpeed = false, gold = false;
};

struct RebuiltStats {
  PlayerStats stats;
  StatBreakdown breakdown;
  float feverGauge = 0;  ///< The gauge's maximum.
};

RebuiltStats RebuildStats(const PlayerRecord& record, RunningBuffs buffs);

}  // namespace hasol
