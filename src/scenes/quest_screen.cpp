// The quests' page and the missions' panel: two lists of rows whose buttons repeat while held.

#include "growth/mission_manager.h"
#include "growth/mission_rules.h"
#include "growth/quest_manager.h"
#include "platform/engine.h"
#include "platform/pulse.h"
#include "record/hold_buttons.h"
#include "scenes/main_scene.h"

namespace hasol {
namespace {

// Leaves a gap of 6 between rows.
constexpr float kRowHeight = 104, kRowPitch = 110;
constexpr Color kQuestBar = Rgb(0x3FA765), kMissionBar = Rgb(0x3E8FD0);

/// A card with the icon "icon/<kind>_<index>".
Node& AddRow(ScrollView& list, const std::string& kind, int index) {
  // The same string names the node and picks its icon, so renaming a row also changes the picture
  // it asks for.
  const std::string name = kind + '_' + std::to_string(index);
  const float top = kRowPitch * static_cast<float>(index);
  Node& row = AddGround(list.content, name, {8, top, list.node.size.x - 16, kRowHeight}, "ui/card");
  AddIconWell(row, "icon", {11, 11, 82, 82}, "icon/" + name);
  // Each call sets the height anew to the bottom of its own row, so rows must be added in
  // ascending order. After index 2 it is 220 + 110 = 330.
  list.SetContentHeight(top + kRowPitch);
  return row;
}

// Builds the row of quest `i` and stores its changing parts at index `i` of the manager's view.
// The labels left empty here wait for the manager's text.
void AddQuest(MainScene& scene, ScrollView& list, int i) {
  QuestManager& quests = *scene.game.questMgr;
  QuestManager::View& view = quests.view;
  Node& row = AddRow(list, "quest", i);
  AddText(row, "name", {106, 8, 160, 30},
          scene.engine.assets.GetProse("quest/" + std::to_string(i)),
          Bold(23, kWhite, Align::Left));
  view.questLvTxt[i] =
      &AddText(row, "questLvTxt", {280, 8, 166, 30}, "", Bold(21, kGrey, Align::Right));
  view.questLvTxt[i]->node.Add<Pulse>();
  AddPicture(row, "currency", {104, 39, 26, 26}, "icon/gold");
  view.questRewardTxt[i] =
      &AddText(row, "questRewardTxt", {136, 38, 310, 28}, "", Bold(20, kPaleGold, Align::Left));
  view.questSlider[i] = &AddBar(row, "questSlider", {104, 68, 344, 27}, kQuestBar);
  // Has the same box as the bar before it, so the time is written across the bar.
  view.questTimeTxt[i] = &AddText(row, "questTimeTxt", {104, 68, 344, 27}, "", Outlined(18));

  // The button's name comes from HoldToRepeat and is not spelled out, so both lists name the
  // button of row `i` in the same way. The action copies `i`, because it runs long after this call
  // has ended.
  const PriceButton buy =
      AddPriceButton(row, HoldToRepeat::NameFor(i), {458, 12, 236, 82}, "", "icon/gold",
                     [&quests, i] { quests.ButtonUpgradeQuest(i); });
  buy.button->node.Add<QuestPointControl>(scene.game);
  view.upgradeButton[i] = buy.button;
  view.addRewardTxt[i] = buy.caption;
  view.upgradeGoldTxt[i] = buy.price;
  // AddPriceButton makes these two labels itself, so they get their own names only afterwards.
  buy.caption->node.name = "addRewardTxt";
  buy.price->node.name = "upgradeGoldTxt";
}

void AddMission(MainScene& scene, ScrollView& list, int i) {
  MissionManager& missions = *scene.game.missionMgr;
  MissionManager::View& view = missions.view;
  Node& row = AddRow(list, "mission", i);
  AddText(row, "name", {106, 14, 380, 34}, std::string(MissionTitle(i)),
          Bold(23, kWhite, Align::Left));
  view.rewardSlider[i] = &AddBar(row, "rewardSlider", {104, 56, 390, 32}, kMissionBar);
  view.infoTxt[i] = &AddText(row, "infoTxt", {110, 56, 378, 32}, "", Outlined(19));
  // The view keeps the pulse here, whereas a quest's row keeps only the label that carries it.
  view.lvAnim[i] = &view.infoTxt[i]->node.Add<Pulse>();

  const PriceButton claim =
      AddPriceButton(row, HoldToRepeat::NameFor(i), {506, 12, 116, 82}, "받기", "icon/special",
                     [&missions, i] { missions.ButtonGetReward(i); });
  // The reward is one constant for all missions, so it is written once and its label is not kept
  // in the view.
  claim.price->SetText(std::to_string(kMissionReward));
  claim.button->node.Add<MissionPointControl>(scene.game);
  view.rewardButton[i] = claim.button;
}

}  // namespace

void BuildQuests(MainScene& scene) {
  Node& page = *scene.pages[static_cast<int>(MainTab::Quests)];
  scene.game.questMgr->view.questPanel = &page;
  ScrollView& list = AddList(page, "questList", {0, 2, page.size.x, page.size.y - 2});
  // The view's arrays are filled by index, so they must have room for kQuestCount entries.
  for (int i = 0; i < kQuestCount; ++i) AddQuest(scene, list, i);
}

void BuildMissions(MainScene& scene) {
  MissionManager& missions = *scene.game.missionMgr;
  const Dialog dialog = scene.AddClosableDialog("missionPanel", {688, 1040}, "업적",
                                                [&missions] { missions.ButtonCloseMission(); });
  missions.view.missionPanel = dialog.root;
  ScrollView& list = AddList(*dialog.body, "missionList", {20, Dialog::kTop, 648, 932});
  for (int i = 0; i < kMissionCount; ++i) AddMission(scene, list, i);

  Button& open = *scene.menu.mission.button;
  // The menu's button exists before this dialog is built; here it gets its action, and below it
  // the dot that the view keeps as missionMark.
  open.onClick = [&missions] { missions.ButtonMission(); };
  missions.view.missionMark = &AddDot(open.node, "missionMark");
}

}  // namespace hasol
