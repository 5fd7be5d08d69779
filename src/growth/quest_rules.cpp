/*
 * Holds the quests' constant terms and the arithmetic on them. Pay and price both grow linearly
 * from a base through `AtLevel`, and the percentage is applied to the result. The functions keep
 * no state; the caller supplies the level and the percentages.
 */
#include "growth/quest_rules.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/numbers.h"

namespace hasol {
namespace {

// In the order in which the quests open. The first pays 100 + 2 * 1 = 102 at level 2, and its next
// level then costs 300 + 2 * 5 = 310, before percentages. The `u` in the last row is needed
// because that price exceeds the signed 64-bit range.
constexpr std::array<QuestTerms, kQuestCount> kQuests{{
    {3, 100, 1, 300, 5},
    {10, 250, 3, 1'000, 18},
    {20, 700, 10, 3'700, 70},
    {40, 2'000, 30, 15'000, 300},
    {60, 7'500, 120, 80'000, 1'350},
    {100, 30'000, 480, 570'000, 5'500},
    {140, 250'000, 1'800, 4'500'000, 25'000},
    {220, 4'000'000, 7'000, 18'000'000, 140'000},
    {300, 13'000'000, 30'000, 130'000'000, 550'000},
    {460, 90'000'000, 125'000, 1'900'000'000, 2'700'000},
    {620, 120'000'000, 500'000, 19'000'000'000, 10'500'000},
    {940, 3'200'000'000, 2'200'000, 184'000'000'000, 55'000'000},
    {1'260, 17'000'000'000, 8'900'000, 4'000'000'000'000, 385'000'000},
    {1'760, 190'000'000'000, 35'000'000, 20'000'000'000'000, 1'850'000'000},
    {2'260, 4'200'000'000'000, 140'000'000, 240'000'000'000'000, 7'800'000'000},
    {2'760, 18'000'000'000'000, 4'500'000'000, 6'350'000'000'000'000, 40'000'000'000},
    {3'260, 160'000'000'000'000, 16'000'000'000, 39'000'000'000'000'000, 290'000'000'000},
    {3'760, 2'800'000'000'000'000, 750'000'000'000, 570'000'000'000'000'000, 1'800'000'000'000},
    {4'000, 10'000'000'000'000'000, 3'400'000'000'000, 1'900'000'000'000'000'000,
     9'800'000'000'000},
    {4'500, 74'000'000'000'000'000, 12'000'000'000'000, 14'800'000'000'000'000'000u,
     59'000'000'000'000},
}};

Gold AtLevel(Gold base, Gold step, int level) {
  // Both operations saturate, so a high level cannot wrap to a small amount. A negative level
  // counts as 0.
  return SaturatingAdd(SaturatingMultiply(step, static_cast<Gold>(std::max(level, 0))), base);
}

}  // namespace

const QuestTerms& QuestTermsOf(int quest) { return kQuests.at(quest); }

float QuestCycle(const QuestTerms& quest, float shorterPercent) {
  // 20 percent off 60 seconds leaves 48. From 100 percent on, the cycle is 0, never negative.
  return std::max(quest.cycleSeconds + (shorterPercent * quest.cycleSeconds) * -0.01f, 0.0f);
}

Gold QuestPay(const QuestTerms& quest, int level, float bonusPercent) {
  return WithBonus(AtLevel(quest.payBase, quest.payStep, level), bonusPercent);
}

Gold QuestPayStep(const QuestTerms& quest, float bonusPercent) {
  return WithBonus(quest.payStep, bonusPercent);
}

Gold QuestPrice(const QuestTerms& quest, int level, float discountPercent) {
  return Discounted(AtLevel(quest.priceBase, quest.priceStep, level), discountPercent);
}

// The last quest begun decides, even if one before it was skipped: levels 1, 0, 1, 0 open four.
// With none begun the first is open, and the loop's bound keeps the count from passing the number
// of quests.
int CountOpenQuests(std::span<const int> levels) {
  int open = 1;
  for (int i = 0; i + 1 < std::ssize(levels); ++i) {
    if (levels[i] >= 1) open = i + 2;
  }
  return open;
}

std::string QuestTimeText(float seconds, bool running) {
  // With 2.4 seconds left a running countdown shows 3, and it reaches 0 only when the time is up.
  const int whole = Truncate<int>(std::max(seconds, 0.0f)) + (running ? 1 : 0);
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace hasol
