// The panel that shows for a moment what the player has been given, and the cards on it.
#pragma once

#include <string>

#include "online/reward_panel.h"

namespace hasol {

/// Over the battlefield, and hidden at first. `layer` must be as large as the screen.
RewardPanel& AddRewardPanel(Node& layer, std::string name, std::string title);
RewardCard AddRewardCard(RewardPanel& panel, std::string name,
                         std::string captionName = "rewardTxt",
                         std::string pictureName = "rewardImg");

}  // namespace hasol
