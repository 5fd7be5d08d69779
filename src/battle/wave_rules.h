// What a stage's battles are made of: the enemies, their hit points, and the boss.
#pragma once

#include <string>

#include "battle/stage_advance.h"
#include "items/item_kind.h"
#include "platform/big_int.h"

namespace hasol {

class Random;

inline constexpr int kLargestWave = 10;
inline constexpr int kBossHitPointFactor = 10;

/// The one pool that a whole wave shares.
BigInt WaveHitPoints(Stage at);

int WaveSize(int story);
/// The template of an enemy of that type, in a random colour.
std::string DrawEnemyName(int type, Random& random);
/// The template of one enemy of the story's waves.
std::string DrawWaveEnemyName(int story, Random& random);

/// A hero or a strategist of the story; every entry of its two lists is equally likely.
Item DrawBoss(int story, Random& random);

/// Bosses grow with the story, and are lifted so that their feet stay on the ground.
struct BossStature {
  float scale, height;
};
BossStature BossStatureOf(int story);

}  // namespace hasol
