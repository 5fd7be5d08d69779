/*
 * Builds a hidden card of 440 by 250 around a given point and returns it with its empty amount
 * label, which the caller fills before showing the panel.
 */
#include "scenes/reward_card.h"

namespace hasol {

RewardCard AddRewardCard(Node& layer, std::string name, Vec2 centre, std::string title,
                         std::string_view currencyIcon, std::string amountName) {
  Node& panel =
      AddGround(layer, std::move(name), {centre.x - 220, centre.y - 125, 440, 250}, "ui/dialog");
  // Stops the pointer on the card's own box, not on the whole layer.
  panel.blocksPointer = true;
  panel.Hide();
  AddGround(panel, "glow", {130, 36, 180, 180}, "ui/glow", kTrim.WithAlpha(0.55f));
  AddText(panel, "title", {30, 24, 380, 44}, std::move(title), Outlined(28, kPaleGold));
  AddPicture(panel, "currency", {184, 90, 72, 72}, currencyIcon);
  return {&panel, &AddText(panel, std::move(amountName), {30, 176, 380, 46}, "", Outlined(32))};
}

}  // namespace hasol
