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
  // `faintest` is the alpha at the lowest point of the swing, from 0 to 1.
  Throb(Node& node, float faintest) : Behaviour(node), faintest(faintest) {}

  void Update(float /*dt*/) override {
    constexpr double kRadiansPerSecond = 7;
    // One swell takes 2π / 7, about 0.9 seconds. The sine of -1 to 1 is mapped to 0 to 1 and then
    // to `faintest` to 1: with 0.6, a sine of 0 gives 0.8. It reads the shared clock, so all
    // throbbing nodes swell in step, and it overwrites any alpha set elsewhere.
    const auto wave = static_cast<float>(std::sin(engine.time.now * kRadiansPerSecond));
    node.tint.a = std::lerp(faintest, 1.0f, (wave + 1) / 2);
  }

 private:
  float faintest;
};

/// Its second line is the way through the stage, with the boss at the end.
void AddRibbon(MainScene& scene, Node& hud) {
  // The ribbon's widgets are handed to three owners: the stage manager's counter, the battle's
  // view and the data manager's view.
  StageManager::CounterView& counter = scene.game.stageMgr->counterView;
  BattleView& view = scene.game.battleMgr->view;
  Node& ribbon = AddGround(hud, "ribbon", {182, 106, 356, 70}, "ui/ribbon");
  scene.game.dataMgr->view.curStoryTxt =
      &AddText(ribbon, "curStoryTxt", {34, 7, 156, 28}, "", Outlined(22, kWhite, Align::Right));
  counter.curStageTxt =
      &AddText(ribbon, "curStageTxt", {200, 7, 112, 28}, "", Outlined(22, kPaleGold, Align::Left));
  counter.battleNumTxt = &AddText(ribbon, "battleNumTxt", {22, 37, 56, 24}, "", Outlined(18));
  constexpr Rect kBossBox{186, 33, 32, 32};
  for (int i = 0; i < kBattlesPerStage; ++i) {
    const bool isBoss = i == kBattlesPerStage - 1;
    // Small pips start at 80 and follow every 11.6, which leaves 0.6 between them. Nine fit: the
    // ninth ends at 183.8, just short of the boss's socket at 186, and a tenth small one would run
    // into it.
    const Rect box = isBoss ? kBossBox : Rect{80 + 11.6f * static_cast<float>(i), 44, 11, 11};
    // The dark socket stays visible; its `lit` child is what the counter receives, so that it can
    // be switched without touching the socket.
    Node& socket = AddGround(ribbon, "pip_" + std::to_string(i), box, "ui/circle", Rgb(0x4A1512));
    counter.battlePips[i] =
        &AddGround(socket, "lit", BoxOf(socket).Inset(1), "ui/circle", isBoss ? kFlame : kPaleGold);
  }
  // The same square as the last pip's lit disc, one unit inside the boss's socket.
  view.stageBossFaceImg = &AddPicture(ribbon, "stageBossFaceImg", kBossBox.Inset(1), "");
  view.stageBossNameTxt = &AddText(ribbon, "stageBossNameTxt", {221, 37, 116, 24}, "",
                                   Outlined(18, kWhite, Align::Left));
}

void AddFighterBars(BattleView& view, Node& hud) {
  view.playerHpSlider = &AddBar(hud, "playerHpSlider", kOwnBarBox, Rgb(0x3FA568));
  view.enemyHpSlider = &AddBar(hud, "enemyHpSlider", kOpponentBarBox, kBlood);
  constexpr Rect kBossBar{392, kOpponentBarBox.y, 322, 22};
  view.bossHpSlider = &AddBar(hud, "bossHpSlider", kBossBar, kBlood);
  Node& bossBar = view.bossHpSlider->node;
  // A child of the boss's bar, so its box is relative to that bar and it is hidden along with it.
  // It starts at 20, overlapping the bar's lower edge by 2, and ends at 16 + 306 = 322, flush with
  // its right end.
  view.bossTimeSlider =
      &AddBar(bossBar, "bossTimeSlider", {16, kBossBar.h - 2, kBossBar.w - 16, 14}, Rgb(0x5CC8F5));
  AddPicture(bossBar, "clock", {-2, kBossBar.h - 6, 24, 24}, "icon/clock");
  for (Slider* bar : {view.playerHpSlider, view.enemyHpSlider, view.bossHpSlider}) bar->node.Hide();

  // Upside down, and placed so that the running labels' own positions bring them under the bars.
  view.battlePanel = &hud.AddChild("battlePanel", {320, 288});
  view.battlePanel->SetScale({1, -1});
}

