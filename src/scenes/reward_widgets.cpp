/*
 * Builds the hidden reward panel and the cards that are put on its row. AddRewardPanel comes
 * first, since AddRewardCard hangs its frame under that panel's row.
 */
#include "scenes/reward_widgets.h"

#include "scenes/kit.h"

namespace hasol {

RewardPanel& AddRewardPanel(Node& layer, std::string name, Rect box, std::string title) {
  Node& panel = AddGround(layer, std::move(name), box, "ui/dialog");
  panel.blocksPointer = true;
  panel.Hide();

  const float middle = box.w / 2;
  // The rays are 600 wide and high, so they hang in a clipping node 12 inside the panel's edge and
  // cannot spill over it.
  Node& light = panel.AddChild("light", BoxOf(panel).Inset(12));
  light.clipsChildren = true;
  Node& rays = AddGround(light, "rays", {light.size.x / 2 - 300, -186, 600, 600}, "effect/rays",
                         kTrim.WithAlpha(0.35f));
  Node& ribbon = AddGround(panel, "ribbon", {middle - 170, -10, 340, 62}, "ui/ribbon");
  AddText(ribbon, "title", {40, 0, 260, 58}, std::move(title), Outlined(26, kPaleGold));
  return panel.Add<RewardPanel>(panel.AddChild("row", {20, 64, box.w - 40, 176}), rays);
}

RewardCard AddRewardCard(RewardPanel& panel, std::string name, std::string captionName,
                         std::string pictureName) {
  // Cards all start at the row's corner and are not spaced here. The caption lies below the frame
  // and ends at 130 + 42 = 172, within the row's 176.
  Node& frame = AddGround(panel.row, std::move(name), {0, 0, 124, 124}, "ui/inset");
  return {frame.Get<Image>(), &AddPicture(frame, std::move(pictureName), BoxOf(frame).Inset(8), ""),
          &AddText(frame, std::move(captionName), {0, 130, 124, 42}, "", Outlined(28))};
}

}  // namespace hasol
