/*
 * Computes the prices, stakes and class moves of the duels from its arguments alone and keeps no
 * state. `DrawStakes` compares the two scores to pick a set of ranges and draws the points from
 * it; `AfterDuel` then applies the win or the loss to a standing and compares the result with the
 * thresholds in `kLowestScores`. The caller has to store the standing that comes back. The texts
 * take their class names from `DuelTitleOf`.
 */
#include "online/duel_ladder.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "online/duel_titles.h"
#include "platform/numbers.h"
#include "platform/particles.h"
#include "platform/random.h"
#include "platform/text.h"

namespace hasol {
namespace {

// Entry 0 belongs to class 1. The scores must rise, and the leading 0 is what keeps class 1 from
// being left downwards.
constexpr std::array<int, kDuelClasses> kLowestScores{0,    100,  200,  300,  500,  700,
                                                      1000, 1200, 1400, 1600, 1800, 2000};
// Must stay below the smallest gap between thresholds, 100, or a move would land outside the new
// class.
constexpr int kClassChangeMargin = 10;

// Each purchase is dearer than the last by one step, up to a limit.
constexpr int kPriceStep = 5;
constexpr int kSearchPriceSteps = 6;
constexpr int kDuelPriceSteps = 4;

/// Both ends included.
struct Range {
  int low, high;
};
struct StakeRanges {
  Range win, loss, merit;
};
constexpr StakeRanges kAgainstLower{{3, 4}, {3, 4}, {5, 10}};
constexpr StakeRanges kAgainstEqual{{4, 7}, {2, 3}, {7, 15}};
constexpr StakeRanges kAgainstHigher{{5, 9}, {1, 2}, {10, 20}};

std::string YellowName(int duelClass) {
  return fmt::format("<color=yellow>{}</color>", DuelTitleOf(duelClass).name);
}

}  // namespace

int SearchPrice(int searchesToday) {
  // With ten free searches this is 9: counts up to 9 cost 0, 10 costs 5, and from 15 on the price
  // stays at 30.
  constexpr int kLastFree = kFreeSearches - 1;
  return kPriceStep *
         (std::clamp(searchesToday, kLastFree, kLastFree + kSearchPriceSteps) - kLastFree);
}

int DuelPrice(int tickets) {
  // One ticket or more gives 0, no ticket 5, -1 gives 10, and from -3 down the price stays at 20.
  return kPriceStep * (1 - std::clamp(tickets, 1 - kDuelPriceSteps, 1));
}

DuelStakes DrawStakes(int ownScore, int opponentScore, Random& random) {
  const StakeRanges& ranges = ownScore > opponentScore   ? kAgainstLower
                              : ownScore < opponentScore ? kAgainstHigher
                                                         : kAgainstEqual;
  const auto draw = [&random](Range range) { return random.Int(range.low, range.high); };
  // Braces evaluate from left to right, so the draws always come in the order win, loss, merit.
  return {draw(ranges.win), draw(ranges.loss), draw(ranges.merit)};
}

DuelStanding AfterDuel(DuelStanding before, const DuelStakes& stakes, bool isWin) {
  const int held = before.duelClass;
  if (isWin) {
    const int score = SaturatingAdd(before.score, stakes.pvpWinPoint);
    // The top class has no next threshold, and asking for one would throw.
    if (held == kDuelClasses) return {held, score};
    const int threshold = LowestScoreOf(held + 1);
    if (score < threshold) return {held, score};
    // In class 2, 198 points and a win of 5 make 203, which reaches 200: the player enters class 3
    // with 210.
    return {held + 1, threshold + kClassChangeMargin};
  }
  const int score = std::max(0, SaturatingAdd(before.score, -stakes.pvpLossPoint));
  const int threshold = LowestScoreOf(held);
  if (score >= threshold) return {held, score};
  // In class 3, 201 points and a loss of 3 make 198, below 200: the player drops to class 2 with
  // 190.
  return {held - 1, threshold - kClassChangeMargin};
}

// Throws for a class outside the table, unlike `DuelTitleOf`, which answers "-".
int LowestScoreOf(int duelClass) { return kLowestScores.at(duelClass - 1); }

std::string DuelClassIcon(int duelClass) { return fmt::format("icon/pvp_class_{}", duelClass); }

std::string DuelClassTitle(int duelClass) {
  const bool isOneSyllable = CountCharacters(DuelTitleOf(duelClass).name) == 1;
  return YellowName(duelClass) + (isOneSyllable ? "의 전투" : " 전투");
}

std::string ClassChangeText(int newClass, bool isPromotion) {
  return WithParticle(YellowName(newClass), Particle::Toward) + (isPromotion ? " 승급" : " 강등");
}

}  // namespace hasol