void AddFever(BattleManager& battle, Node& hud) {
  BattleView& view = battle.view;
  view.feverMask = &hud.AddChild("feverMask", kFieldBox);
  view.feverMask->Add<Image>("ui/fever_mask");
  view.feverMask->Add<Throb>(0.6f);
  view.feverMask->Hide();
  // The ribbon and the bars are already in the hud, so without this the mask would lie over them.
  view.feverMask->MoveToBack();

  view.feverButton = &AddTapArea(hud, "feverButton", {168, 471, 360, 56},
                                 [&battle] { battle.ButtonStartFever(); });
  Node& button = view.feverButton->node;
  // Added before the slider and 6 units larger on every side, so it shows as a rim around it.
  Node& glow = AddGround(button, "glow", {32, 14, 328, 42}, "ui/round", Rgb(0xFFF3A0));
  glow.Add<Throb>(0.35f);
  view.feverSlider = &AddBar(button, "feverSlider", {38, 20, 316, 30}, kFlame);
  AddPicture(button, "icon", {0, 4, 50, 50}, "icon/fever");
  Label& caption = AddText(button, "caption", {52, 20, 288, 30}, "", Outlined(18));
  // The captured references name the nodes themselves and not this function's locals, so they hold
  // after it returns, as long as those nodes live.
  view.feverButton->onInteractableChanged = [&glow, &caption](bool ready) {
    glow.SetActive(ready);
    caption.SetText(ready ? "눌러서 분노 발동!" : "하솔의 분노");
  };
}

/// Beside the boss's bar, where it hides nobody.
Node& AddBossWarning(Node& hud) {
  Node& banner = AddGround(hud, "bossWarning", {38, 177, 316, 42}, "ui/round", kBlood);
  // Inset by 2, so the red ground beneath remains as a border.
  AddGround(banner, "ground", BoxOf(banner).Inset(2), "ui/round", Rgb(0x4A0A08));
  // The throb sits on this child alone, so the banner's ground keeps its alpha while the caption
  // and swords pulse.
  Node& alarm = banner.AddChild("alarm", BoxOf(banner));
  alarm.Add<Throb>(0.7f);
  AddText(alarm, "caption", {78, 2, 160, 38}, "대장 출현!", Outlined(28, Rgb(0xFFD84A)));
  // The caption spans 78 to 238, and either picture keeps 4 units away from it: the left one ends
  // at 74, the right one starts at 242.
  for (const float x : {40.0f, 242.0f}) AddPicture(alarm, "swords", {x, 4, 34, 34}, "icon/duel");
  banner.Hide();
  return banner;
}

Node& AddEventBadge(Node& hud) {
  // Fits between the fever button, which ends at 528, and the mode button, which starts at 595.
  Node& badge = hud.AddChild("hotTxt", {531, 464, 60, 60});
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
  AddFighterBars(view, hud);
  view.bossWarning = &AddBossWarning(hud);
  AddFever(battle, hud);
  view.hotTxt = &AddEventBadge(hud);

  Button& mode = AddButton(hud, "rushButton", {595, 466, 120, 56}, "", ButtonLook::Red,
                           [&battle] { battle.ButtonBattleMode(); });
  // The battle's view keeps the button's own image next to the two sprite names, so the look can
  // change with the mode without rebuilding the button.
  view.rushImage = mode.node.Get<Image>();
  view.rushSprite = {"ui/button_red", "ui/button_green"};
  view.rushModeTxt = &CaptionOf(mode);
  view.rushModeTxt->node.name = "rushModeTxt";

  // Placed so that the gains' own offsets bring them to the ground where the enemy fell.
  view.goldPanel = &hud.AddChild("goldPanel", {380, 488});
  view.expPanel = &hud.AddChild("expPanel", {320, 488});
  // Placed in the overlays layer and not in the hud, since it has to cover the whole screen. It
  // starts hidden, or the game would open on black.
  view.fadeCanvas = &AddCover(*scene.layers.overlays, "fadeCanvas", kScreen, kBlack);
  view.fadeCanvas->Hide();
}

}  // namespace hasol
