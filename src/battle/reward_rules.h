// The gold and experience that the stage battle pays.
#pragma once

#include <cstdint>

#include "battle/stage_advance.h"

namespace hasol {

// Gold with the bonus of `coinPer` percent. The battle's two amounts are then spread at random.
std::uint64_t WaveGold(Stage at, float coinPer);
std::uint64_t BossGold(Stage at, float coinPer);
/// The base of the gold that the shop sells.
std::uint64_t ShopGold(Stage furthest, float coinPer);

/// For one battle, with the bonus of `expVal` percent.
int BattleExperience(Stage at, float expVal);

struct ExperienceGain {
  bool levelsUp;
  int experience;  ///< Inside the level that is reached.

  bool operator==(const ExperienceGain&) const = default;
};
/// At most one level is gained; the excess carries over.
ExperienceGain GainExperience(int experience, int needed, int gain);

}  // namespace hasol
