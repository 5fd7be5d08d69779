// Records of players who are far into the game, for `TestPlayer::StartWith`. Any key can be changed
// before the start.
#pragma once

#include "support/test_player.h"

namespace hasol {

/// A stored list of `size` entries, which are `rest` wherever no value is given.
std::string ListOf(int size, const std::map<int, int>& values, int rest = 0);

/// Three stages before the end of the last story, and strong enough to get there. He owns every
/// item, and has the means and the room to buy, draw, merge and raise more of everything.
StoredValues LateRecord();

/// Every level at its cap, and every amount the largest that can be stored.
StoredValues MaxedRecord();

/// The most that the game has to do at once: the ten enemies of story 10, six companions, both
/// speeds at their caps, fever that starts by itself, and twenty quests. He is through the story's
/// hundred stages within minutes, unless he is switched to repeating his stage.
StoredValues HeaviestScene();

}  // namespace hasol
