/*
 * Turns a stage into the battle it holds: the hit points of the wave, the number and templates of
 * its enemies, and the boss with its size. Hit points come from a table for the opening stages of
 * story 1 and from quadratic curves elsewhere. Everything about the foes goes through one table
 * row per story, which `FoesOf` finds after clamping the story number. No state is kept here; the
 * draws depend on the `Random` passed in.
 */
#include "battle/wave_rules.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "platform/random.h"

namespace hasol {
namespace {

// Indexed by stage - 1, so these nineteen values serve stages 1 to 19 of story 1. Stage 20 is the
// first on the curve: 98876 - 43216 + 3752.9, truncated to 59412.
constexpr std::array kOpeningHitPoints{30,    50,    100,   150,   200,  300,  400,
                                       550,   800,   1500,  2500,  3500, 5000, 9000,
                                       14000, 20000, 28000, 35000, 40000};

/// square · stage² + linear · stage + constant, every step rounded to single precision.
struct HitPointCurve {
  // The first stage the row serves. Rows of one story must stand in ascending order, because the
  // search keeps the last one that fits.
  Stage from;
  float square;
  /// Whole coefficients are multiplied exactly and rounded afterwards; the others are floats.
  double linear;
  float constant;
};

// clang-format off
constexpr HitPointCurve kHitPointCurves[] = {
    {{1, 1},   247.19f, -2160.8f, 3752.9f},
    {{2, 1},   75e3f,   295e3,    2e6f},
    {{3, 1},   5e6f,    2e7,      8e8f},
    {{4, 1},   3e8f,    1e9,      5e10f},
    {{5, 1},   8e9f,    3e10,     3e12f},
    {{6, 1},   3e11f,   7e11,     8e13f},
    {{7, 1},   2e13f,   5e13,     3e15f},
    {{8, 1},   3e15f,   3e15f,    2e17f},
    {{9, 1},   8e16f,   9e17f,    3e19f},
    {{10, 1},  1e18f,   6e18f,    9e20f},
    {{11, 1},  2e20f,   1e21f,    1e23f},
    {{11, 10}, 5e20f,   3e21f,    4.5e23f},
    {{11, 20}, 1e21f,   1e22f,    3e24f},
    {{11, 30}, 1e22f,   1e23f,    9e24f},
};
// clang-format on

constexpr int kTypesPerStory = 5;
constexpr std::array kEnemyColours{'Y', 'G', 'B', 'P', 'R'};

struct StoryFoes {
  // The lowest of five consecutive types. Neighbouring stories can overlap: story 1 draws from 0
  // to 4, story 2 from 2 to 6.
  int firstEnemyType;
  BossStature stature;
  std::initializer_list<int> heroBosses, strategistBosses;
};

// clang-format off
const StoryFoes kStoryFoes[kStoryCount] = {
    {0,  {2,     0.1f},   {0, 1, 26, 46, 27, 50, 11, 58},       {}},
    {2,  {2.25f, 0.2f},   {14, 15, 16, 46, 32, 48, 49},         {4, 16}},
    {4,  {2.5f,  0.32f},  {41, 55, 58, 14, 15, 17, 46},         {12}},
    {6,  {2.75f, 0.42f},  {26, 46, 40, 39, 30, 48, 49, 29},     {13, 16}},
    {8,  {3,     0.535f}, {14, 15, 46, 32, 47, 16, 3, 4},       {3}},
    {10, {3.25f, 0.66f},  {35, 46, 38, 25, 36, 56, 37},         {20, 10, 8}},
    {12, {3.5f,  0.77f},  {42, 52, 18, 19, 8, 53, 46, 48, 29},  {11}},
    {14, {3.75f, 0.9f},   {3, 22, 38, 29, 47, 55, 34},          {0, 17}},
    {15, {4,     0.972f}, {42, 52, 44, 35, 9, 10},              {17, 0}},
    {15, {4.25f, 1.13f},  {12, 13, 43, 23, 53, 28, 30, 45, 31}, {18, 19}},
    {15, {4.5f,  1.35f},  {43, 49, 47, 28, 29, 30, 31, 23},     {18, 19}},
};
// clang-format on

/// A story that does not exist borrows the foes of the nearest one.
const StoryFoes& FoesOf(int story) { return kStoryFoes[std::clamp(story, 1, kStoryCount) - 1]; }

template <class List>
auto Pick(const List& list, Random& random) {
  // The list needs at least one entry; an empty one would ask for a number from 0 to -1.
  return *(list.begin() + random.Int(0, static_cast<int>(list.size()) - 1));
}

}  // namespace

BigInt WaveHitPoints(Stage at) {
  if (at.story == 1 && at.stage >= 1 && at.stage <= std::ssize(kOpeningHitPoints)) {
    return kOpeningHitPoints.at(at.stage - 1);
  }
  const HitPointCurve* curve = nullptr;
  for (const HitPointCurve& each : kHitPointCurves) {
    // A story's first row is taken whatever its stage, and later rows replace it once reached:
    // stage 25 of story 11 ends with the row from stage 20.
    if (each.from.story == at.story && (!curve || each.from.stage <= at.stage)) curve = &each;
  }
  // A story without curves gets 0 hit points.
  if (!curve) return 0;
  const auto stage = static_cast<float>(at.stage);
  const auto linear = static_cast<float>(curve->linear * at.stage);
  return BigInt::Truncated(stage * stage * curve->square + linear + curve->constant);
}

// Story 3 sends 3 enemies; from story 10 on the number stays at 10.
int WaveSize(int story) { return std::clamp(story, 0, kLargestWave); }

std::string DrawEnemyName(int type, Random& random) {
  return "Enemy_" + std::to_string(type) + '_' + Pick(kEnemyColours, random);
}

std::string DrawWaveEnemyName(int story, Random& random) {
  return DrawEnemyName(FoesOf(story).firstEnemyType + random.Int(0, kTypesPerStory - 1), random);
}

Item DrawBoss(int story, Random& random) {
  const StoryFoes& foes = FoesOf(story);
  const auto heroes = static_cast<int>(foes.heroBosses.size());
  const auto strategists = static_cast<int>(foes.strategistBosses.size());
  // One draw over both lists settles the kind, then `Pick` draws within that list. Story 2 has 7
  // heroes and 2 strategists, so 0 to 6 means a hero and 7 or 8 a strategist. Where a story has no
  // strategists the hero branch is always taken, and `Pick` never meets the empty list.
  if (random.Int(0, heroes + strategists - 1) < heroes) {
    return {ItemKind::Hero, Pick(foes.heroBosses, random)};
  }
  return {ItemKind::Strategist, Pick(foes.strategistBosses, random)};
}

BossStature BossStatureOf(int story) { return FoesOf(story).stature; }

}  // namespace hasol
