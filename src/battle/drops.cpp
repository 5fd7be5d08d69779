/*
 * Decides whether a wave leaves an item, and words the message for it. The stage sets the base
 * chance, the story sets the possible categories and the grade, and the treasures add to the
 * chance by category. `RollDrop` takes the base chance as an argument, so the caller asks
 * `BaseDropChance` first.
 */
#include "battle/drops.h"

#include <fmt/core.h>

#include <utility>

#include "items/catalogue.h"
#include "items/odds.h"
#include "platform/particles.h"
#include "platform/random.h"

namespace hasol {
namespace {

constexpr int kStagesPerChance = 10;
constexpr std::array kBaseChances{0.002f,  0.003f,  0.004f,  0.005f,  0.0055f,
                                  0.0065f, 0.0075f, 0.0085f, 0.0095f, 0.01f};

struct StoryDrops {
  DrawCategory lastCategory;  ///< Every category up to this one is as likely as the others.
  Grade grade;
};

// Story 1 is the first row. The choice widens over three stories, then starts again with heroes
// one grade higher; the last row repeats the ninth.
constexpr std::array<StoryDrops, 10> kStoryDrops{{
    {DrawCategory::Hero, Grade::Common},
    {DrawCategory::Strategist, Grade::Common},
    {DrawCategory::Equipment, Grade::Common},
    {DrawCategory::Hero, Grade::Advanced},
    {DrawCategory::Strategist, Grade::Advanced},
    {DrawCategory::Equipment, Grade::Advanced},
    {DrawCategory::Hero, Grade::Rare},
    {DrawCategory::Strategist, Grade::Rare},
    {DrawCategory::Equipment, Grade::Rare},
    {DrawCategory::Equipment, Grade::Rare},
}};

}  // namespace

float BaseDropChance(int stage, bool isEvent) {
  // Stages 1 to 10 give row 0, stage 11 row 1, and stage 101 row 10, which is past the table and
  // yields 0.
  const int row = (stage - 1) / kStagesPerChance;
  // Stage 0 needs its own test: -1 / 10 rounds to 0 and would pass for the first row.
  if (stage < 1 || std::cmp_greater_equal(row, kBaseChances.size())) return 0;
  return isEvent ? kBaseChances[row] * 2 : kBaseChances[row];
}

std::optional<Item> RollDrop(Random& random, int story, float baseChance,
                             const DropBonuses& bonuses) {
  const float roll = random.Float(0, 100);
  if (story < 1 || std::cmp_greater(story, kStoryDrops.size())) return std::nullopt;
  const StoryDrops& drops = kStoryDrops[story - 1];

  const int last = static_cast<int>(drops.lastCategory);
  // With one category there is nothing to choose, and no random number is drawn.
  const auto category = static_cast<DrawCategory>(last == 1 ? 1 : random.Int(1, last));
  const float bonus = category == DrawCategory::Hero         ? bonuses.hero
                      : category == DrawCategory::Strategist ? bonuses.strategist
                                                             : bonuses.equipment;
  // All are percentages: 0.01 base, 0.02 for the category and 0.01 for all drop on a roll below
  // 0.04 out of 100. A sum of 0 can never drop.
  if (roll >= baseChance + bonus + bonuses.all) return std::nullopt;
  // The kind is rolled only after the chance was won.
  return RollItem(random, RollKind(random, category), drops.grade);
}

std::string DropMessage(Item item) {
  if (GradeOf(item) > Grade::Heroic) return {};
  const GradeLook& grade = LookOf(GradeOf(item));
  const std::string name =
      fmt::format("<color=#{}>[{} {}]</color>", grade.hex, grade.name, NameOf(item));
  return WithParticle(name, Particle::Object) + " 획득했습니다.";
}

}  // namespace hasol
