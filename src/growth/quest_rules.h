// The twenty timed gold quests: how long they take, what they pay and what a level costs.
// Percentages are applied in single precision, and amounts stop at the largest value.
#pragma once

#include <span>
#include <string>

#include "record/player_record.h"

namespace hasol {

struct QuestTerms {
  float cycleSeconds;
  Gold payBase, payStep;
  Gold priceBase, priceStep;
};

const QuestTerms& QuestTermsOf(int quest);

float QuestCycle(const QuestTerms& quest, float shorterPercent);
/// Gold per cycle.
Gold QuestPay(const QuestTerms& quest, int level, float bonusPercent);
/// What each further level adds to the pay.
Gold QuestPayStep(const QuestTerms& quest, float bonusPercent);
/// Of the level after `level`.
Gold QuestPrice(const QuestTerms& quest, int level, float discountPercent);

/// How many quests can be bought, from the first on: one more than have been begun.
int CountOpenQuests(std::span<const int> levels);

/// "01:15:00". A running countdown shows the second that has begun.
std::string QuestTimeText(float seconds, bool running);

}  // namespace hasol
