/*
 * Looks up each of the three equipped items in its own table and grants the row's percentages if
 * the row's condition holds for the record. `WearingEffectsOf` splits the equipped numbers,
 * `EffectsOf` finds the row, and `Condition::HoldsFor` compares it with the placed persons or the
 * protagonist's ranks. An item without a row counts the same as one whose condition fails: all
 * zeros.
 */
#include "battle/wearing_effects.h"

#include <algorithm>
#include <span>
#include <vector>

#include "record/player_record.h"

namespace hasol {
namespace {

/// Holds while any one of the persons is placed; without persons, from the given ranks on.
struct Condition {
  // Checked in this order: once heroes are listed, the strategists and both ranks of the same
  // condition are ignored.
  std::vector<int> heroes, strategists;
  int state = 0, transcendence = 0;

  bool HoldsFor(const PlayerRecord& record) const {
    const auto anyPlaced = [](const std::vector<int>& wanted, const Slots& slots) {
      // One match is enough. The wanted numbers are all 0 or more, so a slot holding a negative
      // number for "empty" cannot match.
      return std::ranges::find_first_of(wanted, slots) != wanted.end();
    };
    if (!heroes.empty()) return anyPlaced(heroes, record.heroEquipArr);
    if (!strategists.empty()) return anyPlaced(strategists, record.magicEquipArr);
    // Both ranks must be reached, and one left at 0 asks for nothing: `.state = 4` holds at any
    // transcendence from 0 up.
    return record.playerState >= state && record.playerClassLevel >= transcendence;
  }
};

struct Row {
  int index;
  Condition condition;
  WearingEffects effects;
};

constexpr WearingEffects kMythicWeapon{.attack = 500, .critical = 500};

const Row kWeapons[] = {
    {10, {.heroes = {29}}, {.attack = 200}},
    {11, {.heroes = {2, 16, 53}}, {.attack = 200}},
    {12, {.heroes = {0, 14, 42, 46, 35}}, {.attack = 200}},
    {13, {.heroes = {0, 14, 42}}, {.critical = 300}},
    {14, {.heroes = {46}}, {.critical = 300}},
    {15, {.heroes = {20, 45}}, {.critical = 300}},
    {16, {.heroes = {19, 44, 48}}, {.critical = 300}},
    {17, {.state = 4}, kMythicWeapon},
    {18, {.heroes = {1, 15, 52}}, kMythicWeapon},
    {19, {.heroes = {58}}, kMythicWeapon},
    {20, {.heroes = {2, 16, 53}}, kMythicWeapon},
    {21, {.heroes = {54}}, kMythicWeapon},
    {22, {.heroes = {57}}, kMythicWeapon},
    {23, {.heroes = {56}}, kMythicWeapon},
    {24, {.heroes = {55}}, kMythicWeapon},
};

const Row kArmors[] = {
    {6, {.heroes = {26}}, {.health = 200}},
    {7, {.strategists = {20}}, {.health = 200}},
    {8, {.strategists = {11, 12}}, {.health = 200}},
    {9, {.heroes = {47, 49}}, {.health = 200}},
    {10, {.heroes = {20, 45}}, {.health = 300}},
    {11, {.heroes = {51, 57}}, {.health = 300}},
    {12, {.heroes = {55, 56}}, {.health = 300}},
    {13, {.state = 4}, {.health = 500}},
    {14, {.heroes = {58, 57}}, {.health = 500}},
    {15, {.strategists = {10, 18}}, {.health = 500}},
};

const Row kAccessories[] = {
    {6, {.transcendence = 3}, {.gold = 200}},
    {7, {.heroes = {23, 46}}, {.gold = 300}},
    {8, {.strategists = {3, 10, 18}}, {.gold = 500}},
    {9, {.state = 4}, {.gold = 500}},
    {10, {.heroes = {58}}, {.gold = 500}},
};

WearingEffects EffectsOf(std::span<const Row> rows, int index, const PlayerRecord& record) {
  const auto row = std::ranges::find(rows, index, &Row::index);
  // The test for the end must come first, since an index without a row, such as weapon 9, leaves
  // nothing to dereference.
  return row != rows.end() && row->condition.HoldsFor(record) ? row->effects : WearingEffects{};
}

}  // namespace

WearingEffects WearingEffectsOf(const PlayerRecord& record) {
  // Relies on the record keeping exactly three numbers in the order weapon, armor, accessory.
  const auto [weapon, armor, accessory] = record.currentWeaponNum;
  WearingEffects effects = EffectsOf(kWeapons, weapon, record);
  // From here on single fields are copied, because assigning the whole result would wipe the
  // weapon's attack and critical. Weapon 12 with hero 14 placed and armor 6 with hero 26 placed
  // give 200 attack and 200 health together.
  effects.health = EffectsOf(kArmors, armor, record).health;
  effects.gold = EffectsOf(kAccessories, accessory, record).gold;
  return effects;
}

}  // namespace hasol
