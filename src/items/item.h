// What follows from an item's kind and index alone: its grade, the person it shows and the names of
// its pictures. What a player has of it is in the record.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "items/item_kind.h"
#include "platform/color.h"
#include "record/player_record.h"

namespace hasol {

inline constexpr std::array kItemKinds{ItemKind::Hero, ItemKind::Strategist, ItemKind::Weapon,
                                       ItemKind::Armor, ItemKind::Accessory};
inline constexpr std::array kEquipmentKinds{ItemKind::Weapon, ItemKind::Armor, ItemKind::Accessory};

inline constexpr int kMaxStars = 6;
inline constexpr int kMaxEquipmentLevel = 99;

constexpr std::size_t KindCode(ItemKind kind) { return static_cast<std::size_t>(kind); }
constexpr bool IsEquipment(ItemKind kind) { return kind >= ItemKind::Weapon; }
/// Where equipment of the kind is worn: 0 weapon, 1 armor, 2 accessory.
constexpr int EquipmentSlot(ItemKind kind) {
  return static_cast<int>(kind) - static_cast<int>(ItemKind::Weapon);
}
constexpr ItemKind KindOfSlot(int slot) { return kEquipmentKinds.at(slot); }

/// The pieces that the next star costs.
constexpr int ClassUpCost(int stars) { return 2 * stars; }

// Grades.

enum class Grade { Common, Advanced, Rare, Heroic, Legendary, Mythic };

inline constexpr int kGradeCount = 6;

struct GradeLook {
  std::string_view name;
  std::string_view hex;
  Color color;
};

inline constexpr std::array<GradeLook, kGradeCount> kGradeLooks{{
    {"일반", "C1C1C1", Rgb(0xC1C1C1)},
    {"고급", "00C81E", Rgb(0x00C81E)},
    {"희귀", "1C95FF", Rgb(0x1C95FF)},
    {"영웅", "FF1C4C", Rgb(0xFF1C4C)},
    {"전설", "FF1CED", Rgb(0xFF1CED)},
    {"신화", "FFBE1C", Rgb(0xFFBE1C)},
}};

constexpr const GradeLook& LookOf(Grade grade) { return kGradeLooks.at(static_cast<int>(grade)); }

/// By kind: the first index of every grade, and last the number of items.
inline constexpr std::array<std::array<int, kGradeCount + 1>, kItemKinds.size()> kGradeStarts{{
    {0, 5, 14, 28, 42, 52, kHeroCount},
    {0, 3, 6, 10, 15, 18, kMagicCount},
    {0, 3, 6, 10, 13, 17, kWeaponCount},
    {0, 1, 3, 6, 10, 13, kArmorCount},
    {0, 2, 4, 6, 7, 8, kAccCount},
}};

/// Both ends are included.
struct IndexRange {
  int first, last;

  bool operator==(const IndexRange&) const = default;
};

constexpr int ItemCount(ItemKind kind) { return kGradeStarts.at(KindCode(kind)).back(); }

constexpr IndexRange GradeRange(ItemKind kind, Grade grade) {
  const auto& starts = kGradeStarts.at(KindCode(kind));
  const auto at = static_cast<std::size_t>(grade);
  return {starts.at(at), starts.at(at + 1) - 1};
}

constexpr Grade GradeOf(Item item) {
  const auto& starts = kGradeStarts.at(KindCode(item.kind));
  int grade = 0;
  while (grade + 1 < kGradeCount && item.index >= starts[grade + 1]) ++grade;
  return static_cast<Grade>(grade);
}

/// One person stands at several indices, one for each grade. True for the item itself too.
bool IsSamePerson(Item a, Item b);

// Assets.

/// The face of a hero or strategist, the picture of a piece of equipment.
std::string SpriteOf(Item item);
std::string FrameSpriteOf(Grade grade);
/// The small picture that stands for a whole kind.
std::string_view KindSpriteOf(ItemKind kind);
/// The puppet and template of a hero or strategist.
std::string FigureOf(Item item);

}  // namespace hasol
