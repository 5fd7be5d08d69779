/*
 * Computes what a treasure gives at a level, words it for the screen and draws a treasure at
 * random. One table ties an index to its step, decimals and unit, so that value and text agree. A
 * draw goes from a roll to a tier, and from the tier to one of two neighbouring indices.
 */
#include "items/treasure.h"

#include <fmt/core.h>

#include <algorithm>
#include <string_view>

#include "platform/numbers.h"
#include "platform/random.h"

namespace hasol {
namespace {

/// What a level adds, and the decimals that this needs.
struct Growth {
  float step;
  int decimals;
};

constexpr Growth kTens{10, 0}, kTenths{0.1f, 1}, kHundredths{0.01f, 2};

struct TreasureEffect {
  std::string_view name;
  Growth growth;
  std::string_view unit;
};

constexpr std::array<TreasureEffect, kTreasureCount> kEffects{{
    {"치명타 공격력", kTens, "%"},
    {"일반 공격력", kTens, "%"},
    {"최대 체력", kTens, "%"},
    {"이동 속도", kTenths, ""},
    {"금화 획득량", kTens, "%"},
    {"장수 획득 확률", kHundredths, "%"},
    {"하솔의 분노", kTenths, "초"},
    {"책사 획득 확률", kHundredths, "%"},
    {"공격 속도", kTenths, ""},
    {"장비 획득 확률", kHundredths, "%"},
    {"장수/책사/장비 획득 확률", kHundredths, "%"},
    {"모든 공격력", kTens, "%"},
}};

/// Every fifth level up to 25 counts twice.
constexpr int kLevelsPerBracket = 5;
// Level 30 would make a sixth bracket and is held at this one.
constexpr int kLastBracket = 5;

/// The highest roll that still gives tier 2, 3 and so on.
constexpr std::array<float, 5> kTierRolls{30, 10, 5, 1, 0.1f};

}  // namespace

float TreasureValue(int treasure, int level) {
  const float step = kEffects.at(treasure).growth.step;
  if (level <= 0) return 0;
  level = std::min(level, kMaxTreasureLevel);
  const int bracket = std::min(level / kLevelsPerBracket, kLastBracket);
  // With a step of 10, level 4 gives 30 + 10 = 40 and level 5 gives 40 + 20 = 60, so the fifth
  // level adds two steps. Level 30 gives 290 + 60 = 350.
  return static_cast<float>(level - 1) * step + step * static_cast<float>(bracket + 1);
}

std::string TreasureEffectText(int treasure, float value) {
  const TreasureEffect& effect = kEffects.at(treasure);
  return fmt::format("{} <color=yellow>+{}{}</color>", effect.name,
                     FormatNumber(value, effect.growth.decimals), effect.unit);
}

int TreasureTierOfRoll(float roll) {
  const auto reached = [roll](float highest) { return roll <= highest; };
  // The limits lie within one another, so counting those reached gives the tier: 7 is within 30
  // and 10, hence tier 3. A limit itself counts as reached, so exactly 30 is tier 2.
  return 1 + static_cast<int>(std::ranges::count_if(kTierRolls, reached));
}

std::optional<int> RollTreasure(Random& random, const std::array<bool, kTreasureCount>& full) {
  // The loop below ends only on a treasure that is not full, so there must be one.
  if (std::ranges::count(full, false) == 0) return std::nullopt;
  while (true) {
    // Tier 3 starts at index 4 and holds 4 and 5. If the pick is full, the tier is rolled again as
    // well, so the draw is not tied to a tier whose two treasures are both full.
    const int first = 2 * (TreasureTierOfRoll(random.Float(0, 100)) - 1);
    const int treasure = random.Int(first, first + 1);
    if (!full[treasure]) return treasure;
  }
}

}  // namespace hasol
