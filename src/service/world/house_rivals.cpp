#include "service/world/house_rivals.h"

#include <fmt/core.h>

#include <array>

#include "platform/nickname.h"

namespace hasol {
namespace {

/// The middle rival of a class: a little weaker than a player who reaches it with his three free
/// duels a day and no packs. That player is in class 2 after a week, in class 5 after a month and
/// in class 12 after four; one who buys duels outruns his strength and starts to lose. Merit is
/// scarce, so health grows slowly, and it decides most of the early duels at the time limit.
struct ClassStrength {
  int lowestScore;
  /// Up to the next class. The rivals are spread over it, because a higher score is worth more.
  int scoreSpan;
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
  //score  span level state health  attack crit% factor super% speed grade
    {   0,  100,    8,   1,    180,     60,    3,     5,    0,  1.0,   0},
    { 100,  100,   40,   1,  1.5e3,    4e3,   15,    20,    0,  1.6,   1},
    { 200,  100,   60,   1,    3e3,    2e4,   20,    50,    0,  1.8,   1},
    { 300,  200,   80,   2,  1.6e4,    1e5,   26,    90,    0,  2.2,   2},
    { 500,  200,  105,   2,    8e4,    6e6,   45,   220,    0,  2.8,   2},
    { 700,  300,  120,   2,  1.4e5,    8e7,   55,   450,    0,  3.2,   2},
    {1000,  200,  135,   2,    3e5,    5e8,   60,   900,    0,  3.8,   3},
    {1200,  200,  145,   2,    5e5,  1.5e9,   60,  1300,    2,  4.2,   3},
    {1400,  200,  155,   3,    8e5,    3e9,   60,  1800,    4,  4.6,   3},
    {1600,  200,  165,   3,  1.6e6,    8e9,   65,  2400,    6,  5.0,   4},
    {1800,  200,  180,   3,    8e6,   6e10,   65,  3000,   10,  5.4,   4},
    {2000,  200,  200,   4,    4e7,   3e11,   65,  4000,   15,  6.0,   5},
}};
// clang-format on

/// Health and attack of a class's three rivals against those of the table.
constexpr std::array<double, kRivalsPerClass> kScales{0.75, 1, 1.25};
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
  const int score = strength.lowestScore + strength.scoreSpan * (rank + 1) / (kRivalsPerClass + 1);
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
  const std::string look = NicknameLook(name);
  for (int index = 1; index <= kHouseRivals; ++index) {
    if (name == RivalName(index) || look == NicknameLook(RivalName(index))) return true;
  }
  return false;
}

}  // namespace hasol
