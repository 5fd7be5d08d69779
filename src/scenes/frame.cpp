// What is always on the main screen: the side buttons, the menu row, the pages and the tab bar.

#include "scenes/main_scene.h"

namespace hasol {
namespace {

constexpr const char* kTabTitles[kMainTabCount] = {"하솔", "장수",   "임무",
                                                   "보물", "스토리", "상점"};

void AddSideButtons(MainScene& scene) {
  const auto add = [&](const char* name, float x, float y, const char* icon, const char* caption) {
    return AddMenuButton(*scene.layers.frame, name, {x, y, 58, 60}, icon, caption);
  };
  scene.menu.mission = add("missionButton", 654, 110, "icon/mission", "업적");
  scene.menu.rank = add("rankButton", 654, 174, "icon/rank", "순위");
  scene.menu.attendance = add("attendanceButton", 654, 238, "icon/attendance", "출석");
  scene.menu.setting = add("settingButton", 591, 110, "icon/setting", "설정");
  scene.menu.stats = add("statDataButton", 73, 110, "icon/stats", "능력치");
}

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
  for (int i = 0; i < kMainTabCount; ++i) {
    const std::string number = std::to_string(i);
    Node& page = scene.layers.frame->AddChild("page_" + number, kPageBox);
    scene.pages[i] = ui.view.uiPanels[i] = &page;

    scene.tabs[i] = AddMenuButton(
        bar, "tab_" + number, {3 + 120.0f * static_cast<float>(i), 9, 114, 94},
        "icon/tab_" + number, kTabTitles[i], [&ui, i] { ui.ButtonUi(static_cast<MainTab>(i)); });
    Node& tab = scene.tabs[i].button->node;
    Node& mark = AddGround(tab, "mark", BoxOf(tab), "ui/tab_on");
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
  AddSideButtons(scene);
  AddCover(*scene.layers.frame, "tickerGround", kTickerBox, kNight);
  AddCover(*scene.layers.frame, "ground", kSheetBox);
  AddMenuRow(scene);
  AddTabs(scene);
  AddStatusPages(scene);
}

}  // namespace hasol
