// What a placed hero or strategist gives the protagonist, and how its detail words that. Speeds are
// amounts, everything else is in percent. The `special` values are the placement effects, which
// begin with the grade 영웅.
#pragma once

#include <array>
#include <string>

#include "items/bonus.h"

namespace hasol {

struct HeroBonus {
  float atkVal = 0, criPerVal = 0, criAtkVal = 0;
  float specialAtkVal = 0, specialCriAtkVal = 0;
  float specialAtkSpeedVal = 0, specialMoveSpeedVal = 0;
  float specialCoinPerVal = 0;
};

struct StrategistBonus {
  float atkSpeedVal = 0, moveSpeedVal = 0, goldPerVal = 0;
  float specialQuestTimeVal = 0, specialQuestRewardVal = 0;
  float specialGoldSafeVal = 0, specialHealthVal = 0, specialExpVal = 0;
};

// One who is not owned, and so has no star, is worked out as if he had one.
HeroBonus HeroBonusOf(int index, int stars, int duelClass);
StrategistBonus StrategistBonusOf(int index, int stars, int duelClass);

std::array<BonusLine, 3> BonusLines(const HeroBonus& bonus);
std::array<BonusLine, 3> BonusLines(const StrategistBonus& bonus);

// A line of rich text for each placement effect; empty if there is none.
std::string PlacementEffectText(const HeroBonus& bonus);
std::string PlacementEffectText(const StrategistBonus& bonus);

}  // namespace hasol
