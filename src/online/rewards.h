// What the shop, the packs, the daily reset and the coupons give. Each function changes the record,
// saves what it changed, and returns how to show it.
#pragma once

#include "items/odds.h"
#include "online/reward_panel.h"

namespace hasol {

struct Managers;

/// Its caption is the plain amount.
Reward GiveSpecial(const Managers& game, int amount);

// A count below zero is forgiven first.
Reward GiveCastleTickets(const Managers& game, int count);
Reward GivePvpTickets(const Managers& game, int count);

/// Redraws nothing.
Reward GiveItem(const Managers& game, Item item);
/// Any item of the category and the grade. Its roster is redrawn.
Reward GiveRandomItem(const Managers& game, DrawCategory category, Grade grade);
/// A hero, a strategist or a piece of equipment, each as likely as the others.
Reward GiveAnyHeroicItem(const Managers& game);
Reward GiveTreasure(const Managers& game, int treasure);

}  // namespace hasol
