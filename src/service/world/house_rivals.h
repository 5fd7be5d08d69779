// The practice opponents of a new database, three for each duel class, so that a player who is
// alone can duel. They are ordinary entries of the two duel tables and appear nowhere else.
#pragma once

#include <string_view>

#include "platform/record_keys.h"
#include "service/tree/tree.h"

namespace hasol {

inline constexpr int kRivalsPerClass = 3;
/// Their player indices run from 1, the strongest, to this, whom a new record names as its
/// opponent.
inline constexpr int kHouseRivals = kDuelClasses * kRivalsPerClass;

void AddHouseRivals(Tree& tree);
/// Whether the name is one of theirs, or looks the same (`NicknameLook`).
bool IsHouseRivalName(std::string_view name);

}  // namespace hasol
