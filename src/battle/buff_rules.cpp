/*
 * Works out what the buff buttons show and what an absence pays, from the arguments and the tables
 * alone. No state is kept, so the calls may come in any order.
 */
#include "battle/buff_rules.h"

#include <algorithm>
#include <array>

#include "platform/numbers.h"

namespace hasol {
namespace {

// Indexed by buff number, so the rows must keep the order of attack, move speed, gold.
constexpr std::array<std::string_view, kBuffCount> kExplanations{
    "<color=yellow>15분</color>간 공격력이 <color=yellow>5배</color> 증가됩니다.",
    "<color=yellow>15분</color>간 이동 속도가 <color=yellow>2배</color> 증가됩니다.",
    "<color=yellow>15분</color>간 얻는 금화량이 <color=yellow>5배</color>가 됩니다.",
};

constexpr int kLowestOfflineLevel = 10;
constexpr double kShortestAbsenceMinutes = 30;
constexpr double kLongestPaidMinutes = 3 * 24 * 60;
constexpr double kCoinRewardsPerMinute = 6;

}  // namespace

bool IsPermanentBuff(int buff, std::span<const int> normalPackage) {
  // The span must hold at least `kBuffCount + 1` entries, since its index is not checked.
  return normalPackage[0] > 0 || normalPackage[buff + 1] > 0;
}

std::string_view BuffExplanation(int buff) { return kExplanations.at(buff); }

std::string BuffTimeText(float secondsLeft) {
  return secondsLeft > 60 ? FormatNumber(secondsLeft / 60) + "분"
                          : FormatNumber(secondsLeft) + "초";
}

std::optional<std::uint64_t> OfflineGold(int playerLevel, double minutesAway,
                                         std::uint64_t coinReward) {
  if (playerLevel < kLowestOfflineLevel || minutesAway < kShortestAbsenceMinutes) return {};
  // 30 minutes at a reward of 100 pay 30 * 100 * 6 = 18,000; five days pay as three.
  return Truncate<std::uint64_t>(std::min(minutesAway, kLongestPaidMinutes) *
                                 static_cast<double>(coinReward) * kCoinRewardsPerMinute);
}

}  // namespace hasol
