/*
 * Turns a level, and for the archers also a gate, into the figures of the gate-breaking battle.
 * The lookups by level go through one bounds-checked accessor into a constant table, and what
 * grows from gate to gate is computed on each call, so nothing has to be reset between battles.
 */
#include "battle/castle_rules.h"

#include <algorithm>
#include <array>

#include "record/player_record.h"

namespace hasol {
namespace {

struct CastleLevel {
  std::string_view title;
  // A float, because the highest rows go beyond what 64 bits can count.
  float hitPoints;
  int enemyType;
  /// An arrow's damage is the base and one step for each gate so far.
  std::uint64_t damageStep, damageBase;
  // Multiplies the whole damage of the gate, not only its base.
  std::uint64_t criticalFactor;
  float attackSpeed;
  float criticalPercent;
};

// clang-format off
constexpr std::array<CastleLevel, kCastleCount> kLevels{{
  // title            points type     step     base  factor  speed  crit%
  {"첫번째 관문",     1e3f,    1,       5,       5,      2,  1.0f,   5},
  {"두번째 관문",     1e5f,    1,      25,      25,     10,  1.2f,  10},
  {"세번째 관문",     1e7f,    1,     100,     100,     20,  1.4f,  15},
  {"네번째 관문",     1e9f,   10,     200,     200,     30,  1.5f,  20},
  {"다섯번째 관문",   1e11f,  10,     500,     500,     50,  1.6f,  25},
  {"여섯번째 관문",   1e13f,  10,     750,     750,    100,  1.7f,  30},
  {"일곱번째 관문",   1e15f,  19,   2'000,   2'500,    200,  1.9f,  40},
  {"여덟번째 관문",   1e17f,  19,  10'000,  10'000,  1'000,  1.9f,  40},
  {"아홉번째 관문",   1e19f,  19,  25'000,  25'000,  3'000,  1.95f, 45},
  {"열번째 관문",     1e21f,  19,  50'000,  50'000,  5'000,  2.0f,  50},
  {"열한번째 관문",   1e24f,  19, 100'000, 100'000, 10'000,  2.2f,  60},
}};
// clang-format on

constexpr int kMeritPerLevel = 2;

// Level 1 is row 0. Level 0 becomes a huge index and throws like level 12.
const CastleLevel& LevelNumbered(int level) { return kLevels.at(level - 1); }

}  // namespace

std::string_view CastleTitle(int level) { return LevelNumbered(level).title; }

// Level 11 gets look 10, so no eleventh sprite is asked for.
int GateLook(int level) { return std::min(level, kGateLooks); }

BigInt GateHitPoints(int level) { return BigInt::Truncated(LevelNumbered(level).hitPoints); }

int MeritPerGate(int level) { return kMeritPerLevel * level; }

Garrison GarrisonOf(int level, int gate) {
  const CastleLevel& row = LevelNumbered(level);
  // Level 7, gate 3: 2,000 * 3 + 2,500 = 8,500, and a critical hit does 200 times that, 1,700,000.
  const std::uint64_t damage = row.damageStep * static_cast<std::uint64_t>(gate) + row.damageBase;
  // Gate 1 has one archer and gate 10 has ten; from there only the damage goes on rising.
  return {.archers = std::min(gate, kArcherStands),
          .enemyType = row.enemyType,
          .archerAtk = damage,
          .archerCriAtk = damage * row.criticalFactor,
          .archerAtkSpeed = row.attackSpeed,
          .archerCriPer = row.criticalPercent};
}

}  // namespace hasol
