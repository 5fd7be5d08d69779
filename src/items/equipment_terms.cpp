/*
 * Prices the next level of a piece of equipment and words the line about wearing it. The price
 * comes from a row picked by the item's grade, the text from a row found by the item itself. Both
 * tables are constant and nothing is stored, so equal arguments give equal answers.
 */
#include "items/equipment_terms.h"

#include <fmt/core.h>

#include <algorithm>

#include "items/item.h"
#include "platform/numbers.h"

namespace hasol {
namespace {

using enum ItemKind;

struct CostTerms {
  float coefficient, addend;
};

// One row for each grade, in the order of the grade's values. A forgotten row would still compile
// and read as zeros.
constexpr std::array<CostTerms, kGradeCount> kCostTerms{{
    {7500, 17000},
    {350000, 14500},
    {1e8f, 14500},
    {4e10f, 14500},
    {3e11f, 14500},
    {2.5e12f, 14500},
}};
constexpr std::int64_t kRebatePerLevel = 14500;

struct WearingText {
  Item item;
  std::string_view who, condition, stat;
  int percent;
};

constexpr std::string_view kPlaced = "배치시", kWorn = "착용시";

constexpr WearingText kWearingTexts[] = {
    {{Weapon, 10}, "서황", kPlaced, "공격력", 200},
    {{Weapon, 11}, "조운", kPlaced, "공격력", 200},
    {{Weapon, 12}, "유비,조조,손권", kPlaced, "공격력", 200},
    {{Weapon, 13}, "유비", kPlaced, "치명타 공격력", 300},
    {{Weapon, 14}, "조조", kPlaced, "치명타 공격력", 300},
    {{Weapon, 15}, "마초", kPlaced, "치명타 공격력", 300},
    {{Weapon, 16}, "황충,하후연", kPlaced, "치명타 공격력", 300},
    {{Weapon, 17}, "군신 하솔", kWorn, "치명타 공격력", 500},
    {{Weapon, 18}, "장비", kPlaced, "치명타 공격력", 500},
    {{Weapon, 19}, "여포", kPlaced, "치명타 공격력", 500},
    {{Weapon, 20}, "조운", kPlaced, "치명타 공격력", 500},
    {{Weapon, 21}, "전위", kPlaced, "치명타 공격력", 500},
    {{Weapon, 22}, "손책", kPlaced, "치명타 공격력", 500},
    {{Weapon, 23}, "감녕", kPlaced, "치명타 공격력", 500},
    {{Weapon, 24}, "장료", kPlaced, "치명타 공격력", 500},
    {{Armor, 6}, "원소", kPlaced, "체력", 200},
    {{Armor, 7}, "주유", kPlaced, "체력", 200},
    {{Armor, 8}, "곽가,법정", kPlaced, "체력", 200},
    {{Armor, 9}, "조인,허저", kPlaced, "체력", 300},
    {{Armor, 10}, "마초", kPlaced, "체력", 300},
    {{Armor, 11}, "태사자,손책", kPlaced, "체력", 300},
    {{Armor, 12}, "장료,감녕", kPlaced, "체력", 300},
    {{Armor, 13}, "군신 하솔", kWorn, "체력", 500},
    {{Armor, 14}, "여포,손책", kPlaced, "체력", 500},
    {{Armor, 15}, "제갈량", kPlaced, "체력", 500},
    {{Accessory, 6}, "대장군 하솔", kWorn, "금화 획득", 200},
    {{Accessory, 7}, "조비,조조", kPlaced, "금화 획득", 300},
    {{Accessory, 8}, "제갈량", kPlaced, "금화 획득", 500},
    {{Accessory, 9}, "군신 하솔", kWorn, "금화 획득", 500},
    {{Accessory, 10}, "여포", kPlaced, "금화 획득", 500},
};

}  // namespace

std::uint64_t EquipmentLevelUpCost(Item item, int level, float savingPercent) {
  const CostTerms& terms = kCostTerms.at(static_cast<int>(GradeOf(item)));
  // In 64 bits `next * kRebatePerLevel` has room; as an int it would overflow from next = 148103
  // on.
  const std::int64_t next = std::int64_t{level} + 1;
  const float square = static_cast<float>(next) * static_cast<float>(next);
  // With the first row, level 1 gives next = 2 and 4 * 7500 - 29000 + 17000 = 18000. With the last
  // row the square term is about 1e13, where neighbouring floats lie 1048576 apart, so rebate and
  // addend vanish in rounding. Computing in double would therefore change prices.
  const auto cost = Truncate<std::uint64_t>(
      square * terms.coefficient - static_cast<float>(next * kRebatePerLevel) + terms.addend);
  return item.kind == Weapon ? Discounted(cost, savingPercent) : cost;
}

std::string WearingEffectText(Item item) {
  const auto* text = std::ranges::find(kWearingTexts, item, &WearingText::item);
  // An item without a row gets an empty text. {Weapon, 10} gives "[서황] 배치시 공격력 x200% 증가", plus the
  // color tags.
  if (text == std::end(kWearingTexts)) return {};
  return fmt::format("<color=yellow>[{}]</color> {} {} <color=yellow>x{}%</color> 증가", text->who,
                     text->condition, text->stat, text->percent);
}

}  // namespace hasol
