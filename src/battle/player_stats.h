// The protagonist's combat values. They are never stored and never patched: every change of what
// they rest on works all of them out anew. Only fever raises some in place, until the next time.
#pragma once

#include <cstdint>

namespace hasol {

struct PlayerStats {
  double atk = 0, criAtk = 0, superCriAtk = 0;
  std::uint64_t health = 0;
  float atkSpeed = 0, moveSpeed = 0;  ///< Of the animations; 1 is their own pace.

  // Percent.
  float criPer = 0;        ///< The chance that a swing is a skill swing.
  float superCriPer = 0;   ///< The chance that a skill hit is super-critical.
  float coinPer = 0;       ///< More gold.
  float questTimeVal = 0;  ///< Shorter quests.
  float questRewardVal = 0;
  float goldSafeVal = 0;  ///< Off the gold prices of upgrades, quests and equipment levels.
  float healthVal = 0;    ///< The placed strategists' share of `health`.
  float expVal = 0;

  double GetTotalAtkVal() const { return atk; }
  double GetTotalCriAtkVal() const { return criAtk; }
  double GetSuperTotalCriAtkVal() const { return superCriAtk; }
  float GetTotalCriPerVal() const { return criPer; }
  float GetTotalSuperCriPerVal() const { return superCriPer; }
  float GetAtkSpeed() const { return atkSpeed; }
  float GetMoveSpeed() const { return moveSpeed; }
  float GetCoinPercent() const { return coinPer; }
  std::uint64_t GetHealth() const { return health; }
  float GetQuestTime() const { return questTimeVal; }
  float GetQuestReward() const { return questRewardVal; }
  float GetGoldSafe() const { return goldSafeVal; }
};

/// What each source added to one value: amounts for the speeds, otherwise percent.
struct StatShares {
  float skill = 0;
  float heroes = 0, strategists = 0;
  float equipment = 0, treasures = 0, collections = 0;
  float wearing = 0;
};

/// Buffs, fever and the duel class have no share in it.
struct StatBreakdown {
  StatShares atkData, criAtkData, hpData, coinPerData;
  StatShares atkSpeedData, moveSpeedData;
  StatShares questTimeData, questRewardData, goldSafeData, expPlusData;
};

}  // namespace hasol
