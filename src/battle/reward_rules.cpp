/*
 * Gold grows with the square of the overall stage number, experience in step with it, and both
 * take their percentage bonus last, in `WithBonus`.
 */
#include "battle/reward_rules.h"

#include "platform/numbers.h"

namespace hasol {
namespace {

constexpr float kWaveGoldPerSquare = 100;
constexpr float kShopGoldPerSquare = 5;
constexpr int kBossGoldFactor = 30;
/// Experience follows the stage number up to here, and lags one behind it from then on.
constexpr int kOpeningStages = 10;

// Overall stage 10 at 100 per square gives 10000 + 50 + 9 = 10059.
std::uint64_t BaseGold(Stage at, float perSquare) {
  const int overall = OverallStage(at);
  const auto g = static_cast<float>(overall);
  return Truncate<std::uint64_t>(g * g * perSquare + static_cast<float>(5.0 * overall) + 9);
}

template <class Amount>
Amount WithBonus(Amount base, float percent) {
  return SaturatingAdd(base, Truncate<Amount>(percent * static_cast<float>(base) * 0.01f));
}

}  // namespace

std::uint64_t WaveGold(Stage at, float coinPer) {
  return WithBonus(BaseGold(at, kWaveGoldPerSquare), coinPer);
}

std::uint64_t BossGold(Stage at, float coinPer) {
  return WithBonus(SaturatingMultiply(BaseGold(at, kWaveGoldPerSquare), kBossGoldFactor), coinPer);
}

std::uint64_t ShopGold(Stage furthest, float coinPer) {
  return WithBonus(BaseGold(furthest, kShopGoldPerSquare), coinPer);
}

int BattleExperience(Stage at, float expVal) {
  // A stage number past the end of its story pays nothing.
  const int overall = at.stage > kStagesPerStory ? 0 : OverallStage(at);
  return WithBonus(overall > kOpeningStages ? overall - 1 : overall, expVal);
}

ExperienceGain GainExperience(int experience, int needed, int gain) {
  // Summed in 64 bits, since two large ints could overflow. With 90 held, 100 needed and 30
  // gained, the level rises and 20 remain.
  const std::int64_t sum = std::int64_t{experience} + gain;
  const bool levelsUp = sum >= needed;
  return {levelsUp, Truncate<int>(static_cast<double>(levelsUp ? sum - needed : sum))};
}

}  // namespace hasol
