// The top of the main screen: who the player is, his experience and his four currencies.

#include "record/data_manager.h"
#include "scenes/main_scene.h"

namespace hasol {
namespace {

/// The pill is the upper or lower part of a taller area, so that it is easy to hit.
Label& AddCurrency(MainScene& scene, Node& header, const std::string& name, Rect pillBox,
                   const char* icon, ShopShortcut shortcut) {
  UiManager& ui = *scene.game.uiMgr;
  Node& area = AddTapArea(header, name + "Button", {pillBox.x, pillBox.y - 5, pillBox.w, 48},
                          [&ui, shortcut] { ui.ButtonGold(shortcut); })
                   .node;
  Node& pill = AddGround(area, "pill", {0, 5, pillBox.w, pillBox.h}, "ui/pill");
  AddPicture(pill, "icon", {5, 4, 30, 30}, icon);
  return AddText(pill, name + "Txt", {35, 0, pillBox.w - 46, pillBox.h}, "0",
                 Bold(22, kWhite, Align::Right));
}

}  // namespace

void BuildHeader(MainScene& scene) {
  DataManager::View& view = scene.game.dataMgr->view;
  Node& header = AddCover(*scene.layers.frame, "header", kHeaderBox, Rgb(0x35231C));
  AddFill(header, "trim", {0, 97, 720, 3}, kTrim);

  Node& frame = AddGround(header, "portraitFrame", {8, 9, 80, 80}, "ui/round", Rgb(0x33507C));
  scene.portrait = &AddPicture(frame, "portrait", BoxOf(frame).Inset(4), "face/Player_1");
  AddGround(frame, "rim", BoxOf(frame), "ui/select");

  view.userNameTxt =
      &AddText(header, "userNameTxt", {96, 10, 212, 34}, "", Plain(Bold(24, kWhite, Align::Left)));
  AddText(header, "lvCaption", {96, 53, 26, 30}, "Lv.", Bold(18, kPaleGold, Align::Left));
  view.pLvTxt = &AddText(header, "pLvTxt", {122, 52, 40, 30}, "", Bold(20, kPaleGold, Align::Left));
  view.pExpSlider = &AddBar(header, "pExpSlider", {162, 54, 146, 28}, Rgb(0x3FA568));
  view.expTxt = &AddText(view.pExpSlider->node, "expTxt", {4, 0, 138, 28}, "", Outlined(15));

  view.goldTxt = &AddCurrency(scene, header, "gold", {314, 8, 226, 38}, "icon/gold",
                              ShopShortcut::GoldCoinGoods);
  view.specialTxt = &AddCurrency(scene, header, "special", {543, 8, 173, 38}, "icon/special",
                                 ShopShortcut::PremiumPacks);
  view.contriTxt = &AddCurrency(scene, header, "contri", {314, 52, 226, 38}, "icon/contri",
                                ShopShortcut::AsItWas);
  view.goldCoinTxt = &AddCurrency(scene, header, "goldCoin", {543, 52, 173, 38}, "icon/gold_coin",
                                  ShopShortcut::GoldCoinGoods);

  // Placed so that the floating texts' own offsets bring them to the labels.
  const auto anchor = [&](const char* name, Vec2 at) {
    return &header.AddChild(name, {at.x, at.y});
  };
  scene.goldPanel = anchor("goldPanel", {442, 74});
  scene.specialPanel = anchor("specialPanel", {810, 72});
  scene.expPanel = anchor("expPanel", {310, 112});
}

}  // namespace hasol
