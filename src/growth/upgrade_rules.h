// The six upgrade tracks: what a level costs, where a track ends, and the base values of attack and
// critical hits that the levels give.
#pragma once

#include <array>
#include <string>

#include "record/player_record.h"

namespace hasol {

/// The first three are paid with gold, the others with the premium currency.
enum class UpgradeTrack { Atk, CriPer, CriAtk, SuperAtk, SuperCriPer, SuperCriAtk };

inline constexpr int kGoldTracks = 3;

using UpgradeLevels = std::array<int, kUpgradeCount>;

/// The two chances end where they reach 50 and 100 percent.
inline constexpr UpgradeLevels kUpgradeCaps{20000, 490, 20000, 1000, 990, 1000};

constexpr int LevelOf(const UpgradeLevels& levels, UpgradeTrack track) {
  return levels[static_cast<std::size_t>(track)];
}
constexpr bool IsCapped(const UpgradeLevels& levels, UpgradeTrack track) {
  return LevelOf(levels, track) >= LevelOf(kUpgradeCaps, track);
}
constexpr bool ArePremiumTracksOpen(const UpgradeLevels& levels) {
  return IsCapped(levels, UpgradeTrack::CriPer);
}

// The price of the level after `level`.
Gold UpgradeGoldPrice(UpgradeTrack track, int level);
int UpgradePremiumPrice(UpgradeTrack track, int level);

struct UpgradeValues {
  // Whole numbers.
  double atkVal = 0, criAtkVal = 0;
  double superAtkVal = 0, superCriAtkVal = 0;  ///< With the premium tracks; the battle's bases.
  // Percent.
  float criPerVal = 0, superCriPerVal = 0;
};

UpgradeValues UpgradeValuesOf(const UpgradeLevels& levels);

/// The rich text that says what a track gives at these levels.
std::string UpgradeValueText(UpgradeTrack track, const UpgradeLevels& levels);

}  // namespace hasol
