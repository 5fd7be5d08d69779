// The panel that shows for a moment what the player has been given, and the cards on it.
#pragma once

#include <string>

#include "online/reward_panel.h"

namespace hasol {

/// Over the battlefield, and clear of a dialog in the middle of the screen.
inline constexpr Rect kRewardOverDialog{24, 116, 672, 264};
/// Between the pages and a boss's result, both of which stay in reach.
inline constexpr Rect kRewardOverPage{2, 412, 716, 250};

/// Hidden at first. `layer` must be as large as the screen.
RewardPanel& AddRewardPanel(Node& layer, std::string name, Rect box, std::string title);
RewardCard AddRewardCard(RewardPanel& panel, std::string name,
                         std::string captionName = "rewardTxt",
                         std::string pictureName = "rewardImg");

}  // namespace hasol
