// The treasures' tab: the draw, and a row for each of the twelve.

#include "items/treasure_manager.h"
#include "platform/numbers.h"
#include "platform/pulse.h"
#include "platform/shown_watcher.h"
#include "record/data_manager.h"
#include "scenes/item_screens.h"
#include "scenes/item_widgets.h"

namespace hasol {
namespace {

// Cards are 104 high and start 110 apart, which leaves a gap of 6.
constexpr float kRowHeight = 104, kRowPitch = 110;
// The offer card takes the first 104 units of the page, so the list begins after it and the same
// gap of 6.
constexpr float kListTop = 110;
constexpr Rect kButtonBox{512, 12, 180, 80};

// The index runs through the whole row: it gives the card's name and position, the treasure shown
// and the argument of ButtonUpgradeTreasure. The row returned holds pointers to widgets that
// belong to the list.
TreasureManager::Row AddRow(TreasureManager& treasures, Node& list, int index) {
  Node& card = AddGround(list, "treasure_" + std::to_string(index),
                         {8, kRowPitch * static_cast<float>(index), 704, kRowHeight}, "ui/card");
  TreasureManager::Row row;
  row.picture = AddItemCell(card, "picture", {8, 8, 88, 88});
  // The name label is attached to the cell before ShowTreasure is called, so the cell already has
  // it at that moment. Keep this order.
  row.picture.name = &AddText(card, "name", {110, 16, 270, 36}, "", Bold(26, kWhite, Align::Left));
  row.picture.ShowTreasure(treasures.game, index);
  row.tInfoTxt =
      &AddText(card, "tInfoTxt", {110, 56, 390, 32}, "", Regular(21, kSoftText, Align::Left));
  row.tLvTxt = &AddText(card, "tLvTxt", {410, 18, 84, 32}, "", Bold(22, kGreen, Align::Right));
  row.lvAnim = &row.tLvTxt->node.Add<Pulse>();
  const PriceButton upgrade =
      AddPriceButton(card, "upgradeButton", kButtonBox, "강화", "icon/piece",
                     [&treasures, index] { treasures.ButtonUpgradeTreasure(index); });
  row.upgradeButton = upgrade.button;
  row.tPieceTxt = upgrade.price;

  // Reaches 2 units past the button on each side, so no edge of it shows while the treasure is not
  // owned. It also blocks the pointer, which keeps presses from the upgrade button it covers.
  Node& lock = AddGround(card, "lockPanel", kButtonBox.Inset(-2), "ui/inset");
  lock.blocksPointer = true;
  AddPicture(lock, "lock", {34, 24, 36, 36}, "icon/lock");
  AddText(lock, "text", {78, 0, 96, 84}, "미보유", Bold(22, kSoftText, Align::Left));
  row.lockPanel = &lock;
  return row;
}

}  // namespace

void BuildTreasures(MainScene& scene) {
  TreasureManager& treasures = *scene.game.treasureMgr;
  Node& page = *scene.pages[static_cast<int>(MainTab::Treasures)];
  // The manager is told when the page becomes visible; being hidden is ignored.
  page.Add<ShownWatcher>().onChanged = [&treasures](bool shown) {
    if (shown) treasures.OnPageShown();
  };
  // One action for the offer's button and for the button on the result panel, so drawing again
  // takes the same path as the first draw.
  const Action draw = [&treasures] { treasures.ButtonGetTreasure(); };

  Node& offer = AddGround(page, "offer", {8, 0, 704, kRowHeight}, "ui/panel");
  AddPicture(offer, "picture", {10, 8, 88, 88}, "icon/draw_treasure");
  AddText(offer, "title", {110, 16, 390, 36}, "천하의 보물", Bold(26, kPaleGold, Align::Left));
  AddText(offer, "hint", {110, 56, 390, 32}, "가지고만 있어도 효과가 적용됩니다",
          Regular(20, kSoftText, Align::Left));
  treasures.view.priceTxt = AddPriceButton(offer, "getTreasureButton", kButtonBox, "보물 뽑기",
                                           "icon/special", draw, ButtonLook::Red)
                                .price;

  ScrollView& list = AddList(page, "treasureList", {0, kListTop, 720, kPageBox.h - kListTop});
  for (int i = 0; i < kTreasureCount; ++i) {
    treasures.view.rows[i] = AddRow(treasures, list.content, i);
    // The level label is shared: the treasure manager and the data manager both keep a pointer to
    // the same widget, so a text set through either view appears in the row.
    scene.game.dataMgr->view.treasureLvTxt[i] = treasures.view.rows[i].tLvTxt;
  }
  // One full pitch for each row, so the gap below the last card is included. Twelve rows give
  // 1320, and the last card ends at 1314.
  list.SetContentHeight(kRowPitch * kTreasureCount);

  // Filled by AddRevealStage through the pointer passed as its last argument, so its members may
  // be used only after that call.
  PriceButton again{};
  RevealStage& stage = AddRevealStage(
      scene, "treasureResultPanel", kScreen, "보물 뽑기",
      [&treasures] { treasures.ButtonCloseGatchaResult(); }, &again);
  again.button->onClick = draw;
  // The price of another draw is a constant, so it is written once here. The offer's own price
  // label is instead handed to the manager above.
  again.price->SetText(FormatNumber(kTreasureDrawPrice));
  treasures.view.resultPanel = &stage;
  treasures.view.gatchaObject = AddRevealCards(*stage.view.table, "gatchaObject",
                                               CentredRows(kScreen.Centre(), 200, {}, {1}), 36);
}

}  // namespace hasol
