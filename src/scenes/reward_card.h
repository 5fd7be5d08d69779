// A card that announces a payment for a few seconds, and leaves the rest of the screen in use.
#pragma once

#include "scenes/kit.h"

namespace hasol {

struct RewardCard {
  Node* panel;  ///< Hidden at first.
  Label* amount;
};

/// Is centred on `centre`; its label is named `amountName`.
RewardCard AddRewardCard(Node& layer, std::string name, Vec2 centre, std::string title,
                         std::string_view currencyIcon, std::string amountName);

}  // namespace hasol
