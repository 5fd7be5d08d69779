// The buffs' buttons and their notice, the panel of the offline gold, and the advert card.

#include "battle/buff_manager.h"
#include "online/ads_manager.h"
#include "online/advert_card.h"
#include "record/exit_manager.h"
#include "scenes/main_scene.h"
#include "scenes/reward_widgets.h"

namespace hasol {
namespace {

void AddBuffButton(Node& layer, BuffManager& buffs, int i) {
  // The same index names the node, selects the icon and gives the place in the view's arrays, so
  // picture, action and view entries stay matched.
  const std::string number = std::to_string(i);
  const Rect box = SkyButtonBox(i);
  // The action copies i, because it runs long after this call has returned.
  Button& button =
      AddTapArea(layer, "buffButton_" + number, box, [&buffs, i] { buffs.ButtonBuff(i); });
  Node& node = button.node;
  node.Add<Image>("ui/card");
  AddPicture(node, "picture", BoxOf(node).Inset(7), "icon/buff_" + number);
  Node& block = AddGround(node, "buffBlockMask", BoxOf(node), "ui/round", kBlack.WithAlpha(0.15f));
  // The image of the fill is kept rather than its node, since the fill direction is set on the
  // image.
  Image& mask =
      *AddFill(node, "buffMask", BoxOf(node).Inset(4), kBlack.WithAlpha(0.55f)).Get<Image>();
  mask.fill = Image::Fill::BottomToTop;
  // The gold outline belongs to the label, which is shown for as long as the buff is on.
  Label& time = AddText(node, "buffTimeTxt", {2, 33, 52, 20}, "", Outlined(16, kPaleGold));
  // The offset cancels the label's own position at (2, 33), so the outline lands on the button's
  // corner and covers its whole box.
  AddGround(time.node, "outline", {-2, -33, box.w, box.h}, "ui/select");
  // Hiding the label hides the outline with it, because the outline is its child.
  time.node.Hide();

  buffs.view.buffButton[i] = &button;
  buffs.view.buffBlockMask[i] = &block;
  buffs.view.buffMask[i] = &mask;
  buffs.view.buffTimeTxt[i] = &time;
}

// One dialog serves all the buffs, so its picture and text start empty. ButtonStartBuff receives
// no index either: the manager itself has to know which buff the notice is about.
void AddNotice(MainScene& scene, BuffManager& buffs) {
  const Dialog dialog = scene.AddClosableDialog("buffNoticePanel", {580, 410}, "버프",
                                                [&buffs] { buffs.ButtonCloseBuff(); });
  Node& body = *dialog.body;
  buffs.view.buffNoticePanel = dialog.root;
  buffs.view.buffNoticeImg = &AddIconWell(body, "buffNoticeImg", {242, 104, 96, 96}, "");
  buffs.view.buffNoticeTxt = &AddText(body, "buffNoticeTxt", {30, 220, 520, 56}, "", Bold(25));
  Button& start = AddButton(body, "startBuffButton", {140, 298, 300, 76}, "광고 보고 받기",
                            ButtonLook::Gold, [&buffs] { buffs.ButtonStartBuff(); });
  AddPicture(start.node, "icon", {40, 12, 46, 46}, "icon/advert");
  // The icon ends at 40 + 46 = 86, and the caption is moved to begin at 90 so that the two do not
  // overlap.
  CaptionOf(start).node.SetBox({90, 0, 180, 70});
}

}  // namespace

void BuildBuffs(MainScene& scene) {
  BuffManager& buffs = *scene.game.buffMgr;
  // The index runs from 0 to kBuffCount - 1, so the view's four arrays must hold at least
  // kBuffCount entries.
  for (int i = 0; i < kBuffCount; ++i) AddBuffButton(*scene.layers.frame, buffs, i);
  AddNotice(scene, buffs);

  BuffManager::View& view = buffs.view;
  view.offRewardPanel =
      &AddRewardPanel(*scene.layers.popups, "offRewardPanel", kRewardOverDialog, "오프라인 보상");
  // The card is built inside the panel, so offRewardPanel has to be assigned first.
  view.offReward = AddRewardCard(*view.offRewardPanel, "offReward", "offRewardGoldTxt");
}

void BuildAdvertCard(MainScene& scene) {
  const Dialog dialog = AddDialog(*scene.layers.overlays, "advertPanel", {660, 690}, "광고");
  dialog.root->Get<Image>()->color = kNight;
  Node& body = *dialog.body;
  const Rect picture{34, 96, 592, 261};
  AddGround(body, "picture", picture, "story/5");
  // A negative inset widens the box: the frame becomes {30, 92, 600, 269} and shows 4 pixels
  // around the picture.
  AddGround(body, "frame", picture.Inset(-4), "ui/select");
  AddText(body, "text", {30, 376, 600, 84},
          "실제 광고를 대신하는 화면입니다.\n끝나기 전에 닫으면 보상을 받지 못합니다.",
          Regular(23));
  Slider& progress = AddBar(body, "advertSlider", {60, 476, 540, 28}, kTrim);
  Label& time = AddText(body, "advertTimeTxt", {30, 514, 600, 40}, "", Bold(24, kPaleGold));

  // The card takes references to the label and the slider, so both are built before it.
  AdvertCard& card = dialog.root->Add<AdvertCard>(time, progress);
  // The close button and the exit manager run the same skip, so leaving by either way is treated
  // alike; the text on the card warns that closing early forfeits the reward.
  const Action skip = [&card] { card.ButtonSkip(); };
  AddButton(body, "closeButton", {220, 580, 220, 70}, "닫기", ButtonLook::Dark, skip);
  scene.game.exitMgr->AddClosable(*dialog.root, skip);
  // The same card stands in both places, so the adverts manager reaches it whether it turns to its
  // first service or to its fallback.
  scene.game.adsMgr->firstService = &card;
  scene.game.adsMgr->fallbackService = &card;
}

}  // namespace hasol
