// What is always on the main screen: the field's buttons, the menu row, the pages and the tab bar.

#include "scenes/main_scene.h"

namespace hasol {
namespace {

// Builds the permanent parts of the main screen in the frame layer and leaves pointers to them in
// the scene and in the UiManager's view. BuildFrame lays the ground first and adds each group over
// it. AddTabs must run before AddStatusPages, which looks up the page that AddTabs stored. The
// titles here are indexed by the number that is cast to MainTab, so their order has to follow that
// enum.
constexpr const char* kTabTitles[kMainTabCount] = {"하솔", "장수",   "임무",
                                                   "보물", "스토리", "상점"};

void AddFieldButtons(MainScene& scene) {
  const auto add = [&](const char* name, Rect box, const char* icon, const char* caption) {
    return AddMenuButton(*scene.layers.frame, name, box, icon, caption);
  };
  scene.menu.attendance = add("attendanceButton", SkyButtonBox(3), "icon/attendance", "출석");
  scene.menu.rank = add("rankButton", SkyButtonBox(4), "icon/rank", "순위");
  scene.menu.mission = add("missionButton", SkyButtonBox(5), "icon/mission", "업적");
  scene.menu.stats = add("statDataButton", {5, 464, 56, 58}, "icon/stats", "능력치");
}

void AddTickerRow(MainScene& scene) {
  // The ground goes in before the button, so that the pill is drawn over it.
  AddCover(*scene.layers.frame, "tickerGround", kTickerBox, kNight);
  Button& button = AddTapArea(*scene.layers.frame, "settingButton",
                              {630, kTickerTouchBox.y, 90, kTickerTouchBox.h});
  Node& pill = AddGround(button.node, "pill", {2, 13, 80, 31}, "ui/card");
  AddText(pill, "caption", {32, 0, 42, 31}, "설정", Bold(18, kPaleGold));
  // This button does not come from AddMenuButton, so its button and picture are paired by hand.
  scene.menu.setting = {&button, &AddPicture(pill, "picture", {7, 3, 25, 25}, "icon/setting")};
}

// Three buttons, 88 wide at a pitch of 92, leave gaps of 4 and end at 712. Their top and height
// come from the guide's box, so they stay level with it.
void AddMenuRow(MainScene& scene) {
  const auto add = [&](const char* name, float x, const char* icon, const char* caption) {
    return AddMenuButton(*scene.layers.frame, name, {x, kGuideBox.y, 88, kGuideBox.h}, icon,
                         caption);
  };
  scene.menu.draw = add("gatchaButton", 440, "icon/draw", "뽑기");
  scene.menu.castle = add("castleButton", 532, "icon/castle", "관문 돌파");
  scene.menu.duel = add("pvpButton", 624, "icon/duel", "일기토");
}

void AddTabs(MainScene& scene) {
  UiManager& ui = *scene.game.uiMgr;
  Node& bar = AddCover(*scene.layers.frame, "tabBar", kTabBarBox, kNight);
  AddFill(bar, "trim", {0, 0, 720, 3}, kTrim);
  // One pass makes a page and its tab, so an index means the same tab in the scene's arrays and in
  // the view's.
  for (int i = 0; i < kMainTabCount; ++i) {
    const std::string number = std::to_string(i);
    Node& page = scene.layers.frame->AddChild("page_" + number, kPageBox);
    scene.pages[i] = ui.view.uiPanels[i] = &page;

    // Tab 5 starts at 3 + 600 = 603 and ends at 717, which leaves the same margin of 3 as on the
    // left of the 720 bar. The action copies i, since the loop's variable is gone by the time of a
    // tap.
    scene.tabs[i] = AddMenuButton(
        bar, "tab_" + number, {3 + 120.0f * static_cast<float>(i), 9, 114, 94},
        "icon/tab_" + number, kTabTitles[i], [&ui, i] { ui.ButtonUi(static_cast<MainTab>(i)); });
    Node& tab = scene.tabs[i].button->node;
    Node& mark = AddGround(tab, "mark", BoxOf(tab), "ui/tab_on");
    // Added last, the mark would cover the tab's icon and title.
    mark.MoveToBack();
    ui.view.buttonUiMark[i] = &mark;

    page.SetActive(i == 0);
    mark.SetActive(i == 0);
  }
}

void AddStatusPages(MainScene& scene) {
  constexpr float kRowHeight = 56;
  UiManager& ui = *scene.game.uiMgr;
  Node& page = *scene.pages[static_cast<int>(MainTab::Status)];
  const TabRow row =
      AddTabRow(page, "statTab", {0, 0, 720, kRowHeight}, {"상태", "강화", "스킬", "승급"},
                [&ui](int i) { ui.ButtonStatUi(static_cast<StatusPage>(i)); });
  // The pages lose the height of the tab row, so that they end where the parent page ends.
  for (int i = 0; i < kStatusPageCount; ++i) {
    scene.statusPages[i] = ui.view.uiStatPanels[i] = &page.AddChild(
        "statPage_" + std::to_string(i), {0, kRowHeight, 720, kPageBox.h - kRowHeight});
    ui.view.uiStateTxt[i] = row.titles[i];
    ui.view.uiStateMark[i] = row.marks[i];
  }
  ui.ShowStatusPage(StatusPage::Upgrades);  // A new player's first goals are upgrades.
}

}  // namespace

void BuildFrame(MainScene& scene) {
  AddCover(*scene.layers.frame, "ground", kSheetBox);
  AddTickerRow(scene);
  AddFieldButtons(scene);
  AddMenuRow(scene);
  AddTabs(scene);
  AddStatusPages(scene);
}

}  // namespace hasol
