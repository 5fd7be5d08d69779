// What can appear over every screen: the toasts, the exit dialog, the no-network panel, the stop
// notice, and the migration's compensation.

#include "record/db_manager.h"
#include "record/exit_manager.h"
#include "record/game_manager.h"
#include "record/object_pooling.h"
#include "scenes/main_scene.h"

namespace hasol {
namespace {

// The message has no button and is not registered as closable here, so it stays until the manager
// that holds the node hides it. The returned root covers the whole dialog, not just its body.
Node& AddMessage(Node& layer, std::string name, std::string title, const char* icon,
                 std::string text) {
  const Dialog dialog = AddDialog(layer, std::move(name), {600, 340}, std::move(title));
  AddPicture(*dialog.body, "icon", {264, 104, 72, 72}, icon);
  AddText(*dialog.body, "text", {30, 190, 540, 110}, std::move(text), Regular(24));
  return *dialog.root;
}

// Both answers go to the exit manager. The buttons are 220 wide, with 50 outside and 20 between
// them, which fills the dialog's 560.
Node& AddExitDialog(Node& layer, ExitManager& exit) {
  const Dialog dialog = AddDialog(layer, "exitPanel", {560, 310}, "게임 종료");
  AddText(*dialog.body, "text", {30, Dialog::kTop, 500, 100}, "게임을 종료하시겠습니까?",
          Regular(24));
  AddButton(*dialog.body, "closeExitButton", {50, 200, 220, 70}, "계속하기", ButtonLook::Dark,
            [&exit] { exit.ButtonCloseExit(); });
  AddButton(*dialog.body, "exitButton", {290, 200, 220, 70}, "종료", ButtonLook::Red,
            [&exit] { exit.ButtonExit(); });
  return *dialog.root;
}

void AddCompensation(MainScene& scene) {
  const Dialog dialog = AddDialog(*scene.layers.popups, "rewardPanel", {520, 300}, "보상 지급");
  AddIconWell(*dialog.body, "icon", {212, 104, 96, 96}, "icon/special");
  GameManager::View& view = scene.game.gameMgr->view;
  // The view gets the panel and the empty amount label; the icon is fixed, so the game manager
  // sets nothing but the text.
  view.rewardPanel = dialog.root;
  view.rewardTxt = &AddText(*dialog.body, "rewardTxt", {40, 214, 440, 48}, "", Bold(32, kPaleGold));
}

void AddToasts(MainScene& scene) {
  // A toast is placed in world units, far from its parent; this brings it to the screen's centre.
  Node& uiCanvas = scene.layers.system->AddChild("uiCanvas");
  uiCanvas.SetScale(kPixelsPerUnit);
  // Cancels the toast's far position: a child at kNoticePosition is scaled to kNoticePosition *
  // kPixelsPerUnit, and this offset takes the same amount away, leaving 0. Scale and position must
  // use the same factor, or toasts drift from the centre.
  uiCanvas.SetPosition(kNoticePosition * -kPixelsPerUnit);
  scene.game.uiMgr->view.uiCanvas = &uiCanvas;

  // Registers how a toast is built, under the name by which the pool is asked for it. The text is
  // left empty because a pooled panel is reused for different messages.
  scene.game.pool->Define(PoolFamily::Effect, "NoticePanel", [](Node& panel) {
    panel.size = {720, 60};
    // Extends 3 units beyond the inner ground on every side, from 21 to 699 against 24 to 696,
    // which shows as a dark rim.
    AddGround(panel, "edge", {21, -3, 678, 66}, "ui/round", kInk);
    AddGround(panel, "Image", {24, 0, 672, 60}, "ui/round", kPaleGold);
    AddText(panel, "text", {36, 8, 648, 44}, "", Bold(26, kInk));
  });
}

}  // namespace

void BuildSystemPanels(MainScene& scene) {
  AddCompensation(scene);
  AddToasts(scene);

  Node& layer = *scene.layers.system;
  ExitManager& exit = *scene.game.exitMgr;
  exit.view.offLinePanel = &AddMessage(
      layer, "offLinePanel", "연결 끊김", "icon/offline",
      "네트워크 또는 저장 공간을 확인해 주세요.\n다시 저장할 수 있게 되면 이어서 진행합니다.");
  exit.view.exitPanel = &AddExitDialog(layer, exit);
  // The stop notice shares the system layer with the other panels but is handed to the database
  // manager, which decides when it appears.
  scene.game.dbMgr->view.stopNoticePanel =
      &AddMessage(layer, "stopNoticePanel", "중복 접속", "icon/info",
                  "다른 기기에서 접속하였습니다.\n게임을 종료합니다.");
}

}  // namespace hasol
