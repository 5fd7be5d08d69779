/*
 * Fills the shared detail panel for one item and keeps the puppet of a hero or strategist in step
 * with it. Open records the item, replaces the figure and writes the texts before it shows the
 * node; Close forgets the item and removes the figure. The bonus, special and in-use parts are
 * filled by separate calls, so they keep their last content until those calls are made.
 */
#include "items/item_detail.h"

#include "items/catalogue.h"
#include "items/item_cell.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/label.h"

namespace hasol {
namespace {

struct FigurePlace {
  Vec2 position, scale;
};

constexpr FigurePlace kHeroPlace{{0, -29}, {175, 175}};
constexpr FigurePlace kStrategistPlace{{0, -21}, {175, 200}};
constexpr int kFigureOrder = 10;

}  // namespace

void ItemDetail::Open(Item item, Holding holding) {
  const bool owned = IsOwnedIn(OwnedWhere::Detail, item.kind, holding);
  const bool isEquipment = IsEquipment(item.kind);
  // Shows answers from this value, so it stays set until Close, whatever else hides the panel.
  shown = item;

  ShowFigure(item, owned);
  if (isEquipment) view.tempWeapon->SetSprite(SpriteOf(item));
  view.tempWeapon->color = owned ? kWhite : kBlack;
  view.frame->SetSprite(FrameSpriteOf(GradeOf(item)));
  view.tempGradePanel->SetActive(owned);
  LightStars(view.stars, holding.stars);

  const GradeLook& grade = LookOf(GradeOf(item));
  view.showNameTxt->SetText(std::string(NameOf(item)));
  view.showGradeTxt->SetText(std::string(grade.name));
  view.showGradeTxt->SetColor(grade.color);
  view.storyTxt->SetText(std::string(DescriptionOf(engine.assets, item)));

  view.ownPanel->SetActive(owned);
  view.notOwnPanel->SetActive(!owned);
  // Six stars are the top. Below that the text sets the pieces held against the cost of the next
  // star: 3 stars and 5 pieces read "5/6".
  const bool atMaximum = holding.stars >= kMaxStars;
  view.classUpButton->SetInteractable(!atMaximum);
  view.hintTxt->SetText(atMaximum ? "최대 승급입니다" : "조각을 모아 승급하세요");
  view.classUpTxt->SetText(atMaximum ? "최대"
                                     : std::to_string(holding.pieces) + "/" +
                                           std::to_string(ClassUpCost(holding.stars)));
  node.Show();
}

void ItemDetail::Close() {
  shown.reset();
  DestroyHero();
  node.Hide();
}

void ItemDetail::DestroyHero() {
  if (!tempHero) return;
  tempHero->Hide();
  tempHero->Destroy();
}

void ItemDetail::ShowFigure(Item item, bool owned) {
  // The old figure goes before the check for equipment, so that changing from a person to a weapon
  // leaves no puppet behind.
  DestroyHero();
  if (IsEquipment(item.kind)) return;
  const FigurePlace& place = item.kind == ItemKind::Hero ? kHeroPlace : kStrategistPlace;
  Node& figure = engine.templates.Instantiate(FigureOf(item), *view.heroPanel);
  // The order among siblings and the sorting order are set separately; the puppet is put behind
  // its siblings in the hero panel.
  figure.MoveToBack();
  figure.sortingOrder = kFigureOrder;
  figure.SetPosition(place.position);
  figure.SetScale(place.scale);
  figure.tint = owned ? kWhite : kBlack;
  tempHero = figure;
}

void ItemDetail::ShowBonuses(std::span<const BonusLine> lines) {
  // Runs over the label pairs and not over the lines: pairs without a line are hidden, and lines
  // beyond the third are not shown.
  for (std::size_t i = 0; i < view.statInfoTxt.size(); ++i) {
    view.statInfoTxt[i]->node.Parent()->SetActive(i < lines.size());
    if (i >= lines.size()) continue;
    view.statInfoTxt[i]->SetText(std::string(lines[i].name));
    view.statValueTxt[i]->SetText(lines[i].value);
  }
}

void ItemDetail::ShowSpecial(const std::string& heading, const std::string& text) {
  view.specialTxt->node.Parent()->SetActive(!text.empty());
  view.specialTxt->SetText(heading);
  view.specialInfoTxt->SetText(text);
}

void ItemDetail::ShowInUse(const std::string& verb, bool inUse) {
  // With the verb "착용" this reads "착용 해제" while the item is in use and "착용 가능" otherwise.
  view.changeTxt->SetText(verb + (inUse ? " 해제" : " 가능"));
  view.equipTxt->SetText(verb + " 중");
  view.equipImg->SetActive(inUse);
}

Routine ItemDetail::ShowEffect(Node* parent, Vec2 position) {
  const Handle<Node> effect = engine.templates.Instantiate("P_Shockwave_02_Epic", *parent);
  effect->SetPosition(position);
  effect->SetScale(1);
  co_await Seconds(1);
  // The parent may have lost the effect during the wait, so the handle is tested again before it
  // is used.
  if (effect) effect->Destroy();
}

}  // namespace hasol
