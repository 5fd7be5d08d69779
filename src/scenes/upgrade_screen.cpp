// The protagonist's two lists of things to level up: the upgrade tracks and the passive skills.

#include "growth/skill_manager.h"
#include "growth/upgrade_manager.h"
#include "platform/engine.h"
#include "platform/pulse.h"
#include "record/data_manager.h"
#include "record/hold_buttons.h"
#include "scenes/main_scene.h"

namespace hasol {
namespace {

// The pitch includes the gap, so a single card is 106 high. The margin is the space above the
// first row.
constexpr float kRowPitch = 112, kRowGap = 6, kListMargin = 4;
constexpr Rect kIconBox{13, 13, 80, 80};

// Indexed by track. Fewer tracks than titles would not compile, while more would leave null
// entries, from which the row's title string cannot be made.
constexpr const char* kTrackTitles[kUpgradeCount] = {
    "공격력", "치명타 확률", "치명타 공격력", "추가 공격력", "회심타 확률", "추가 치명타 공격력"};

// Gives the box around one row or several neighbouring ones, including the gaps between them but
// not the one after the last. Track 5 with a count of 2 gives y 564 and height 218, exactly two
// cards and the gap that parts them.
Rect RowsBox(int first, int count = 1) {
  return {8, kListMargin + kRowPitch * static_cast<float>(first), 704,
          kRowPitch * static_cast<float>(count) - kRowGap};
}

Node& AddRowList(MainScene& scene, StatusPage page, std::string name, int rows) {
  Node& parent = *scene.statusPages[static_cast<int>(page)];
  ScrollView& list = AddList(parent, std::move(name), BoxOf(parent));
  // Treats all the rows as one block and adds the final gap. Six rows give 4 + 672 = 676.
  list.SetContentHeight(RowsBox(0, rows).Bottom() + kRowGap);
  return list.content;
}

struct RowTerms {
  std::string kind;  ///< Names the row, and with the index its icon.
  std::string title;
  std::string levelName, infoName, buttonName, priceName;
  // A view and not a copy, so its text must last until the row is built. The callers pass
  // literals, which do.
  std::string_view currency;
};

// What the managers need from a finished row. The widgets belong to the list, and these are plain
// pointers to them.
struct Row {
  Label *level, *info;
  Pulse* pulse;
  PriceButton buy;
};

Row AddRow(Node& list, int index, const RowTerms& terms, Action buy) {
  // The same text names the card and finds its icon: kind "skill" with index 3 gives skill_3 and
  // icon/skill_3. Changing a kind therefore changes which assets are looked up.
  const std::string name = terms.kind + '_' + std::to_string(index);
  Node& card = AddGround(list, name, RowsBox(index), "ui/card");
  AddIconWell(card, "icon", kIconBox, "icon/" + name);
  AddText(card, "title", {110, 20, 208, 34}, terms.title, Bold(24, kWhite, Align::Left));
  Label& level =
      AddText(card, terms.levelName, {322, 22, 114, 32}, "", Bold(22, kGreen, Align::Right));
  Label& info =
      AddText(card, terms.infoName, {110, 59, 330, 30}, "", Regular(20, kSoftText, Align::Left));
  const PriceButton button = AddPriceButton(card, terms.buttonName, {448, 13, 244, 80}, "강화",
                                            terms.currency, std::move(buy));
  button.price->node.name = terms.priceName;
  // The pulse sits on the level label's node, so it is the level that moves when the animation is
  // played.
  return {&level, &info, &level.node.Add<Pulse>(), button};
}

// Covers whole rows, one or several, with a single panel that blocks the pointer, so the buttons
// beneath cannot be pressed while it is active.
Node& AddLock(Node& list, int index, int firstTrack, int tracks) {
  Node& lock = AddGround(list, "superLockPanel_" + std::to_string(index),
                         RowsBox(firstTrack, tracks), "ui/inset");
  lock.blocksPointer = true;
  // The panel hides the rows' icons, so they are repeated on it in grey. Positions are relative to
  // the panel, whose top is that of the first covered row, so adding one pitch for each row lines
  // the icons up with those beneath.
  for (int i = 0; i < tracks; ++i) {
    const float top = kRowPitch * static_cast<float>(i);
    Image& icon = AddIconWell(lock, "icon", {kIconBox.x, kIconBox.y + top, kIconBox.w, kIconBox.h},
                              "icon/upgrade_" + std::to_string(firstTrack + i));
    icon.color = Rgb(0x555555);
  }
  // The text box is as tall as the panel and the lock picture is set at half its height, so both
  // suit a panel over one row or over two.
  AddText(lock, "reason", {110, 0, 484, lock.size.y}, "치명타 확률 50% 달성 시 개방",
          Bold(22, kPaleGold));
  AddPicture(lock, "lock", {628, lock.size.y / 2 - 20, 40, 40}, "icon/lock");
  return lock;
}

}  // namespace

void BuildUpgrades(MainScene& scene) {
  UpgradeManager& upgrades = *scene.game.upgradeMgr;
  UpgradeManager::View& view = upgrades.view;
  Node& list = AddRowList(scene, StatusPage::Upgrades, "upgradeList", kUpgradeCount);
  for (int i = 0; i < kUpgradeCount; ++i) {
    const RowTerms terms{"upgrade",
                         kTrackTitles[i],
                         "upgradeLvTxt",
                         "upgradeInfoTxt",
                         HoldToRepeat::NameFor(i),
                         "upgradeGoldTxt",
                         i < kGoldTracks ? "icon/gold" : "icon/special"};
    const Row row = AddRow(list, i, terms, [&upgrades, i] { upgrades.ButtonUpgrade(i); });
    // Added to each upgrade button; the skill buttons get no such component.
    row.buy.button->node.Add<PointControl>(scene.game);
    // The level label goes to the data manager's view, while the rest of the row goes to the
    // upgrade manager's.
    scene.game.dataMgr->view.upgradeLvTxt[i] = row.level;
    view.upgradeInfoTxt[i] = row.info;
    view.upgradeGoldTxt[i] = row.buy.price;
    view.upgradeButton[i] = row.buy.button;
    view.lvAnim[i] = row.pulse;
  }
  // The locks begin where the gold tracks end: the first covers one track, the second the next
  // two. This needs at least kGoldTracks + 3 tracks, and the locks are added after the rows they
  // cover.
  view.superLockPanel = {&AddLock(list, 0, kGoldTracks, 1), &AddLock(list, 1, kGoldTracks + 1, 2)};
}

void BuildSkills(MainScene& scene) {
  SkillManager& skills = *scene.game.skillMgr;
  SkillManager::View& view = skills.view;
  Node& list = AddRowList(scene, StatusPage::Skills, "skillList", kSkillCount);
  for (int i = 0; i < kSkillCount; ++i) {
    const RowTerms terms{
        "skill",         scene.engine.assets.GetProse("skill/" + std::to_string(i)),
        "skillLvTxt",    "skillInfoTxt",
        "upgradeButton", "upgradeContriTxt",
        "icon/contri"};
    // The pulse in the returned row is not passed on here; the skill view takes the labels and the
    // button.
    const Row row = AddRow(list, i, terms, [&skills, i] { skills.ButtonUpgrade(i); });
    view.skillLvTxt[i] = row.level;
    view.skillInfoTxt[i] = row.info;
    view.upgradeContriTxt[i] = row.buy.price;
    view.upgradeButton[i] = row.buy.button;
  }
}

}  // namespace hasol
