// The duel's sheet with the two generals face to face, the explanation of the classes, the result,
// and the stands of the opponent's companions.

#include "battle/battle_manager.h"
#include "online/duel_titles.h"
#include "online/pvp_manager.h"
#include "platform/engine.h"
#include "platform/numbers.h"
#include "scenes/mode_widgets.h"

namespace hasol {
namespace {

constexpr float kSideWidth = 340;
// The sides run from 16 to 356 and from 364 to 704, leaving 8 pixels between them and 16 at the
// screen's edges.
constexpr Rect kLeftSide{16, 0, kSideWidth, kSheetBox.h};
constexpr Rect kRightSide{364, 0, kSideWidth, kSheetBox.h};

/// Adds a general's card to the sheet, and over it a node `name` with all that tells of him. The
/// labels are named `prefix` and "NameTxt", "LevelTxt", "HpTxt" and "PointTxt".
PvpManager::Side AddSide(Node& sheet, std::string name, Rect box, const std::string& prefix,
                         Color banner) {
  constexpr float kModelZoom = 1.16f;
  constexpr Rect kCards = ModeSheet::kCardsBox;
  // The card and its captions belong to the sheet, while the name, the values and the stand belong
  // to the side node. Hiding the side therefore removes the general's details but leaves the
  // captioned card in place.
  Node& card = AddGround(sheet, "card", {box.x, kCards.y, box.w, kCards.h}, "ui/card");
  Node& side = sheet.AddChild(std::move(name), box);
  // The stand has a position but no size: it marks a point, in the middle of the side's width, for
  // a model to be placed on.
  Node& stand = side.AddChild(prefix + "Panel", {box.w / 2, 280});
  stand.SetScale(kModelZoom);

  Node& plate = AddGround(side, "plate", {16, 92, box.w - 32, 40}, "ui/round", banner);
  Label& nameTxt =
      AddText(plate, prefix + "NameTxt", BoxOf(plate).Inset(4), "", Plain(Outlined(22)));
  // The caption is a child of the card and uses y as it is, but the value is a child of the side,
  // which starts at the top of the sheet, so it adds the card's own y. With the cards at 300, row
  // 38 puts the value at 338, level with its caption.
  const auto addRow = [&](float y, const char* caption, const char* suffix) {
    AddText(card, "caption", {20, y, 56, 32}, caption, Regular(20, kSoftText, Align::Left));
    return &AddText(side, prefix + suffix, {80, kCards.y + y, box.w - 100, 32}, "",
                    Bold(22, kPaleGold, Align::Right));
  };
  // The braces fill the fields in their order of declaration and are evaluated from left to right,
  // so the rows are added from top to bottom. Reordering the fields of Side would mix up the
  // labels.
  return {&nameTxt, addRow(7, "레벨", "LevelTxt"), addRow(38, "체력", "HpTxt"),
          addRow(69, "승점", "PointTxt"), &stand};
}

void AddSides(PvpManager::View& view, Node& sheet) {
  view.player = AddSide(sheet, "playerSide", kLeftSide, "player", Rgb(0x27477A));
  view.enemy = AddSide(sheet, "matchUserPanel", kRightSide, "enemy", Rgb(0x8E2420));
  // The stand was added directly to the side, so its parent is the whole "matchUserPanel" node.
  // Hiding that node hides the opponent's name, values and model stand together.
  view.matchUserPanel = view.enemy.stand->Parent();
  // The label is added to the ground's own node, so showing or hiding the notice takes its
  // background along.
  view.notReadyTxt =
      &AddGround(sheet, "notReadyTxt", {420, 150, 256, 160}, "ui/round", kNight.WithAlpha(0.78f))
           .Add<Label>("", Bold(26));

  // The medallion is centred at 322 + 38 = 360, halfway between the two sides.
  Node& medallion = AddGround(sheet, "versus", {322, 200, 76, 76}, "ui/medallion");
  AddPicture(medallion, "icon", BoxOf(medallion).Inset(13), "icon/duel");
}

// Fills two views: the duel manager's gets the buttons and their prices, and the battle manager's
// duelView gets the same two buttons as a group. Either button can show one of two costs, and the
// view keeps a separate node for each, so that they can be switched.
void AddButtons(PvpManager& pvp, DuelView& duelView, Node& sheet) {
  PvpManager::View& view = pvp.view;
  constexpr Rect kRow = ModeSheet::kButtonsBox;
  view.rematchButton =
      &AddCostButton(sheet, "rematchButton", {kLeftSide.x, kRow.y, kSideWidth, kRow.h}, "상대 갱신",
                     ButtonLook::Green, [&pvp] { pvp.ButtonRematch(); });
  // The count of searches takes up the lower part of the button, where the cost in the other
  // currency is also shown, so the two are meant to be alternatives.
  view.searchNumTxt = &AddText(view.rematchButton->node, "searchNumTxt",
                               {8, 44, kSideWidth - 16, 32}, "", Outlined(22));
  view.specialSearchTxt =
      &AddCost(*view.rematchButton, "specialSearchImg", "specialSearchTxt", "icon/special");
  // AddCost returns the label of the amount. Its parent holds the icon as well, so that is the
  // node to switch when the whole cost should appear or vanish.
  view.specialSearchImg = view.specialSearchTxt->node.Parent();

  view.startPvpButton =
      &AddCostButton(sheet, "startPvpButton", {kRightSide.x, kRow.y, kSideWidth, kRow.h},
                     "결투 시작", ButtonLook::Red, [&pvp] { pvp.ButtonStartPvpBattle(); });
  // For the ticket the view keeps just the parent node, not the amount's label, since it is
  // switched as a whole.
  view.startTicketImg =
      AddCost(*view.startPvpButton, "startTicketImg", "amount", "icon/pvp_ticket").node.Parent();
  view.startSpecialTxt =
      &AddCost(*view.startPvpButton, "startSpecialImg", "startSpecialTxt", "icon/special");
  view.startSpecialImg = view.startSpecialTxt->node.Parent();
  // The battle's view needs the nodes alone, and so can show or hide both buttons without knowing
  // what they do. The list has to be filled after both buttons are made.
  duelView.pvpButtons = {&view.rematchButton->node, &view.startPvpButton->node};
}

void AddClock(DuelView& view, Node& sheet) {
  // The clock occupies the same row as the two buttons, so it is meant to be visible when they are
  // not.
  Node& ground = AddGround(sheet, "pvpTimeTxt", ModeSheet::kButtonsBox, "ui/inset");
  view.pvpPlayingTxt = &AddText(ground, "pvpPlayingTxt", {0, 0, kSideWidth, ground.size.y},
                                "일기토 진행 중", Bold(28, kPaleGold))
                            .node;
  AddPicture(ground, "icon", {440, 19, 52, 52}, "icon/clock");
  view.pvpRemainTimeTxt = &AddText(ground, "pvpRemainTimeTxt", {504, 0, 130, ground.size.y}, "",
                                   Bold(38, kWhite, Align::Left));
  view.pvpTimeTxt = &ground;
  // Hidden at first, so the sheet opens with its buttons free.
  ground.Hide();
}

// The announcement of a new class lies on the layer given by the caller and not on the sheet, so
// it does not depend on the sheet being open. Its picture and texts stay empty until the duel
// manager fills them.
void AddClassChange(PvpManager::View& view, Node& layer) {
  Node& panel = AddGround(layer, "changeClassPanel", {110, 702, 500, 232}, "ui/dialog");
  // The glow and the class picture share the centre (110, 116): 10 + 100 and 62 + 48 across, 16 +
  // 100 and 68 + 48 down. Moving one means moving the other.
  AddGround(panel, "glow", {10, 16, 200, 200}, "ui/glow", kPaleGold.WithAlpha(0.55f));
  view.changeClassImg = &AddPicture(panel, "changeClassImg", {62, 68, 96, 96}, "");
  view.changeClassTitleTxt =
      &AddText(panel, "changeClassTitleTxt", {190, 56, 286, 60}, "", Outlined(42));
  view.changeClassTxt = &AddText(panel, "changeClassTxt", {190, 126, 286, 44}, "", Bold(28));
  view.changeClassPanel = &panel;
  panel.Hide();
}

Node& AddRankInfo(MainScene& scene, PvpManager& pvp) {
  // The height of the dialog follows from the number of classes. Nine classes, for example, would
  // put the bottom of the rows at 186 + 9 * 60 = 726 and make the dialog 826 high, with the
  // footnote from 736 to 798.
  constexpr float kRowHeight = 60, kRowsTop = 186,
                  kRowsBottom = kRowsTop + kRowHeight * kDuelClasses;
  const Dialog dialog = scene.AddClosableDialog("rankInfoPanel", {660, kRowsBottom + 100},
                                                "관직 안내", [&pvp] { pvp.ButtonCloseRankInfo(); });
  const Assets& assets = scene.engine.assets;
  const TextStyle note = Paragraph(20, kSoftText, Align::Centre);
  AddText(*dialog.body, "explanation", {30, 92, 600, 88}, assets.GetProse("rank_explanation"),
          note);
  // Classes count from 1 and positions from 0, so class 1 lies at 186 and class 2 at 246. The rows
  // are 4 pixels lower than their pitch, which leaves a gap between them.
  for (int duelClass = 1; duelClass <= kDuelClasses; ++duelClass) {
    const std::string number = std::to_string(duelClass);
    const float y = kRowsTop + kRowHeight * static_cast<float>(duelClass - 1);
    Node& row = AddGround(*dialog.body, "class_" + number, {30, y, 600, kRowHeight - 4}, "ui/card");
    AddPicture(row, "icon", {10, 4, 48, 48}, DuelClassIcon(duelClass));
    AddText(row, "name", {68, 0, 104, 56}, std::string(DuelTitleOf(duelClass).name),
            Bold(22, kPaleGold, Align::Left));
    AddText(row, "score", {172, 0, 94, 56}, FormatNumber(LowestScoreOf(duelClass)) + "점",
            Bold(20, kWhite, Align::Right));
    // The bonus text is looked up by class number, so a further class also needs its own
    // "rank_bonus" entry.
    AddText(row, "bonus", {280, 0, 304, 56}, assets.GetProse("rank_bonus/" + number),
            Regular(20, kSoftText, Align::Right));
  }
  AddText(*dialog.body, "footnote", {30, kRowsBottom + 10, 600, 62},
          assets.GetProse("rank_footnote"), note);
  return *dialog.root;
}

void AddResult(MainScene& scene, BattleManager& battle) {
  // The lines follow the order of lineNames: index 0 is the points and index 1 the merit, and the
  // assignments below rely on it.
  const ModeResult result = AddModeResult(scene,
                                          {.panelName = "pvpResultPanel",
                                           .buttonName = "pvpRewardButton",
                                           .countdownName = "autoPvpResultTxt",
                                           .lineNames = {"pvpWinPointTxt", "pvpContriResultTxt"},
                                           .buttonCaption = "확인",
                                           .countdownSuffix = "초 후 닫힘"},
                                          [&battle] { battle.ButtonGetPvpReward(); });
  DuelView& view = battle.duelView;
  view.pvpResultPanel = result.panel;
  // The emblem carries a text here in place of an icon, because the outcome changes from duel to
  // duel.
  view.pvpResultTxt =
      &AddText(*result.emblem, "pvpResultTxt", BoxOf(*result.emblem), "", Outlined(64));
  view.pvpWinPointTxt = result.lines[0];
  view.pvpContriResultTxt = result.lines[1];
}

/// The mirror image of the protagonist's own party, closer together to fit on the screen behind an
/// opponent who stands well clear of the protagonist.
void AddCompanionStands(BattleManager& battle) {
  constexpr float kSpacing = 0.62f;
  const BattleView& own = battle.view;
  // Puts a companion as far behind the opponent as his model stand is behind the protagonist, but
  // at 0.62 of the distance and on the other side. With the protagonist at 200, a companion at 100
  // and the opponent at 560, behind is 100 and the new stand lies at 560 + 62 = 622. Height and
  // scale are copied unchanged.
  const auto mirror = [&own](const Node& stand, const std::string& name) {
    const float behind = own.playerPosition->Position().x - stand.Position().x;
    // The new stand is added to the same parent as the original, so the copied height and scale
    // mean the same there. Positions are read once, now, and later moves of the original stands
    // are not followed.
    Node& mirrored = stand.Parent()->AddChild(name);
    mirrored.SetPosition(
        {own.enemyPosition[0]->Position().x + behind * kSpacing, stand.Position().y});
    mirrored.SetScale(stand.Scale());
    return &mirrored;
  };
  // The slots of both views share one numbering, so companion i of the opponent stands opposite
  // companion i of the protagonist.
  for (int i = 0; i < kSlotCount; ++i) {
    const std::string slot = std::to_string(i);
    battle.duelView.matchMagicPosition[i] =
        mirror(*own.magicPosition[i], "matchMagicPosition_" + slot);
    battle.duelView.matchHeroPosition[i] =
        mirror(*own.heroPosition[i], "matchHeroPosition_" + slot);
  }
}

}  // namespace

// Builds the sheet first, since the sides, the buttons and the clock are added to its root. The
// menu must be built beforehand, as its duel button gets its action here.
void BuildDuelScreen(MainScene& scene) {
  PvpManager& pvp = *scene.game.pvpMgr;
  BattleManager& battle = *scene.game.battleMgr;
  scene.menu.duel.button->onClick = [&pvp] { pvp.ButtonOpenPvp(); };
  const ModeSheet sheet = AddModeSheet(scene,
                                       {.panelName = "pvpPanel",
                                        .titleName = "pvpTitleTxt",
                                        .ticketName = "pvpTicketTxt",
                                        .closeName = "pvpCloseButton",
                                        .ticketIcon = "icon/pvp_ticket",
                                        .landscape = "land/1"},
                                       [&pvp] { pvp.ButtonClosePvp(); });
  pvp.view.pvpPanel = sheet.root;
  // The emblem is handed over without a sprite, because it shows a duel class that the manager
  // sets.
  pvp.view.pvpClassImg = sheet.emblem;
  pvp.view.pvpTitleTxt = sheet.title;
  pvp.view.pvpTicketTxt = sheet.tickets;
  // The close button goes to the battle's view along with the other duel buttons, so it can be
  // switched when a fight starts or ends.
  battle.duelView.pvpCloseButton = sheet.closeButton;
  AddIconButton(*sheet.root, "rankInfoButton", {388, 13, 56, 56}, "icon/info",
                [&pvp] { pvp.ButtonRankInfo(); });

  AddSides(pvp.view, *sheet.root);
  AddButtons(pvp, battle.duelView, *sheet.root);
  AddClock(battle.duelView, *sheet.root);
  AddClassChange(pvp.view, *scene.layers.results);
  pvp.view.rankInfoPanel = &AddRankInfo(scene, pvp);
  AddResult(scene, battle);
  // This reads the stands of the protagonist, the first enemy and the companions from the battle's
  // view, so the battlefield must have been built before this screen.
  AddCompanionStands(battle);
}

}  // namespace hasol
