// The top of the main screen: who the player is, his experience and his four currencies.

#include "record/data_manager.h"
#include "scenes/main_scene.h"

namespace hasol {
namespace {

constexpr float kRowHeight = 56;

/// The pill lies at the inner edge of a taller area, so that it is easy to hit.
Label& AddCurrency(MainScene& scene, Node& header, const std::string& name, Rect area,
                   const char* icon, ShopShortcut shortcut) {
  constexpr float kPillHeight = 40;
  UiManager& ui = *scene.game.uiMgr;
  Node& button =
      AddTapArea(header, name + "Button", area, [&ui, shortcut] { ui.ButtonGold(shortcut); }).node;
  Node& pill =
      AddGround(button, "pill", {0, area.y > 0 ? 0.0f : 11.0f, area.w, kPillHeight}, "ui/pill");
  AddPicture(pill, "icon", {5, 5, 30, 30}, icon);
  return AddText(pill, name + "Txt", {35, 0, area.w - 46, kPillHeight}, "0",
                 Bold(22, kWhite, Align::Right));
}

}  // namespace

void BuildHeader(MainScene& scene) {
  DataManager::View& view = scene.game.dataMgr->view;
  Node& header = AddCover(*scene.layers.frame, "header", kHeaderBox, Rgb(0x35231C));
  AddFill(header, "trim", {0, kHeaderBox.h - 3, 720, 3}, kTrim);

  Node& frame = AddGround(header, "portraitFrame", {5, 7, 78, 78}, "ui/round", Rgb(0x33507C));
  scene.portrait = &AddPicture(frame, "portrait", BoxOf(frame).Inset(4), "face/Player_1");
  AddGround(frame, "rim", BoxOf(frame), "ui/select");
  Node& level = AddGround(header, "level", {5, 74, 78, 24}, "ui/card");
  AddText(level, "lvCaption", {8, 0, 26, 24}, "Lv.", Bold(18, kPaleGold, Align::Left));
  view.pLvTxt = &AddText(level, "pLvTxt", {35, 0, 38, 24}, "", Bold(18, kWhite, Align::Left));
  view.userNameTxt =
      &AddText(header, "userNameTxt", {90, 14, 224, 34}, "", Plain(Bold(24, kWhite, Align::Left)));
  view.pExpSlider = &AddBar(header, "pExpSlider", {87, 60, 228, 32}, Rgb(0x3FA568));
  view.expTxt = &AddText(view.pExpSlider->node, "expTxt", {4, 0, 220, 32}, "", Outlined(18));

  view.goldTxt = &AddCurrency(scene, header, "gold", {318, 0, 222, kRowHeight}, "icon/gold",
                              ShopShortcut::GoldCoinGoods);
  view.specialTxt = &AddCurrency(scene, header, "special", {543, 0, 173, kRowHeight},
                                 "icon/special", ShopShortcut::PremiumPacks);
  view.contriTxt = &AddCurrency(scene, header, "contri", {318, kRowHeight, 222, kRowHeight},
                                "icon/contri", ShopShortcut::AsItWas);
  view.goldCoinTxt = &AddCurrency(scene, header, "goldCoin", {543, kRowHeight, 173, kRowHeight},
                                  "icon/gold_coin", ShopShortcut::GoldCoinGoods);

  // Placed so that a text's own offset brings it into the pill of the 인수 that it pays, beside the
  // balance and clear of the 금전 below.
  scene.specialPanel = &header.AddChild("specialPanel", {752, 48.5f});
}

}  // namespace hasol
