// Where the player stands in the campaign, and how a boss kill in advance mode moves him on.
#pragma once

#include "record/player_record.h"

namespace hasol {

/// The last battle of a stage is the boss battle.
inline constexpr int kBattlesPerStage = 10;

struct Stage {
  int story = 1, stage = 1;

  bool operator==(const Stage&) const = default;
};

struct Campaign {
  Stage current, furthest;

  bool operator==(const Campaign&) const = default;
};

/// Counts the stages through all stories, from 1 to 1100; 0 for a story that does not exist.
int OverallStage(Stage at);

/// At the furthest stage the first kill only opens the next stage; the second moves there.
Campaign AfterBossKill(Campaign campaign);

}  // namespace hasol
