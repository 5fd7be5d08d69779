// The sheet of the gate-breaking battle, before and during the fight, and its result.

#include "battle/battle_manager.h"
#include "battle/castle_manager.h"
#include "scenes/mode_widgets.h"

namespace hasol {
namespace {

/// One of three cards in a row; returns its value.
Label* AddCard(Node& parent, int column, std::string valueName, std::string_view icon,
               std::string caption) {
  constexpr Rect kRow = ModeSheet::kCardsBox;
  // Two gaps separate three cards, hence the subtraction before dividing. A row 688 wide would
  // give (688 - 16) / 3 = 224 per card, with the cards starting 232 apart.
  constexpr float kGap = 8, kWidth = (kRow.w - 2 * kGap) / 3;
  const float x = kRow.x + (kWidth + kGap) * static_cast<float>(column);
  Node& card = AddGround(parent, "card", {x, kRow.y, kWidth, kRow.h}, "ui/card");
  AddPicture(card, "icon", {12, 24, 60, 60}, icon);
  // The texts start at 80, clear of the icon that ends at 72, and their width of kWidth - 88
  // leaves 8 pixels at the card's right edge.
  AddText(card, "caption", {80, 16, kWidth - 88, 28}, std::move(caption),
          Regular(20, kSoftText, Align::Left));
  return &AddText(card, std::move(valueName), {80, 46, kWidth - 88, 46}, "",
                  Bold(34, kPaleGold, Align::Left));
}

// Wall and door share one box, so their pictures must be drawn to the same frame to line up. The
// door is added second to lie over the wall; both sprites are empty until the manager sets them
// through its view.
void AddGatePicture(CastleManager::View& view, Node& arena) {
  constexpr Rect kGateBox{201, 8, 280, 280};
  view.castleWallImg = &AddPicture(arena, "castleWallImg", kGateBox, "");
  view.castleDoorImg = &AddPicture(arena, "castleDoorImg", kGateBox, "");
}

// Groups what belongs to the time before the fight under one node, so that it can be shown or
// hidden at once. The labels go into the castle manager's view, while the panel is returned
// because the caller stores it in the battle manager's view.
Node& AddReadyPanel(CastleManager& castle, Node& sheet) {
  Node& panel = sheet.AddChild("castleReadyPanel", BoxOf(sheet));
  AddIconButton(panel, "prevCastleButton", {32, 184, 72, 88}, "icon/left",
                [&castle] { castle.ButtonPrevCastle(); });
  AddIconButton(panel, "nextCastleButton", {616, 184, 72, 88}, "icon/right",
                [&castle] { castle.ButtonNextCastle(); });
  castle.view.castleMaxTxt = AddCard(panel, 0, "castleMaxTxt", "icon/castle", "최고 기록");
  castle.view.castleTimeTxt = AddCard(panel, 1, "castleTimeTxt", "icon/clock", "제한 시간");
  castle.view.contriRewardTxt = AddCard(panel, 2, "contriRewardTxt", "icon/contri", "성문당 공적");
  return panel;
}

// Uses the same three columns as the ready panel, so switching from one panel to the other changes
// the cards' contents without moving them.
void AddPlayPanel(CastleView& view, Node& sheet) {
  Node& panel = sheet.AddChild("castlePlayPanel", BoxOf(sheet));
  view.breakTxt = AddCard(panel, 0, "breakTxt", "icon/castle", "돌파한 성문");
  view.remainTimeTxt = AddCard(panel, 1, "remainTimeTxt", "icon/clock", "남은 시간");
  view.rewardContriTxt = AddCard(panel, 2, "rewardContriTxt", "icon/contri", "얻은 공적");
  // This ground fills the row where the start button stands, and so takes that button's place
  // during the fight.
  Node& ground = AddGround(panel, "ground", ModeSheet::kButtonsBox, "ui/inset");
  // The text is fixed, so the view keeps the node, to show or hide it, and not the label.
  view.castlePlayingTxt =
      &AddText(ground, "castlePlayingTxt", BoxOf(ground), "관문 돌파 진행 중", Bold(28, kPaleGold))
           .node;
  view.castlePlayPanel = &panel;
  // The ready panel stays visible and this one is hidden, which makes the sheet open in its state
  // before a fight.
  panel.Hide();
}

void AddResult(MainScene& scene, BattleManager& battle) {
  // The lines come back in the order of lineNames, so reordering the names means changing the
  // indices used below.
  const ModeResult result = AddModeResult(scene,
                                          {.panelName = "castleResultPanel",
                                           .buttonName = "castleRewardButton",
                                           .countdownName = "autoCastleResultTxt",
                                           .lineNames = {"breakResultTxt", "contriResultTxt"},
                                           .buttonCaption = "보상 받기",
                                           .countdownSuffix = "초 후 보상받음"},
                                          [&battle] { battle.ButtonGetCastleReward(); });
  AddPicture(*result.emblem, "icon", BoxOf(*result.emblem).Inset(14), "icon/castle");
  battle.castleView.castleResultPanel = result.panel;
  battle.castleView.breakResultTxt = result.lines[0];
  battle.castleView.contriResultTxt = result.lines[1];
}

}  // namespace

// Splits one sheet between two managers: the castle manager gets what is chosen before the fight,
// and the battle manager's castleView gets the panels and buttons that change with the fight,
// together with the result.
void BuildCastleScreen(MainScene& scene) {
  CastleManager& castle = *scene.game.castleMgr;
  BattleManager& battle = *scene.game.battleMgr;
  // The menu button has to exist already, so the menu must be built before this screen.
  scene.menu.castle.button->onClick = [&castle] { castle.ButtonCastle(); };
  const ModeSheet sheet = AddModeSheet(scene,
                                       {.panelName = "castlePanel",
                                        .titleName = "castleTitleTxt",
                                        .ticketName = "castleTicketTxt",
                                        .closeName = "castleCloseButton",
                                        .ticketIcon = "icon/castle_ticket",
                                        .landscape = "land/0"},
                                       [&castle] { castle.ButtonCloseCastle(); });
  sheet.emblem->SetSprite("icon/castle");
  castle.view.castlePanel = sheet.root;
  castle.view.castleTitleTxt = sheet.title;
  castle.view.castleTicketTxt = sheet.tickets;
  AddGatePicture(castle.view, *sheet.arena);

  constexpr Rect kRow = ModeSheet::kButtonsBox;
  // The button is centred on the 720-pixel screen: 190 + 340 / 2 = 360.
  Button& start =
      AddCostButton(*sheet.root, "castleStartButton", {190, kRow.y, 340, kRow.h}, "돌파 시작",
                    ButtonLook::Red, [&castle] { castle.ButtonStartCastleBattle(); });
  AddCost(start, "ticket", "amount", "icon/castle_ticket");

  CastleView& view = battle.castleView;
  view.castleReadyPanel = &AddReadyPanel(castle, *sheet.root);
  // The start button is a child of the sheet and not of the ready panel, so hiding that panel
  // leaves it visible. That is why it has its own pointer in the view.
  view.castleStartButton = &start.node;
  view.castleCloseButton = sheet.closeButton;
  AddPlayPanel(view, *sheet.root);
  AddResult(scene, battle);
}

}  // namespace hasol
