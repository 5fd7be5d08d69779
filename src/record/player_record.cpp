/*
 * Reaches the record's parallel arrays by item kind, and derives the experience curve and the
 * story names from constant tables. The span getters hand out views of the record's own arrays, so
 * a write through one changes the record, and the span must not outlive it. LevelOf and StarsOf
 * read a single value and throw on an index outside the array.
 */
#include "record/player_record.h"

#include <algorithm>
#include <limits>

namespace hasol {
namespace {

/// Up to `lastLevel`, level L takes (slope * L + offset) * factor.
struct ExperienceSegment {
  int lastLevel;
  std::int64_t slope, offset, factor;
};

// Rows must ascend by lastLevel, as the first row that reaches the level is used. Level 10 takes
// (10 * 10 + 40) * 5 = 700; level 11 moves to the next row and takes (30 * 11 - 175) * 5 = 775.
constexpr ExperienceSegment kExperienceCurve[] = {
    {10, 10, 40, 5},
    {20, 30, -175, 5},
    {30, 60, -950, 5},
    {40, 100, -2'580, 5},
    {50, 160, -5'780, 5},
    {60, 230, -10'630, 10},
    {70, 310, -17'460, 10},
    {80, 410, -27'210, 10},
    {90, 550, -42'200, 10},
    {100, 720, -62'620, 10},
    {110, 910, -88'410, 20},
    {150, 1'150, -123'450, 20},
    {200, 5'000, -700'000, 20},
    {210, 20'000, -3'700'000, 20},
    {220, 50'000, -10'000'000, 20},
    {230, 1'000'000, -219'000'000, 20},
    {240, 2'500'000, -560'000'000, 20},
    {250, 5'000'000, -1'150'000'000, 20},
    {259, 10'000'000, -2'485'000'000, 20},
};

constexpr std::string_view kStoryNames[kStoryCount] = {
    "반동탁 연합군", "서주 방어전", "여포 토벌전", "5관문 돌파", "삼고 초려",  "적벽 대전",
    "형주 함락전",   "군신 포위망", "이릉 대전",   "출사표",     "오장원 진군"};

// The kind's number is the index, so callers must list their spans in the order of ItemKind.
std::span<int> Pick(ItemKind kind, const std::array<std::span<int>, 5>& byKind) {
  return byKind.at(static_cast<std::size_t>(kind));
}

}  // namespace

std::span<int> PlayerRecord::LevelsOf(ItemKind kind) {
  return Pick(kind, {heroLv, magicHeroLv, weaponLevel, armorLevel, accLevel});
}

std::span<int> PlayerRecord::PiecesOf(ItemKind kind) {
  return Pick(kind, {heroPiece, magicHeroPiece, weaponPiece, armorPiece, accPiece});
}

std::span<int> PlayerRecord::ClassLevelsOf(ItemKind kind) {
  return Pick(kind, {{{}, {}, weaponClassLevel, armorClassLevel, accClassLevel}});
}

int PlayerRecord::LevelOf(Item item) const {
  switch (item.kind) {
    case ItemKind::Weapon:
      return weaponLevel.at(item.index);
    case ItemKind::Armor:
      return armorLevel.at(item.index);
    case ItemKind::Accessory:
      return accLevel.at(item.index);
    default:
      return StarsOf(item);
  }
}

int PlayerRecord::StarsOf(Item item) const {
  switch (item.kind) {
    case ItemKind::Hero:
      return heroLv.at(item.index);
    case ItemKind::Strategist:
      return magicHeroLv.at(item.index);
    case ItemKind::Weapon:
      return weaponClassLevel.at(item.index);
    case ItemKind::Armor:
      return armorClassLevel.at(item.index);
    default:
      return accClassLevel.at(item.index);
  }
}

int RequiredExperience(int level) {
  using Limits = std::numeric_limits<int>;
  for (const auto& [lastLevel, slope, offset, factor] : kExperienceCurve) {
    if (level > lastLevel) continue;
    // The arithmetic needs 64 bits: at level 259, slope * level is 2,590,000,000, beyond a 32-bit
    // int, though the result, 2,100,000,000, fits. The lower bound matters just for hugely
    // negative levels.
    return static_cast<int>(
        std::max<std::int64_t>((slope * level + offset) * factor, Limits::min()));
  }
  return Limits::max();
}

std::string_view StoryName(int story) {
  // Stories count from 1 and the array from 0, so story 11 reads element 10.
  return story >= 1 && story <= kStoryCount ? kStoryNames[story - 1] : "";
}

}  // namespace hasol
