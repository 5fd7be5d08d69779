// What lies over the battlefield: the stage's ribbon, the bars, fever and the battle mode.

#include "battle/battle_manager.h"
#include "growth/stage_manager.h"
#include "platform/engine.h"
#include "record/data_manager.h"
#include "scenes/main_scene.h"

namespace hasol {
namespace {

constexpr Color kBlood = Rgb(0xE2452F);
constexpr Color kFlame = Rgb(0xFF8A2B);

/// Lets its node's alpha swell and ebb, to catch the eye.
class Throb final : public Behaviour {
 public:
  Throb(Node& node, float faintest) : Behaviour(node), faintest(faintest) {}

  void Update(float /*dt*/) override {
    constexpr double kRadiansPerSecond = 7;
    const auto wave = static_cast<float>(std::sin(engine.time.now * kRadiansPerSecond));
    node.tint.a = std::lerp(faintest, 1.0f, (wave + 1) / 2);
  }

 private:
  float faintest;
};

void AddRibbon(MainScene& scene, Node& hud) {
  StageManager::CounterView& counter = scene.game.stageMgr->counterView;
  Node& ribbon = AddGround(hud, "ribbon", {196, 104, 328, 68}, "ui/ribbon");
  scene.game.dataMgr->view.curStoryTxt =
      &AddText(ribbon, "curStoryTxt", {28, 6, 152, 32}, "", Outlined(22, kWhite, Align::Right));
  counter.curStageTxt =
      &AddText(ribbon, "curStageTxt", {190, 6, 112, 32}, "", Outlined(22, kPaleGold, Align::Left));

  for (int i = 0; i < kBattlesPerStage; ++i) {
    const bool isBoss = i == kBattlesPerStage - 1;
    const Vec2 centre{52 + 18.5f * static_cast<float>(i) + (isBoss ? 3.0f : 0.0f), 49};
    const Rect box = Rect{centre.x, centre.y}.Inset(isBoss ? -10 : -7.5f);
    Node& socket = AddGround(ribbon, "pip_" + std::to_string(i), box, "ui/circle", Rgb(0x4A1512));
    counter.battlePips[i] =
        &AddGround(socket, "lit", BoxOf(socket).Inset(2), "ui/circle", isBoss ? kFlame : kPaleGold);
  }
  counter.battleNumTxt = &AddText(ribbon, "battleNumTxt", {234, 37, 62, 24}, "", Outlined(18));
}

/// The plate under the ribbon names the stage's boss; in his battle it becomes his bar.
void AddBossPlate(BattleView& view, Node& hud) {
  constexpr Rect kPlate{236, 174, 264, 30};
  AddGround(hud, "bossPlate", kPlate, "ui/bar_back", kWhite.WithAlpha(0.8f));
  view.bossHpSlider = &AddBar(hud, "bossHpSlider", kPlate, kBlood);
  view.bossTimeSlider = &AddBar(view.bossHpSlider->node, "bossTimeSlider",
                                {16, kPlate.h - 2, kPlate.w - 24, 15}, Rgb(0x5CC8F5));
  view.bossHpSlider->node.Hide();
  view.stageBossNameTxt =
      &AddText(hud, "stageBossNameTxt", {kPlate.x + 28, kPlate.y, kPlate.w - 40, kPlate.h}, "",
               Outlined(18));
  Node& frame = AddGround(hud, "bossFrame", {214, 170, 48, 48}, "ui/frame_3");
  view.stageBossFaceImg = &AddPicture(frame, "stageBossFaceImg", BoxOf(frame).Inset(4), "");
}

void AddFighterBars(BattleView& view, Node& hud) {
  view.enemyHpSlider = &AddBar(hud, "enemyHpSlider", {440, 248, 124, 16}, kBlood);
  view.playerHpSlider = &AddBar(hud, "playerHpSlider", {210, 248, 124, 16}, Rgb(0x3FA568));
  view.enemyHpSlider->node.Hide();
  view.playerHpSlider->node.Hide();
  // Upside down, and placed so that the running labels' own positions bring them over the bars.
  view.battlePanel = &hud.AddChild("battlePanel", {340, 304});
  view.battlePanel->SetScale({1, -1});
}

void AddFever(BattleManager& battle, Node& hud) {
  BattleView& view = battle.view;
  view.feverMask = &hud.AddChild("feverMask", kFieldBox);
  view.feverMask->Add<Image>("ui/fever_mask");
  view.feverMask->Add<Throb>(0.6f);
  view.feverMask->Hide();
  view.feverMask->MoveToBack();

  view.feverButton = &AddTapArea(hud, "feverButton", {160, 471, 384, 56},
                                 [&battle] { battle.ButtonStartFever(); });
  Node& button = view.feverButton->node;
  Node& glow = AddGround(button, "glow", {32, 14, 352, 42}, "ui/round", Rgb(0xFFF3A0));
  glow.Add<Throb>(0.35f);
  view.feverSlider = &AddBar(button, "feverSlider", {38, 20, 340, 30}, kFlame);
  AddPicture(button, "icon", {0, 4, 50, 50}, "icon/fever");
  Label& caption = AddText(button, "caption", {52, 20, 312, 30}, "", Outlined(18));
  view.feverButton->onInteractableChanged = [&glow, &caption](bool ready) {
    glow.SetActive(ready);
    caption.SetText(ready ? "눌러서 분노 발동!" : "하솔의 분노");
  };
}

Node& AddBossWarning(Node& hud) {
  Node& banner = AddFill(hud, "bossWarning", {0, 430, 720, 52}, Rgb(0x4A0A08).WithAlpha(0.78f));
  AddFill(banner, "top", {0, 0, 720, 2}, kBlood);
  AddFill(banner, "bottom", {0, 50, 720, 2}, kBlood);
  Node& alarm = banner.AddChild("alarm", BoxOf(banner));
  alarm.Add<Throb>(0.7f);
  AddText(alarm, "caption", {270, 4, 180, 44}, "대장 출현!", Outlined(32, Rgb(0xFFD84A)));
  for (const float x : {222.0f, 456.0f}) AddPicture(alarm, "swords", {x, 5, 42, 42}, "icon/duel");
  banner.Hide();
  return banner;
}

Node& AddEventBadge(Node& hud) {
  Node& badge = hud.AddChild("hotTxt", {136, 110, 60, 60});
  AddPicture(badge, "icon", {8, 0, 44, 44}, "icon/event");
  AddText(badge, "caption", {0, 39, 60, 20}, "보상 2배", Outlined(15, Rgb(0xFFD84A)));
  badge.Hide();
  return badge;
}

}  // namespace

void BuildBattleHud(MainScene& scene) {
  BattleManager& battle = *scene.game.battleMgr;
  BattleView& view = battle.view;
  Node& hud = *scene.layers.field;

  AddRibbon(scene, hud);
  AddBossPlate(view, hud);
  AddFighterBars(view, hud);
  view.bossWarning = &AddBossWarning(hud);
  AddFever(battle, hud);
  view.hotTxt = &AddEventBadge(hud);

  Button& mode = AddButton(hud, "rushButton", {592, 468, 120, 56}, "", ButtonLook::Red,
                           [&battle] { battle.ButtonBattleMode(); });
  view.rushImage = mode.node.Get<Image>();
  view.rushSprite = {"ui/button_red", "ui/button_green"};
  view.rushModeTxt = &CaptionOf(mode);
  view.rushModeTxt->node.name = "rushModeTxt";

  view.goldPanel = scene.goldPanel;
  view.expPanel = scene.expPanel;
  view.fadeCanvas = &AddCover(*scene.layers.overlays, "fadeCanvas", kScreen, kBlack);
  view.fadeCanvas->Hide();
}

}  // namespace hasol
