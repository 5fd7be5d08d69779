// The guide quest's panel, the locks that it keeps on the menu, and the banners of what it opens.

#include "growth/tutorial_manager.h"
#include "platform/engine.h"
#include "scenes/main_scene.h"

namespace hasol {
namespace {

// Builds the guide quest's panel, the padlocks on the menu and the banners, and hands them to the
// TutorialManager through its view. BuildGuide reads the tabs, the menu buttons and the special
// panel from the scene, so BuildFrame and BuildHeader must have run before it. The banners are
// stored by their index in this table, so reordering the texts changes which one an index shows.
constexpr const char* kBanners[kGuideBannerCount] = {
    "<color=yellow>뽑기</color>와 <color=yellow>장수</color> 메뉴가 열렸습니다!",
    "<color=yellow>보물</color> 메뉴가 열렸습니다!",
    ("<color=yellow>임무</color>, <color=yellow>관문 돌파</color>, <color=yellow>일기토</color>가 "
     "열렸습니다!"),
};

/// Lets its node's light swell and fade, to draw the eye.
class Breathing final : public Behaviour {
 public:
  using Behaviour::Behaviour;

  // The alpha runs between 0.2 and 1.0, and one swell takes 2π / 5, about 1.26 seconds. It follows
  // the engine's clock and not a sum of frame times, so the rhythm does not depend on the frame
  // rate.
  void Update(float /*dt*/) override {
    constexpr double kRadiansPerSecond = 5;
    node.tint.a = static_cast<float>(0.6 + 0.4 * std::sin(engine.time.now * kRadiansPerSecond));
  }
};

void AddPanel(MainScene& scene, TutorialManager& guide) {
  TutorialManager::View& view = guide.view;
  // What is left in the panel's place when the guide is over.
  Node& plaque = AddGround(*scene.layers.frame, "plaque", kGuideBox, "ui/inset");
  AddText(plaque, "motto", BoxOf(plaque).Inset(12), "도원의 맹세를 품고 천하로", Bold(24, kTrim));

  // The panel has the plaque's box and is added after it, so it covers the motto for as long as it
  // is shown.
  Node& panel = AddGround(*scene.layers.frame, "tutoPanel", kGuideBox, "ui/parchment");
  panel.blocksPointer = true;
  view.tutoPanel = &panel;
  AddText(panel, "heading", {16, 6, 120, 26}, "가이드 퀘스트",
          Bold(18, Rgb(0x80501E), Align::Left));
  view.tutoInfoTxt = &AddText(panel, "tutoInfoTxt", {136, 6, 178, 26}, "강화 버튼을 누르세요",
                              Bold(18, Rgb(0xB3261E), Align::Right));
  Node& well = AddGround(panel, "well", {10, 33, 308, 39}, "ui/inset");
  view.tutoTxt = &AddText(well, "tutoTxt", {10, 2, 290, 35}, "", Bold(22, kWhite, Align::Left));

  const Rect claimBox{324, 9, 92, 64};
  // A negative inset grows the box: {324, 9, 92, 64} becomes {317, 2, 106, 78}, a rim of 7 around
  // the button. The light is added before the button so that it shines from behind.
  view.rewardEffect =
      &AddGround(panel, "rewardEffect", claimBox.Inset(-7), "ui/round", Rgb(0xFF9A2E));
  view.rewardEffect->Add<Breathing>();
  Button& claim = AddButton(panel, "tutoRewardButton", claimBox, "", ButtonLook::Green,
                            [&guide] { guide.ButtonCleadTutorial(); });
  AddPicture(claim.node, "currency", {9, 12, 34, 34}, "icon/special");
  view.tutoRewardButton = &claim;
  view.tutoRewardTxt = &CaptionOf(claim);
  view.tutoRewardTxt->node.name = "tutoRewardTxt";
  // The caption is narrowed to the right part of the button, because the currency's picture takes
  // x from 9 to 43.
  view.tutoRewardTxt->node.SetBox({44, 12, 38, 34});
}

// The order of the calls fixes the indices in both lists, and the lists differ. contentsButton
// holds heroes, treasures, quests, castle, duel; contentImg holds heroes, draw, equipment,
// treasures, quests, castle, duel. Treasures are thus button 1 but picture 3.
void AddLocks(MainScene& scene, TutorialManager::View& view) {
  const auto tab = [&](MainTab which) { return scene.tabs[static_cast<int>(which)]; };
  const auto lock = [&](MenuButton content) {
    Node& button = content.button->node;
    Node& padlock =
        AddPicture(button, "lock", {button.size.x / 2 - 16, 18, 32, 32}, "icon/lock").node;
    padlock.Hide();
    // The padlock follows the button's state by itself: whoever turns the button off or on need
    // not know of the lock. It starts hidden and first appears on a change to off.
    content.button->onInteractableChanged = [&padlock](bool on) { padlock.SetActive(!on); };
    view.contentsButton.push_back(content.button);
    view.contentImg.push_back(&content.picture->node);
  };

  const MenuButton heroes = tab(MainTab::Heroes);
  Image& equipment =
      AddPicture(heroes.button->node, "equipment", {78, 36, 30, 30}, "icon/kind_weapon");
  lock(heroes);
  // The draws' button stays in use, and answers an early tap with a notice.
  view.contentImg.push_back(&scene.menu.draw.picture->node);
  view.contentImg.push_back(&equipment.node);
  for (const MenuButton& content :
       {tab(MainTab::Treasures), tab(MainTab::Quests), scene.menu.castle, scene.menu.duel}) {
    lock(content);
  }
}

}  // namespace

void BuildGuide(MainScene& scene) {
  TutorialManager& guide = *scene.game.tutoMgr;
  AddPanel(scene, guide);
  AddLocks(scene, guide.view);

  for (int i = 0; i < kGuideBannerCount; ++i) {
    Node& banner =
        AddCover(*scene.layers.results, "openContentTxt_" + std::to_string(i), kTickerBox, kTrim);
    // The fill leaves 2 pixels of the trim colour at the top and the bottom as border lines.
    AddFill(banner, "ground", {0, 2, kTickerBox.w, kTickerBox.h - 4}, Rgb(0xA82A22));
    AddText(banner, "text", BoxOf(banner), kBanners[i], Outlined(22));
    banner.Hide();
    guide.view.openContentTxt[i] = &banner;
  }

  // This copies the pointer as it is now, so the header must already have set it.
  guide.view.specialPanel = scene.specialPanel;
  scene.engine.templates.Define("RewardText", [](Node& text) {
    text.size = {90, 32};
    text.Add<Label>("", Outlined(24, Rgb(0x7FE3BE)));
  });
}

}  // namespace hasol
