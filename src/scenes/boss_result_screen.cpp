// What follows a boss: the result with his gold, and now and then the request for a review.

#include "battle/battle_manager.h"
#include "battle/result_panel.h"
#include "record/exit_manager.h"
#include "scenes/main_scene.h"

namespace hasol {
namespace {

/// It opens every minute or so, and therefore keeps out of the way of whatever the player is doing.
void AddResultPanel(MainScene& scene, BattleManager& battle) {
  BattleView& view = battle.view;
  Node& panel =
      AddGround(*scene.layers.results, "bossResultPanel", {128, 180, 464, 244}, "ui/dialog");
  panel.blocksPointer = true;

  Node& frame = AddGround(panel, "frame", {26, 24, 96, 96}, "ui/frame_3");
  view.bossResultFaceImg = &AddPicture(frame, "bossResultFaceImg", BoxOf(frame).Inset(6), "");
  view.bossResultNameTxt =
      &AddText(panel, "bossResultNameTxt", {132, 26, 308, 38}, "", Outlined(24));
  Node& pill = AddGround(panel, "pill", {134, 70, 304, 46}, "ui/pill");
  AddPicture(pill, "icon", {7, 5, 36, 36}, "icon/gold");
  view.bossResultGoldTxt =
      &AddText(pill, "bossResultGoldTxt", {46, 0, 240, 46}, "", Bold(26, kPaleGold, Align::Right));

  const Action collect = [&battle] { battle.ButtonGetReward(); };
  Button& collectButton =
      AddButton(panel, "bossRewardButton", {26, 130, 200, 62}, "", ButtonLook::Gold, collect);
  view.bossRewardTxt = &CaptionOf(collectButton);
  view.bossRewardTxt->node.name = "bossRewardTxt";
  view.bossRewardButton = &collectButton.node;
  Button& advert = AddButton(panel, "bossAdsButton", {238, 130, 200, 62}, "5배 받기",
                             ButtonLook::Green, [&battle] { battle.ButtonAdsReward(); });
  AddPicture(advert.node, "icon", {26, 8, 40, 40}, "icon/advert");
  CaptionOf(advert).node.SetBox({68, 0, 112, 56});
  view.bossAdsButton = &advert.node;

  Label& countdown = AddText(panel, "autoResultTxt", {112, 196, 240, 28}, "", Bold(18, kSoftText));
  view.bossResultPanel = &panel.Add<ResultPanel>(countdown, "초 후 보상받음");
  scene.game.exitMgr->AddClosable(panel, collect);
}

void AddReviewPrompt(MainScene& scene, BattleManager& battle) {
  const Action close = [&battle] { battle.ButtonCloseReview(); };
  const Dialog dialog = AddDialog(*scene.layers.popups, "reviewPanel", {560, 380}, "리뷰 남기기");
  Node& body = *dialog.body;
  for (int i = 0; i < 5; ++i) {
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

void BuildBossResult(MainScene& scene) {
  AddResultPanel(scene, *scene.game.battleMgr);
  AddReviewPrompt(scene, *scene.game.battleMgr);
}

}  // namespace hasol
