/*
 * Computes prices and base values from levels alone, without state. Most formulas run in float and
 * are then truncated to whole numbers, so changing the type or order of operations can shift a
 * price or an attack value. Prices go through BandedPrice, ChancePriceBase or the premium steps;
 * UpgradeValuesOf feeds the texts.
 */
#include "growth/upgrade_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "platform/big_int.h"
#include "platform/numbers.h"
#include "record/korean_units.h"

namespace hasol {
namespace {

/// The float nearest to the exact power, whatever the maths library.
float Power(int level, int exponent) {
  // Multiplying in double and rounding once at the end keeps the steps exact: the cube of 20000 is
  // 8,000,000,000,000, well within a double's whole numbers.
  double power = 1;
  while (exponent-- > 0) power *= level;
  return ToFloat(power);
}

/// What the cube of the level is multiplied by, up to and including `lastLevel`.
struct PriceBand {
  int lastLevel;
  float attack, critical;
};

// Must stay sorted by lastLevel, since the search takes the first band that holds the level.
constexpr std::array<PriceBand, 11> kPriceBands{{
    {10000, 1.17f, 2.89f},
    {11000, 5.59f, 10.89f},
    {12000, 10.59f, 25.89f},
    {13000, 20.59f, 50.89f},
    {14000, 40.59f, 100.89f},
    {15000, 80.59f, 175.89f},
    {16000, 130.59f, 300.89f},
    {17000, 200.59f, 500.89f},
    {18000, 300.59f, 1000.89f},
    {19000, 450.59f, 2000.89f},
    {20000, 700.59f, 3500.89f},
}};

Gold BandedPrice(int level, float PriceBand::*factor, Gold base) {
  const auto holds = [level](const PriceBand& band) { return level <= band.lastLevel; };
  // The search leaves out the last band and returns it when no other fits, so the result can be
  // dereferenced even for a level above 20000.
  const PriceBand& band = *std::find_if(kPriceBands.begin(), kPriceBands.end() - 1, holds);
  // For attack at level 10: 566 + 1.17 × 1000 = 1736, plus the base 242 gives 1978.
  const float curve = 56.6f * static_cast<float>(level) + band.*factor * Power(level, 3);
  return SaturatingAdd(Truncate<Gold>(curve), base);
}

// Expects a level of at least 1; at 0 the first formula would come to −102. The caller handles 0
// itself.
Gold ChancePriceBase(int level) {
  const float square = Power(level, 2), cube = Power(level, 3), fourth = Power(level, 4);
  if (level <= 100) return Truncate<Gold>(1056.6f * square + 45.89f * cube) - 102;
  if (level <= 200) return Truncate<Gold>(10.89f * cube + 1056.6f * cube);
  if (level <= 300) return Truncate<Gold>(fourth + cube) + 7'000'000'000;
  if (level <= 400) return Truncate<Gold>(fourth + fourth);
  return Truncate<Gold>(5 * fourth + fourth);
}

/// `perLevel × level + 1`
float Factor(float perLevel, int level) { return perLevel * static_cast<float>(level) + 1; }

std::string Highlighted(std::string_view name, const std::string& value) {
  return fmt::format("{} <color=#ffff00ff>{}</color>", name, value);
}

}  // namespace

Gold UpgradeGoldPrice(UpgradeTrack track, int level) {
  if (track == UpgradeTrack::Atk) return BandedPrice(level, &PriceBand::attack, 242);
  if (track == UpgradeTrack::CriAtk) {
    return level <= 0 ? 500 : BandedPrice(level, &PriceBand::critical, 441);
  }
  // Tracks other than Atk and CriAtk end up here. Level 1 gives 1102 − 102 = 1000, of which 0.15
  // is 150.
  return level <= 0 ? 1000 : Truncate<Gold>(static_cast<float>(ChancePriceBase(level)) * 0.15f);
}

int UpgradePremiumPrice(UpgradeTrack track, int level) {
  constexpr std::array<int, kUpgradeCount - kGoldTracks> kFirstPrices{10, 30, 20};
  constexpr int kLevelsPerPrice = 100;
  // The price grows by the first price every 100 levels: SuperCriPer at 250 costs 30 × (2 + 1) =
  // 90. A gold track gives a negative index, on which `at` throws.
  return kFirstPrices.at(static_cast<int>(track) - kGoldTracks) * (level / kLevelsPerPrice + 1);
}

UpgradeValues UpgradeValuesOf(const UpgradeLevels& levels) {
  // Unpacks by position, so the names must keep the order of UpgradeTrack.
  const auto [atk, criPer, criAtk, superAtk, superCriPer, superCriAtk] = levels;
  const float curve = 0.0003f * Power(atk, 2) + 0.0000005f * Power(atk, 3);

  UpgradeValues values;
  // Level 0 gives 9. Level 100 gives trunc(113.47 + 3.5) + 9 = 125.
  values.atkVal = static_cast<double>(std::trunc(1.1347f * static_cast<float>(atk) + curve)) + 9;
  values.criPerVal = Factor(0.1f, criPer);
  // Builds on the attack already truncated, and superCriAtkVal in turn on this result: attack 125
  // with criAtk 10 gives 250. Truncating only at the end could change the figures.
  values.criAtkVal = std::trunc(values.atkVal * Factor(0.1f, criAtk));
  values.superAtkVal = std::trunc(values.atkVal * Factor(0.01f, superAtk));
  // Factor alone would give 1 percent at level 0; a track without levels must give no chance.
  values.superCriPerVal = superCriPer == 0 ? 0 : Factor(0.1f, superCriPer);
  values.superCriAtkVal = std::trunc(values.criAtkVal * Factor(0.01f, superCriAtk));
  return values;
}

std::string UpgradeValueText(UpgradeTrack track, const UpgradeLevels& levels) {
  const UpgradeValues values = UpgradeValuesOf(levels);
  const std::int64_t level = LevelOf(levels, track);
  switch (track) {
    case UpgradeTrack::Atk:
      return Highlighted("공격력", ChangeNumber(BigInt::Truncated(values.atkVal)));
    case UpgradeTrack::CriPer:
      return Highlighted("치명타 확률", FormatNumber(values.criPerVal, 1) + "%");
    case UpgradeTrack::CriAtk:
      // Matches the 0.1 per level in UpgradeValuesOf: level 10 shows +100%.
      return Highlighted("공격력", fmt::format("+{}%", 10 * level));
    case UpgradeTrack::SuperAtk:
      return Highlighted("추가 공격력", fmt::format("+{}%", level));
    case UpgradeTrack::SuperCriPer:
      return Highlighted("회심타 확률", FormatNumber(values.superCriPerVal, 1) + "%");
    case UpgradeTrack::SuperCriAtk:
      return Highlighted("치명타 공격력", fmt::format("+{}%", level));
  }
  // Reached only by a value that is none of the enumerators; the text is then empty.
  return {};
}

}  // namespace hasol
