/*
 * Scales a general's health to the hit points of a duel. Both sides must be given the same
 * protagonist's health, or their bars would not compare.
 */
#include "battle/duel_rules.h"

#include <algorithm>
#include <limits>

#include "platform/big_int.h"

namespace hasol {
namespace {

struct ExactTier {
  std::uint64_t highestHealth, factor;
};

// Ascending, since the first row that fits is taken: 1,000 still gets factor 10, while 1,001 gets
// 1,000.
constexpr ExactTier kExactTiers[] = {
    {1'000, 10},
    {10'000, 1'000},
    {100'000, 100'000},
    {1'000'000, 10'000'000},
    {10'000'000, 1'000'000'000},
    {100'000'000, 100'000'000'000},
    {1'000'000'000, 10'000'000'000'000},
    {10'000'000'000, 1'000'000'000'000'000},
    {100'000'000'000, 100'000'000'000'000'000},
    {1'000'000'000'000, 1'000'000'000'000'000'000},
    {10'000'000'000'000, 10'000'000'000'000'000'000u},
};

// The last two tiers multiply in single precision.
constexpr std::uint64_t kLastTierAbove = 100'000'000'000'000;
// Too large for a 64-bit integer, as is the next.
constexpr float kNextToLastFactor = 1e22f;
constexpr float kLastFactor = 1e24f;

}  // namespace

float DuelHitPoints(std::uint64_t health, std::uint64_t protagonistHealth) {
  for (const ExactTier& tier : kExactTiers) {
    // The product can pass 64 bits, hence `BigInt`. For a protagonist of 5,000, an opponent of
    // 20,000 gets 20,000,000.
    if (protagonistHealth <= tier.highestHealth) return (BigInt(health) * tier.factor).ToFloat();
  }
  const float factor = protagonistHealth > kLastTierAbove ? kLastFactor : kNextToLastFactor;
  // 1e15 * 1e24 overflows a float to infinity, which the minimum brings back to a finite bar.
  return std::min(static_cast<float>(health) * factor, std::numeric_limits<float>::max());
}

}  // namespace hasol
