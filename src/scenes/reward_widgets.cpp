#include "scenes/reward_widgets.h"

#include "scenes/kit.h"

namespace hasol {

RewardPanel& AddRewardPanel(Node& layer, std::string name, std::string title) {
  Node& panel = AddGround(layer, std::move(name), {24, 116, 672, 264}, "ui/dialog");
  panel.blocksPointer = true;
  panel.Hide();

  Node& light = panel.AddChild("light", BoxOf(panel).Inset(12));
  light.clipsChildren = true;
  Node& rays =
      AddGround(light, "rays", {24, -180, 600, 600}, "effect/rays", kTrim.WithAlpha(0.35f));
  Node& ribbon = AddGround(panel, "ribbon", {166, -10, 340, 62}, "ui/ribbon");
  AddText(ribbon, "title", {40, 0, 260, 58}, std::move(title), Outlined(26, kPaleGold));
  return panel.Add<RewardPanel>(panel.AddChild("row", {20, 68, 632, 176}), rays);
}

RewardCard AddRewardCard(RewardPanel& panel, std::string name, std::string captionName,
                         std::string pictureName) {
  Node& frame = AddGround(panel.row, std::move(name), {0, 0, 124, 124}, "ui/inset");
  return {frame.Get<Image>(), &AddPicture(frame, std::move(pictureName), BoxOf(frame).Inset(8), ""),
          &AddText(frame, std::move(captionName), {0, 130, 124, 42}, "", Outlined(28))};
}

}  // namespace hasol
