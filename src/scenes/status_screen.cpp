// The protagonist's overview: who he is, his values, what he wears and his treasures.

#include "growth/state_manager.h"
#include "scenes/item_widgets.h"
#include "scenes/main_scene.h"

namespace hasol {
namespace {

using View = StateManager::View;

// A margin of 8 on both sides and a width of 704 add up to the screen's 720. The gap separates
// cards and headings alike.
constexpr float kMargin = 8, kWidth = 704, kGap = 6;

/// Lays cards under one another in a list.
class Column {
 public:
  // Holds a reference to the list, so the list must stay alive for as long as cards are added.
  explicit Column(ScrollView& list) : list(list) {}

  Node& AddCard(std::string name, float height) {
    return AddGround(list.content, std::move(name), Next(height), "ui/card");
  }
  void AddHeading(std::string text) {
    Node& line = list.content.AddChild("heading", Next(36));
    AddText(line, "text", {8, 4, 200, 32}, std::move(text), Bold(22, kPaleGold, Align::Left));
  }

 private:
  // Every card and heading takes its box from here, so the order of calls is the order on the
  // page. With top at 4, a card of 252 gets y 4, and both top and the content height become 262,
  // where the next card begins.
  Rect Next(float height) {
    const Rect box{kMargin, top, kWidth, height};
    top += height + kGap;
    list.SetContentHeight(top);
    return box;
  }

