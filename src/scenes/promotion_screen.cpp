// The protagonist's four forms side by side, each with what it gives and what it takes.

#include <fmt/core.h>

#include "growth/state_manager.h"
#include "platform/numbers.h"
#include "scenes/main_scene.h"

namespace hasol {
namespace {

// Cards stand 4 apart. With the first at 8, the fourth ends at 8 + 3 * 177 + 173 = 712, which
// leaves the same margin of 8 on a page 720 wide.
constexpr float kCardWidth = 173, kCardPitch = 177;
/// The last form's horse reaches below and ahead of a figure's frame.
constexpr Vec2 kHorseOffset{-4, 20};
// Shared by the offer and by the mark that takes its place, so that both sit on the same spot of
// the card.
constexpr Rect kOfferBox{6, 322, kCardWidth - 12, 118};

Node& AddTakenMark(Node& card, std::string name, std::string text) {
  Node& mark = card.AddChild(std::move(name), kOfferBox);
  AddPicture(mark, "check", {0, 16, kOfferBox.w, 48}, "icon/check");
  AddText(mark, "text", {0, 68, kOfferBox.w, 32}, std::move(text), Bold(22, kPaleGold));
  return mark;
}

// `state` counts the forms from 1, and the first has nothing to buy, so offers start at state 2.
// State 2 is offer 0: its nodes end in "_0", it fills element 0 of the view's arrays, and its
// button calls ButtonClassUp(1). Passing state 1 would give index -1.
void AddOffer(Node& card, StateManager& manager, int state) {
  const int offer = state - 2;
  const std::string number = std::to_string(offer);
  const Requirement requirement = PromotionOf(state).requirement;
  Node& panel = card.AddChild("classPanel_" + number, kOfferBox);
  AddText(panel, "level", {0, 0, kOfferBox.w, 32}, fmt::format("Lv.{} 이상", requirement.level),
          Bold(20));
  const PriceButton buy =
      AddPriceButton(panel, "classUpButton_" + number, {0, 38, kOfferBox.w, 80}, "승급",
                     "icon/contri", [&manager, state] { manager.ButtonClassUp(state - 1); });
  buy.price->SetText(FormatNumber(requirement.merit));

  manager.view.classPanel[offer] = &panel;
  manager.view.classUpButton[offer] = buy.button;
  // The offer and the mark are both built here in the same box and neither is hidden, so the
  // manager needs both pointers to show the one that applies.
  manager.view.emptyPanel[offer] = &AddTakenMark(card, "emptyPanel_" + number, "승급 완료");
}

}  // namespace

void BuildPromotion(MainScene& scene) {
  StateManager& manager = *scene.game.stateMgr;
  Node& page = *scene.statusPages[static_cast<int>(StatusPage::Promotion)];
  // `i` counts from 0 for the table and the view, while node names and AddOffer use i + 1.
  for (int i = 0; i < kPromotionStates; ++i) {
    const Promotion& promotion = kPromotions[i];
    Node& card = AddGround(page, "form_" + std::to_string(i + 1),
                           {8 + kCardPitch * static_cast<float>(i), 4, kCardWidth, 448}, "ui/card");
    AddText(card, "title", {4, 10, kCardWidth - 8, 34}, std::string(promotion.title),
            Outlined(22, promotion.color));

    Node& stage = AddGround(card, "stage", {6, 50, kCardWidth - 12, 180}, "ui/inset");
    AddGround(stage, "glow", BoxOf(stage).Inset(3), "ui/glow", promotion.color.WithAlpha(0.4f));
    AddGround(stage, "shadow", {38, 152, 85, 18}, "ui/circle", kBlack.WithAlpha(0.45f));
    Node& stand = stage.AddChild("playerClassPanel", {0, 0, stage.size.x, 176});
    if (i + 1 == kPromotionStates) stand.Translate(kHorseOffset);
    manager.view.playerClassPanel[i] = &stand;

    // Argument 0 is used twice: one factor multiplies both attack and health.
    AddText(
        card, "gains", {4, 236, kCardWidth - 8, 80},
        fmt::format("모든 공격력 <color=yellow>×{0}</color>\n체력 <color=yellow>×{0}</color>\n기본 "
                    "속도 <color=yellow>{1}</color>",
                    FormatNumber(promotion.factor), FormatNumber(promotion.speed, 1)),
        Regular(19));
    if (i == 0) {
      AddTakenMark(card, "start", "기본");
    } else {
      AddOffer(card, manager, i + 1);
    }
  }
}

}  // namespace hasol
