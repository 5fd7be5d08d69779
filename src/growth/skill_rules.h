// The ten passive skills: what a level costs in merit, and what a skill gives at a level.
#pragma once

#include <algorithm>
#include <string>

namespace hasol {

/// The first three hold only while fever lasts.
enum class PassiveSkill {
  FeverAtk,
  FeverMoveSpeed,
  FeverAtkSpeed,
  MoveSpeed,
  AtkSpeed,
  CriAtk,
  GoldSafe,
  QuestTime,
  QuestReward,
  Exp,
};

inline constexpr int kMaxSkillLevel = 100;

/// The price of the level after `level`.
constexpr int SkillPrice(int level) {
  return 100 * (std::clamp(level, 0, kMaxSkillLevel) / 10 + 1);
}

/// An amount for the speeds, otherwise percent.
float SkillValue(PassiveSkill skill, int level);
std::string SkillValueText(PassiveSkill skill, float value);

}  // namespace hasol
