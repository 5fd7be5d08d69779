// What follows a boss: the result with his gold, and now and then the request for a review.

#include "battle/battle_manager.h"
#include "battle/result_panel.h"
#include "record/exit_manager.h"
#include "scenes/main_scene.h"

namespace hasol {
namespace {

/// A strong player sees it every few seconds, so it is a strip above the fighters' heads.
void AddResultPanel(MainScene& scene, BattleManager& battle) {
  BattleView& view = battle.view;
  Node& panel = AddGround(*scene.layers.results, "bossResultPanel", {8, 174, 704, 104}, "ui/panel");
  AddGround(panel, "rim", BoxOf(panel), "ui/select");
  panel.blocksPointer = true;

  Node& frame = AddGround(panel, "frame", {12, 12, 80, 80}, "ui/frame_3");
  // The face, name and gold start empty; the battle manager reaches them through the pointers
  // stored in its view.
  view.bossResultFaceImg = &AddPicture(frame, "bossResultFaceImg", BoxOf(frame).Inset(6), "");
  view.bossResultNameTxt = &AddText(panel, "bossResultNameTxt", {102, 12, 280, 34}, "",
                                    Outlined(22, kWhite, Align::Left));
  Node& pill = AddGround(panel, "pill", {100, 50, 280, 42}, "ui/pill");
  AddPicture(pill, "icon", {6, 5, 32, 32}, "icon/gold");
  view.bossResultGoldTxt =
      &AddText(pill, "bossResultGoldTxt", {42, 0, 224, 42}, "", Bold(24, kPaleGold, Align::Right));

  // The reward button and the exit manager share this action, so closing the strip through the
  // exit manager also collects the reward instead of dropping it.
  const Action collect = [&battle] { battle.ButtonGetReward(); };
  Button& collectButton =
      AddButton(panel, "bossRewardButton", {552, 12, 140, 58}, "", ButtonLook::Gold, collect);
  view.bossRewardTxt = &CaptionOf(collectButton);
  // AddButton has already made the caption node, so it is renamed here to match the view field
  // that points to it.
  view.bossRewardTxt->node.name = "bossRewardTxt";
  Button& advert = AddButton(panel, "bossAdsButton", {392, 12, 154, 58}, "5배 받기",
                             ButtonLook::Green, [&battle] { battle.ButtonAdsReward(); });
  AddPicture(advert.node, "icon", {10, 9, 34, 34}, "icon/advert");
  // The caption begins at x 46, just past the icon, which ends at 10 + 34 = 44.
  CaptionOf(advert).node.SetBox({46, 0, 100, 52});
  view.bossAdsButton = &advert.node;

  Label& countdown = AddText(panel, "autoResultTxt", {512, 71, 170, 24}, "", Bold(18, kSoftText));
  view.bossResultPanel = &panel.Add<ResultPanel>(countdown, "초 후 보상받음");
  scene.game.exitMgr->AddClosable(panel, collect);
}

// The "later" button and the exit manager both run ButtonCloseReview, so the manager learns of a
// refusal whichever way the prompt is closed.
void AddReviewPrompt(MainScene& scene, BattleManager& battle) {
  const Action close = [&battle] { battle.ButtonCloseReview(); };
  const Dialog dialog = AddDialog(*scene.layers.popups, "reviewPanel", {560, 380}, "리뷰 남기기");
  Node& body = *dialog.body;
  for (int i = 0; i < 5; ++i) {
    // The stars stand 56 pixels apart and are 48 wide, so the row runs from 144 to 144 + 4 * 56 +
    // 48 = 416, which is centred in the 560-pixel dialog.
    AddPicture(body, "star", {144 + 56.0f * static_cast<float>(i), 100, 48, 48}, "ui/star");
  }
  AddText(body, "message", {40, 172, 480, 80},
          "하솔전을 재미있게 즐기고 계신가요?\n남겨 주신 리뷰는 큰 힘이 됩니다.",
          Paragraph(24, kSoftText, Align::Centre));
  AddButton(body, "closeReviewButton", {40, 276, 230, 68}, "나중에", ButtonLook::Dark, close);
  AddButton(body, "gotoReviewButton", {290, 276, 230, 68}, "리뷰 쓰기", ButtonLook::Gold,
            [&battle] { battle.ButtonGotoReview(); });
  battle.view.reviewPanel = dialog.root;
  scene.game.exitMgr->AddClosable(*dialog.root, close);
}

}  // namespace

// Both parts dereference the battle manager and the exit manager, so these must exist before the
// screen is built.
void BuildBossResult(MainScene& scene) {
  AddResultPanel(scene, *scene.game.battleMgr);
  AddReviewPrompt(scene, *scene.game.battleMgr);
}

}  // namespace hasol
