// The guide quest's thirty-four goals, and which contents they open.
#pragma once

#include <optional>
#include <string_view>

namespace hasol {

struct PlayerRecord;

/// The stored value of `tutoNum` while that goal is the current one.
enum class GuideStep {
  Attack5 = 1,
  CriticalAttack5 = 2,
  CriticalChance5 = 3,
  Defeat10Waves = 4,
  DefeatBoss = 5,
  Attack10 = 6,
  CriticalAttack10 = 7,
  CriticalChance10 = 8,
  Defeat20Waves = 9,
  Defeat2Bosses = 10,
  ViewStory = 11,
  DrawHero = 12,
  PlaceHero = 13,
  DrawStrategist = 14,
  PlaceStrategist = 15,
  DrawEquipment = 16,
  Equip = 17,
  Attack50 = 18,
  CriticalAttack50 = 19,
  CriticalChance25 = 20,
  DrawTreasure = 21,
  Attack100 = 22,
  CriticalAttack100 = 23,
  CriticalChance50 = 24,
  LevelQuest = 25,
  StartCastleBattle = 26,
  StartDuel = 27,
  LevelSkill = 28,
  Attack150 = 29,
  CriticalAttack150 = 30,
  CriticalChance100 = 31,
  CompleteCollection = 32,
  Attack300 = 33,
  CriticalAttack300 = 34,
  Finished = 35,
};

/// Premium currency for each goal.
inline constexpr int kGuideReward = 10;

/// Nothing for a number that is no goal.
std::optional<std::string_view> GuideText(GuideStep step);

/// True if the step asks for a level of an upgrade track and the record has it.
bool MeetsUpgradeGoal(GuideStep step, const PlayerRecord& record);
/// True if the record shows the goal as reached. Goals that are deeds never are.
bool MeetsGuideGoal(GuideStep step, const PlayerRecord& record);

inline constexpr int kGuideBannerCount = 3;

struct OpenContents {
  int buttons, pictures;      ///< How many are open, from the first on; may exceed their number.
  std::optional<int> banner;  ///< Set while the last opening is news.

  bool operator==(const OpenContents&) const = default;
};
OpenContents ContentsAt(GuideStep step);

}  // namespace hasol
