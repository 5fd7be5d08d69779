/*
 * Turns random numbers into items: a roll picks a grade from ascending bands, and a second step
 * picks an index within that grade's range. Draws use fixed bands, while merges build theirs from
 * the grade of the pieces. The sequence of calls on Random is kept by storing each roll in its own
 * statement.
 */
#include "items/odds.h"

#include <span>

#include "platform/random.h"

namespace hasol {
namespace {

/// By the grade of the pieces: the rolls from which the result is one and two grades higher.
struct MergeOdds {
  float oneUp;
  std::optional<float> twoUp;
};

// One row for each grade from Common to Legendary. Rows without a second number can rise by one
// grade only.
constexpr std::array<MergeOdds, 5> kMergeOdds{{{40, 80}, {45, 90}, {50, 95}, {70}, {90}}};

constexpr Grade Above(Grade grade, int steps) {
  return static_cast<Grade>(static_cast<int>(grade) + steps);
}

/// The last band also takes a roll of exactly 100.
Grade GradeIn(std::span<const GradeBand> bands, float roll) {
  // The bands must ascend, as the first limit above the roll wins. In a draw, 3 passes 0.1 and 1
  // and stops at 5, which is Rare.
  for (const GradeBand& band : bands) {
    if (roll < band.below) return band.grade;
  }
  return bands.back().grade;
}

ItemKind RollEquipmentKind(Random& random) { return KindOfSlot(random.Int(0, 2)); }
ItemKind PersonKind(DrawCategory category) {
  return category == DrawCategory::Hero ? ItemKind::Hero : ItemKind::Strategist;
}

}  // namespace

Item RollItem(Random& random, ItemKind kind, Grade grade) {
  const auto [first, last] = GradeRange(kind, grade);
  return {kind, first == last ? first : random.Int(first, last)};
}

DrawCategory RollCategory(Random& random) { return static_cast<DrawCategory>(random.Int(1, 3)); }

ItemKind RollKind(Random& random, DrawCategory category) {
  return category == DrawCategory::Equipment ? RollEquipmentKind(random) : PersonKind(category);
}

Grade DrawGrade(float roll) { return GradeIn(kDrawBands, roll); }

Item RollSingleDraw(Random& random, std::optional<DrawCategory> fixed) {
  // The grade is rolled before the category here, the reverse of RollBatchDraw; swapping them
  // would change what a seed gives.
  const Grade grade = DrawGrade(random.Float(0, 100));
  const DrawCategory category = fixed ? *fixed : RollCategory(random);
  return RollItem(random, RollKind(random, category), grade);
}

Item RollBatchDraw(Random& random) {
  const DrawCategory category = RollCategory(random);
  const Grade grade = DrawGrade(random.Float(0, 100));
  // Rolled even if the category is a person, so that the number is used up either way and later
  // rolls do not shift.
  const ItemKind equipment = RollEquipmentKind(random);
  return RollItem(random, category == DrawCategory::Equipment ? equipment : PersonKind(category),
                  grade);
}

std::vector<GradeBand> MergeBands(Grade pieces) {
  const MergeOdds& odds = kMergeOdds.at(static_cast<int>(pieces));
  // Common pieces stay Common below 40, become Advanced below 80 and Rare from there. Legendary
  // ones stay below 90 and otherwise become Mythic. Mythic has no row, and at() throws.
  std::vector<GradeBand> bands{{odds.oneUp, pieces}, {odds.twoUp.value_or(100), Above(pieces, 1)}};
  if (odds.twoUp) bands.push_back({100, Above(pieces, 2)});
  return bands;
}

Grade MergeGrade(Grade pieces, float roll) { return GradeIn(MergeBands(pieces), roll); }

Item RollMerge(Random& random, Grade pieces) {
  const ItemKind kind = kItemKinds.at(random.Int(0, kItemKinds.size() - 1));
  const Grade grade = MergeGrade(pieces, random.Float(0, 100));
  return RollItem(random, kind, grade);
}

}  // namespace hasol
