/*
 * Turns a place in the campaign into one running number, and moves that place on by comparing it
 * with the furthest one reached.
 */
#include "battle/stage_advance.h"

#include <algorithm>

#include "platform/numbers.h"

namespace hasol {

int OverallStage(Stage at) {
  if (at.story < 1 || at.story > kStoryCount) return 0;
  return SaturatingAdd(at.stage, kStagesPerStory * (at.story - 1));
}

Campaign AfterBossKill(Campaign campaign) {
  auto& [current, furthest] = campaign;
  const bool endsStory = current.stage >= kStagesPerStory;
  const bool hasNextStory = current.story < kStoryCount;

  if (current.story != furthest.story) {
    if (!endsStory) {
      ++current.stage;
    } else if (hasNextStory) {
      current = {current.story + 1, 1};
      furthest.story = std::max(furthest.story, current.story);
    } else {
      // No story follows the last one, so a replay of it starts over at stage 1.
      current.stage = 1;
    }
  } else if (current.stage < furthest.stage) {
    ++current.stage;
  } else if (current.stage == furthest.stage) {
    if (!endsStory) {
      ++furthest.stage;
    } else {
      // At the end of a story both places move at once, so the first kill already enters the next
      // story; in the last story both stay at its final stage.
      current = hasNextStory ? Stage{current.story + 1, 1} : Stage{current.story, kStagesPerStory};
      furthest = current;
    }
  }
  return campaign;
}

}  // namespace hasol
