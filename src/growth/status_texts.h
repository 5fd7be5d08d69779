// The rich texts of the status screen.
#pragma once

#include <array>
#include <string>

#include "items/item_kind.h"

namespace hasol {

struct EquipmentBonus;
struct PlayerRecord;
struct PlayerStats;

/// "59분", "1시간0분"
std::string PlayTimeText(float seconds);

// The two blocks of five lines.
std::string CombatStatsText(const PlayerStats& stats);
std::string PaceAndProgressText(const PlayerStats& stats, const PlayerRecord& record);

/// The two lines of an equipped item's card.
std::array<std::string, 2> WornBonusTexts(ItemKind kind, const EquipmentBonus& bonus);

}  // namespace hasol
