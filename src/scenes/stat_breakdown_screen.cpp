// The panel that lists the sources of the protagonist's values while its button is held.

#include "battle/battle_manager.h"
#include "record/hold_buttons.h"
#include "scenes/main_scene.h"

namespace hasol {

// Builds the cards with empty labels and hands the label pointers to the battle manager's stat
// panel, which supplies the text. The menu's stats button must exist before this runs.
void BuildStatBreakdown(MainScene& scene) {
  // The two cards fill the dialog's width of 644 evenly: the left one runs from 26 to 318, the
  // right one from 326 to 618, with 8 between them and 26 at either side.
  constexpr float kLineHeight = 27, kPadding = 9, kCardWidth = 292;
  const Dialog dialog = AddDialog(*scene.layers.popups, "statDataPanel", {644, 968}, "능력치 상세");
  StatPanel::View& view = scene.game.battleMgr->statPanel.view;
  view.statDataPanel = dialog.root;

  TextStyle style = Paragraph(20, kWhite);
  // The style takes line height as a multiple of the font size, here 27 / 20 = 1.35. Dividing by
  // the size keeps a line at 27 units, which the card heights below rely on.
  style.lineHeight = kLineHeight / style.size;
  float top = Dialog::kTop + 2;
  // Two cards side by side, as high as the longer text.
  const auto addPair = [&](const char* leftName, Label*& left, const char* rightName, Label*& right,
                           float lines) {
    // Seven lines give 7 * 27 + 18 = 207, so the next pair starts 215 lower. Raising the number of
    // lines in a text means raising the count passed here.
    const float height = lines * kLineHeight + 2 * kPadding;
    const auto add = [&](const char* name, float x) {
      Node& card = AddGround(*dialog.body, "card", {x, top, kCardWidth, height}, "ui/inset");
      return &AddText(card, name, {16, kPadding, kCardWidth - 24, height - kPadding}, "", style);
    };
    left = add(leftName, 26);
    right = add(rightName, 34 + kCardWidth);
    top += height + 8;
  };
  addPair("atkDataTxt", view.atkDataTxt, "criAtkDataTxt", view.criAtkDataTxt, 7);
  addPair("hpDataTxt", view.hpDataTxt, "coinPerDataTxt", view.coinPerDataTxt, 7);
  addPair("atkSpeedDataTxt", view.atkSpeedDataTxt, "moveSpeedDataTxt", view.moveSpeedDataTxt, 7);
  addPair("questTimeDataTxt", view.questTimeDataTxt, "questRewardDataTxt", view.questRewardDataTxt,
          3);
  addPair("goldSafeDataTxt", view.goldSafeDataTxt, "expPlusDataTxt", view.expPlusDataTxt, 3);

  // This component goes on the button in the menu, not on the panel, because holding that button
  // is what shows the breakdown.
  scene.menu.stats.button->node.Add<ButtonPressManager>(scene.game);
}

}  // namespace hasol
