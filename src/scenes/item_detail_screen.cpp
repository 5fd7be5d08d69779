// The detail of a hero, a strategist or a piece of equipment.

#include "items/hero_manager.h"
#include "items/item_detail.h"
#include "record/exit_manager.h"
#include "scenes/item_screens.h"
#include "scenes/item_widgets.h"

namespace hasol {
namespace {

// Builds the detail panel over a page and fills the view of its ItemDetail with the nodes that
// change from item to item. AddItemDetail creates the panel and the component first, then three
// helpers each add a band and store their pointers in the view: portrait, texts, actions. The
// nodes belong to the panel, so the view's pointers hold only while it exists. The text column
// runs from 276 to 700, level with the right edge of the story and the action row.
constexpr float kTextX = 276, kTextWidth = 424;

void AddPortrait(Node& panel, ItemDetail::View& view) {
  Node& portrait = AddGround(panel, "portrait", {20, 20, 240, 280}, "ui/frame_0");
  view.frame = portrait.Get<Image>();
  AddGround(portrait, "light", {10, 30, 220, 220}, "ui/glow", kWhite.WithAlpha(0.3f));
  // A figure stands low in its frame, so the stage is enlarged and raised.
  view.heroPanel = &portrait.AddChild("heroPanel");
  view.heroPanel->SetPosition({0, 64});
  view.heroPanel->SetScale(1.3f);
  // Centred in the 240 wide portrait, with 42 on either side. It shares the space of the figure's
  // stage.
  view.tempWeapon = &AddPicture(portrait, "tempWeapon", {42, 58, 156, 156}, "");

  view.tempGradePanel = &portrait.AddChild("tempGradePanel", {24, 236, 192, 32});
  // The sockets take their size from this row's height, so the row must have its box before this
  // call.
  view.stars = AddStarSockets(*view.tempGradePanel);
  view.selectWeaponLvTxt = &AddText(portrait, "selectWeaponLvTxt", {134, 14, 90, 32}, "",
                                    Outlined(24, kWhite, Align::Right));
  view.equipImg = &AddGround(portrait, "equipImg", {14, 14, 90, 32}, "ui/round", Rgb(0x2F9E57));
  view.equipTxt = &AddText(*view.equipImg, "equipTxt", BoxOf(*view.equipImg), "", Outlined(19));
}

void AddTexts(Node& panel, ItemDetail::View& view) {
  Node& grade = AddGround(panel, "grade", {kTextX, 27, 80, 40}, "ui/pill");
  view.showGradeTxt = &AddText(grade, "showGradeTxt", BoxOf(grade), "", Bold(22));
  view.showNameTxt = &AddText(panel, "showNameTxt", {kTextX + 92, 22, 260, 48}, "",
                              Outlined(32, kWhite, Align::Left));

  // Rows are 40 apart and 36 high. Row 2 ends at 164 + 36 = 200, just above the special box at
  // 206; a fourth row would start at 204 and run into it.
  for (std::size_t i = 0; i < view.statInfoTxt.size(); ++i) {
    Node& row = AddGround(panel, "stat_" + std::to_string(i),
                          {kTextX, 84 + 40.0f * static_cast<float>(i), kTextWidth, 36}, "ui/round",
                          kNight.WithAlpha(0.6f));
    view.statInfoTxt[i] =
        &AddText(row, "statInfoTxt", {14, 0, 190, 36}, "", Regular(21, kSoftText, Align::Left));
    view.statValueTxt[i] =
        &AddText(row, "statValueTxt", {210, 0, 200, 36}, "", Bold(22, kYellow, Align::Right));
  }

  Node& special = AddGround(panel, "special", {kTextX, 206, kTextWidth, 94}, "ui/inset");
  view.specialTxt =
      &AddText(special, "specialTxt", {14, 6, 200, 28}, "", Bold(20, kPaleGold, Align::Left));
  view.specialInfoTxt =
      &AddText(special, "specialInfoTxt", {14, 34, kTextWidth - 28, 56}, "", Paragraph(19, kWhite));

  Node& story = AddGround(panel, "story", {20, 308, 680, 102}, "ui/parchment");
  TextStyle prose = Paragraph(19, kInk);
  // Centres a short story in its parchment; the style is a local copy, so other paragraphs keep
  // theirs.
  prose.verticalAlign = VerticalAlign::Middle;
  view.storyTxt = &AddText(story, "storyTxt", {18, 8, 644, 86}, "", prose);
}

// The two panels share one box, and neither is hidden here, so the choice between them is left to
// the user of the view. In the own panel the buttons span 0 to 264, 272 to 472 and 480 to 680,
// which fills the row with gaps of 8.
void AddActions(Node& panel, ItemDetail::View& view) {
  constexpr Rect kRow{20, 418, 680, 80};
  view.notOwnPanel = &AddGround(panel, "notOwnPanel", kRow, "ui/inset");
  AddPicture(*view.notOwnPanel, "lock", {196, 20, 40, 40}, "icon/lock");
  AddText(*view.notOwnPanel, "text", {246, 0, 300, kRow.h}, "아직 얻지 못했습니다",
          Bold(24, kSoftText, Align::Left));

  Node& own = panel.AddChild("ownPanel", kRow);
  view.ownPanel = &own;
  // The hint lies where the upgrade button goes and is added before it, so it can be read only
  // while that button is hidden.
  view.hintTxt = &AddText(own, "hint", {4, 0, 256, kRow.h - 6}, "", Regular(20));
  const PriceButton upgrade =
      AddPriceButton(own, "upgradeButton", {0, 0, 264, kRow.h}, "레벨 업", "icon/gold");
  view.upgradeButton = upgrade.button;
  view.upgradeGoldTxt = upgrade.price;
  const PriceButton classUp =
      AddPriceButton(own, "classUpButton", {272, 0, 200, kRow.h}, "승급", "icon/piece");
  view.classUpButton = classUp.button;
  view.classUpTxt = classUp.price;
  view.changeButton = &AddButton(own, "changeButton", {480, 0, 200, kRow.h}, "", ButtonLook::Green);
  view.changeTxt = &CaptionOf(*view.changeButton);
}

}  // namespace

ItemDetail& AddItemDetail(const MainScene& scene, Node& page) {
  Node& panel = AddCover(page, "heroInfoPanel", BoxOf(page));
  panel.Hide();
  AddGround(panel, "ground", BoxOf(panel).Inset(2), "ui/panel");
  ItemDetail& detail = panel.Add<ItemDetail>();
  AddPortrait(panel, detail.view);
  AddTexts(panel, detail.view);
  AddActions(panel, detail.view);

  // The closure keeps its own copy of the manager's pointer and no reference to the scene. The
  // close button and the exit manager get the same action, so both ways out behave alike.
  const Action close = [heroes = scene.game.heroMgr] { heroes->ButtonCloseHeroInfo(); };
  AddIconButton(panel, "closeButton", {644, 18, 56, 56}, "icon/close", close);
  scene.game.exitMgr->AddClosable(panel, close);

  // Added last so that it lies over the whole panel, the close button included.
  detail.view.waitPanel = &AddCover(panel, "waitPanel", BoxOf(panel), kBlack.WithAlpha(0.3f));
  detail.view.waitPanel->Hide();
  return detail;
}

}  // namespace hasol