  ScrollView& list;
  float top = 4;
};

void AddFigureStage(Node& card, View& view) {
  Node& stage = AddGround(card, "stage", {10, 10, 236, 232}, "ui/inset");
  AddGround(stage, "glow", {8, 10, 220, 210}, "ui/glow", kTrim.WithAlpha(0.3f));
  AddGround(stage, "shadow", {68, 178, 100, 20}, "ui/circle", kBlack.WithAlpha(0.45f));
  // The figure and the stars get empty containers of their own, so the manager can fill or replace
  // their contents without touching the backdrop.
  view.playerPanel = &stage.AddChild("playerPanel", {0, 18, 236, 208});
  view.playerGradePanel = AddStarSockets(stage.AddChild("playerGradePanel", {36, 201, 164, 26}));
}

void AddProfile(MainScene& scene, Node& card) {
  StateManager& state = *scene.game.stateMgr;
  View& view = state.view;
  AddFigureStage(card, view);
  view.userNameTxt =
      &AddText(card, "userNameTxt", {262, 14, 328, 36}, "", Plain(Bold(26, kWhite, Align::Left)));
  view.playerLvTxt =
      &AddText(card, "playerLvTxt", {594, 16, 96, 34}, "", Bold(24, kPaleGold, Align::Right));
  AddFill(card, "rule", {262, 55, 428, 2}, kTrim.WithAlpha(0.3f));

  // Adds a fixed caption and, beside it on the same y, an empty label. The label is returned for
  // the view, so the two lines of titles differ in name, caption and height alone.
  const auto addTitle = [&](const char* name, const char* caption, float y) {
    AddText(card, "caption", {262, y, 56, 32}, caption, Regular(20, kSoftText, Align::Left));
    return &AddText(card, name, {322, y, 200, 32}, "", Outlined(22, kWhite, Align::Left));
  };
  view.playerStateTxt = addTitle("playerStateTxt", "칭호", 69);
  view.classStateTxt = addTitle("classStateTxt", "관직", 106);
  AddCollectionButton(scene, card, {602, 66, 88, 80});

  Node& offer = AddGround(card, "transcendence", {256, 156, 438, 86}, "ui/inset");
  view.upgradeInfoTxt =
      &AddText(offer, "upgradeInfoTxt", {14, 12, 250, 32}, "", Bold(22, kWhite, Align::Left));
  AddText(offer, "hint", {14, 46, 250, 28}, "모든 공격력과 체력 × 별의 수",
          Regular(18, kSoftText, Align::Left));
  // The handler keeps a reference to the state manager, which must outlive this card.
  const PriceButton buy = AddPriceButton(offer, "upgradeButton", {268, 5, 164, 76}, "초월",
                                         "icon/contri", [&state] { state.ButtonSuperUpgrade(); });
  view.upgradeButton = buy.button;
  view.upgradeContriTxt = buy.price;
  // The price label is created inside AddPriceButton, so its node is renamed afterwards to match
  // the name of the view's member.
  buy.price->node.name = "upgradeContriTxt";
}

void AddValues(Node& card, View& view) {
  TextStyle style = Regular(20, kWhite, Align::Left);
  // A multiple of the font size: 20 * 1.38 = 27.6 for a line, so five lines take 138 and fit the
  // label's height of 146. A sixth would run past it.
  style.lineHeight = 1.38f;
  view.statTxt_1 = &AddText(card, "statTxt_1", {18, 3, 384, 146}, "", style);
  AddFill(card, "rule", {406, 14, 2, 124}, kTrim.WithAlpha(0.3f));
  view.statTxt_2 = &AddText(card, "statTxt_2", {422, 3, 274, 146}, "", style);
}

/// `prefix` begins the names of the card and of its parts.
StateManager::EquipmentCard AddEquipment(Column& column, ItemKind kind, const std::string& prefix) {
  // The three equipment cards differ by prefix and item kind. The prefix "weapon", for instance,
  // yields weaponCard, weaponImg and weaponNameTxt.
  Node& card = column.AddCard(prefix + "Card", 104);
  constexpr Rect kCellBox{10, 10, 84, 84};
  // A dimmed picture of the item kind in the same box as the cell, to mark what belongs in the
  // slot while nothing is worn there.
  AddIconWell(card, "emptySprite", kCellBox, KindSpriteOf(kind)).color = kGrey.WithAlpha(0.5f);
  const TextStyle info = Regular(20, kSoftText, Align::Left);
  const ItemCell cell = AddItemCell(card, "cell", kCellBox, {.stars = true});
  // The cell arrives with general names for its parts. They are renamed here so that the parts of
  // the three cards can be told apart.
  cell.face->node.name = prefix + "Img";
  cell.gradePanel->name = prefix + "GradePanel";
  // The values are matched to the fields of EquipmentCard by position: cell, name, level and the
  // two info lines. Four of them are labels, so swapping two would still compile.
  return {
      cell,
      &AddText(card, prefix + "NameTxt", {110, 18, 290, 34}, "", Outlined(24, kWhite, Align::Left)),
      &AddText(card, prefix + "LvTxt", {110, 56, 290, 30}, "", Bold(20, kGreen, Align::Left)),
      &AddText(card, prefix + "InfoTxt_1", {422, 20, 274, 30}, "", info),
      &AddText(card, prefix + "InfoTxt_2", {422, 56, 274, 30}, "", info)};
}

// Lays the treasures out six to a row. Index 7 gives row 1 and column 1, so its box starts at x
// 129 and y 124. The last column ends at 689 and the second row at 228, inside the card's 704 by
// 240; a third row would need a taller card.
void AddTreasures(const Managers& game, Node& card, View& view) {
  constexpr int kPerRow = 6;
  for (int i = 0; i < kTreasureCount; ++i) {
    const int row = i / kPerRow, column = i % kPerRow;
    const Rect box{15 + 114.0f * static_cast<float>(column), 12 + 112.0f * static_cast<float>(row),
                   104, 104};
    AddGround(card, "socket", box, "ui/inset");
    const ItemCell cell = AddItemCell(card, "treasureObj_" + std::to_string(i), box);
    // The treasure's index decides its picture, and the same index selects the slot in the view,
    // so both follow one numbering.
    cell.ShowTreasure(game, i);
    view.treasureObj[i] = {cell, &AddText(*cell.node, "LvText", {6, 72, 88, 26}, "",
                                          Outlined(20, kWhite, Align::Right))};
  }
}

}  // namespace

void BuildStatusOverview(MainScene& scene) {
  View& view = scene.game.stateMgr->view;
  view.overview = scene.statusPages[static_cast<int>(StatusPage::Overview)];
  // Copies what the scene holds at this moment, so the portrait has to be set up before this
  // function is called.
  view.portrait = scene.portrait;

  // The column is a helper for building. The cards belong to the list's content and remain when
  // the column goes out of scope.
  Column column(AddList(*view.overview, "statusList", BoxOf(*view.overview)));
  AddProfile(scene, column.AddCard("profile", 252));
  AddValues(column.AddCard("values", 152), view);
  column.AddHeading("장비");
  // Listed in slot order, because the same slot number selects the prefix, the item kind and the
  // entry in the view. A new slot needs a prefix here as well; a missing one would be a null
  // pointer.
  constexpr const char* kPrefixes[kSlotCount] = {"weapon", "armor", "acc"};
  for (int slot = 0; slot < kSlotCount; ++slot) {
    view.equipment[slot] = AddEquipment(column, KindOfSlot(slot), kPrefixes[slot]);
  }
  column.AddHeading("보물");
  AddTreasures(scene.game, column.AddCard("treasures", 240), view);
}

}  // namespace hasol
