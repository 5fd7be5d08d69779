#include "service/world/house_rivals.h"

#include <fmt/core.h>

#include <array>

namespace hasol {
namespace {

/// The middle rival of a class: a little weaker than a player who has just been promoted to it.
struct ClassStrength {
  int lowestScore;
  int level;
  int promotionState;
  double health;
  double attack;
  int criticalPercent;
  /// Critical attack over attack.
  int criticalFactor;
  int superCriticalPercent;
  /// Of attacking and of walking.
  double speed;
  /// Of his heroes and strategists.
  int grade;
};

// clang-format off
constexpr std::array<ClassStrength, kDuelClasses> kStrengths{{
  //score level state health  attack crit% factor super% speed grade
    {   0,    8,   1,    180,     60,    3,     5,    0,  1.0,   0},
    { 100,   25,   1,    600,    600,    8,    15,    0,  1.2,   0},
    { 200,   40,   1,   1000,   3000,   12,    30,    0,  1.4,   1},
    { 300,   55,   2,    8e3,    4e4,   16,    60,    2,  1.8,   1},
    { 500,   70,   2,  2.4e4,    3e5,   22,   100,    4,  2.2,   2},
    { 700,   85,   2,    5e4,    2e6,   28,   150,    6,  2.6,   2},
    {1000,  105,   3,    5e5,    3e7,   34,   250,   10,  3.2,   3},
    {1200,  125,   3,  1.2e6,    2e8,   40,   400,   15,  3.8,   3},
    {1400,  155,   4,    1e7,    4e9,   45,   600,   20,  4.6,   4},
    {1600,  180,   4,  2.5e7,   3e10,   50,   900,   30,  5.4,   4},
    {1800,  210,   4,    5e7,   2e11,   50,  1300,   40,  6.2,   5},
    {2000,  250,   4,    1e8,   2e12,   50,  1800,   50,  7.0,   5},
}};
// clang-format on

/// Health and attack of a class's three rivals against those of the table.
constexpr std::array<double, kRivalsPerClass> kScales{0.75, 1, 1.25};
constexpr int kScoreStep = 25;
constexpr int kLevelStep = 2;

/// The first index of each grade. Within a grade no person appears twice.
constexpr std::array kFirstHero{0, 5, 14, 28, 42, 52};
constexpr std::array kFirstStrategist{0, 3, 6, 10, 15, 18};

std::string RivalName(int index) { return fmt::format("연습 상대 {}호", index); }

std::string BattleInfo(const ClassStrength& strength, double scale) {
  const double attack = strength.attack * scale;
  const double critical = attack * strength.criticalFactor;
  return fmt::format("{0:.0f},{1:.15G},{2},{3:.15G},{4},{5:.15G},{6},{6}", strength.health * scale,
                     attack, strength.criticalPercent, critical, strength.superCriticalPercent,
                     2 * critical, strength.speed);
}

/// The first `placed` of three slots, filled from `first` on, starting at its `turn`th.
std::string Slots(int first, int turn, int placed) {
  const auto slot = [&](int i) { return i < placed ? first + (turn + i) % 3 : -1; };
  return fmt::format("{},{},{}", slot(0), slot(1), slot(2));
}

void AddRival(Tree& tree, int duelClass, int rank) {
  const ClassStrength& strength = kStrengths[duelClass - 1];
  const int index = kHouseRivals - (duelClass - 1) * kRivalsPerClass - rank;
  const int score = strength.lowestScore + (rank + 1) * kScoreStep;
  const DbValue name(RivalName(index));
  tree.Set(
      {"PvpUsers", std::to_string(index)},
      DbValue::Branch({
          {"10_userName", name},
          {"11_pvpScore", DbValue(std::to_string(score))},
          {"12_level", DbValue(std::to_string(strength.level + (rank - 1) * kLevelStep))},
          {"13_player_state", DbValue(std::to_string(strength.promotionState))},
          {"14_battle_info", DbValue(BattleInfo(strength, kScales[rank]))},
          {"15_equip_hero", DbValue(Slots(kFirstHero[strength.grade], rank, duelClass))},
          {"16_equip_magic", DbValue(Slots(kFirstStrategist[strength.grade], rank, duelClass - 1))},
      }));
  tree.Set({"PvpClass", std::to_string(duelClass), fmt::format("rival{:02}", index)},
           DbValue::Branch({
               {"userIndex", DbValue(std::int64_t{index})},
               {"userName", name},
               {"pvpScore", DbValue(std::int64_t{score})},
           }));
}

}  // namespace

void AddHouseRivals(Tree& tree) {
  for (int duelClass = 1; duelClass <= kDuelClasses; ++duelClass) {
    for (int rank = 0; rank < kRivalsPerClass; ++rank) AddRival(tree, duelClass, rank);
  }
}

bool IsHouseRivalName(std::string_view name) {
  for (int index = 1; index <= kHouseRivals; ++index) {
    if (name == RivalName(index)) return true;
  }
  return false;
}

}  // namespace hasol
