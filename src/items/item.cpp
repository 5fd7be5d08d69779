/*
 * Works out which person an item shows and what its pictures are called. A comparison of persons
 * sends both items through the table of reappearances and compares what comes out. The names of
 * item pictures join a prefix, read from a second table by kind code, with the item's index.
 */
#include "items/item.h"

namespace hasol {
namespace {

/// A later appearance of a person, and the index of his first one.
struct Reappearance {
  Item item;
  int firstIndex;
};

constexpr Reappearance kReappearances[] = {
    {{ItemKind::Hero, 14}, 0},       {{ItemKind::Hero, 42}, 0},        // 유비
    {{ItemKind::Hero, 15}, 1},       {{ItemKind::Hero, 52}, 1},        // 장비
    {{ItemKind::Hero, 16}, 2},       {{ItemKind::Hero, 53}, 2},        // 조운
    {{ItemKind::Hero, 43}, 17},                                        // 강유
    {{ItemKind::Hero, 28}, 18},                                        // 위연
    {{ItemKind::Hero, 44}, 19},                                        // 황충
    {{ItemKind::Hero, 45}, 20},                                        // 마초
    {{ItemKind::Strategist, 10}, 3}, {{ItemKind::Strategist, 18}, 3},  // 제갈량
    {{ItemKind::Strategist, 15}, 6},                                   // 방통
};

Item FirstAppearance(Item item) {
  for (const Reappearance& later : kReappearances) {
    // Each row points straight at the first appearance, so one lookup is enough: Hero 42 becomes
    // Hero 0, and Hero 0, which has no row, comes back unchanged.
    if (later.item == item) return {item.kind, later.firstIndex};
  }
  return item;
}

struct KindAssets {
  std::string_view spritePrefix, kindSprite;
};

// The rows follow the order of ItemKind because KindCode is the row number; a row out of place
// would give one kind the pictures of another.
constexpr std::array<KindAssets, kItemKinds.size()> kKindAssets{{
    {"face/Hero_", "icon/kind_hero"},
    {"face/Magic_", "icon/kind_magic"},
    {"item/weapon_", "icon/kind_weapon"},
    {"item/armor_", "icon/kind_armor"},
    {"item/acc_", "icon/kind_acc"},
}};

}  // namespace

bool IsSamePerson(Item a, Item b) { return FirstAppearance(a) == FirstAppearance(b); }

std::string SpriteOf(Item item) {
  return std::string(kKindAssets.at(KindCode(item.kind)).spritePrefix) + std::to_string(item.index);
}

std::string FrameSpriteOf(Grade grade) {
  return "ui/frame_" + std::to_string(static_cast<int>(grade));
}

std::string_view KindSpriteOf(ItemKind kind) { return kKindAssets.at(KindCode(kind)).kindSprite; }

std::string FigureOf(Item item) {
  // Whatever is not a Hero gets the strategist prefix, so equipment must be kept out before the
  // call, as ItemDetail::ShowFigure does.
  return (item.kind == ItemKind::Hero ? "Hero_" : "Magic_") + std::to_string(item.index);
}

}  // namespace hasol
