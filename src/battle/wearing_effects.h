// The large extra percentage that equipment of the grade 영웅 and above gives while a certain
// person is placed, or once the protagonist has risen far enough.
#pragma once

namespace hasol {

struct PlayerRecord;

struct WearingEffects {
  float attack = 0, critical = 0;  ///< The weapon's.
  float health = 0;                ///< The armor's.
  float gold = 0;                  ///< The accessory's.
};

/// Of the three equipped items; 0 where the condition does not hold.
WearingEffects WearingEffectsOf(const PlayerRecord& record);

}  // namespace hasol
