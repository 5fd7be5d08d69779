/*
 * Fills a cell for an item or a treasure through one shared routine and then shows or hides the
 * kind badge, which treasures do not have.
 */
#include "items/item_cell.h"

#include "items/catalogue.h"
#include "items/treasure.h"
#include "platform/image.h"
#include "platform/label.h"
#include "record/sprite_manager.h"

namespace hasol {

void LightStars(const std::vector<Node*>& stars, int count) {
  // The count runs down by one per star: from 2 the tests see 2, 1, 0, so two stars light and the
  // rest go dark. A count above the number of stars lights them all.
  for (Node* star : stars) star->SetActive(count-- > 0);
}

void ItemCell::Show(const Managers& game, Item item) const {
  Dress(GradeOf(item), game.spriteMgr->GetItemSprite(item), NameOf(item));
  if (!kindIcon) return;
  kindIcon->sprite = game.spriteMgr->GetGachaCategorySprite(static_cast<int>(item.kind));
  // Showing the parent undoes an earlier ShowTreasure, which hides the whole badge and not just
  // the icon.
  kindIcon->node.Parent()->Show();
}

void ItemCell::ShowTreasure(const Managers& game, int treasure) const {
  Dress(TreasureGrade(treasure), game.spriteMgr->GetTreasureSprite(treasure),
        WeaponInfo::GetInstance().GetTreasureName(treasure));
  if (kindIcon) kindIcon->node.Parent()->Hide();
}

void ItemCell::SetOwned(bool owned) const {
  face->color = owned ? kWhite : kBlack;
  frame->color = owned ? kWhite : kGrey;
}

void ItemCell::SetStars(int count) const {
  if (!gradePanel) return;
  gradePanel->SetActive(count > 0);
  LightStars(stars, count);
}

void ItemCell::Dress(Grade grade, const Sprite* sprite, std::string_view itemName) const {
  frame->SetSprite(FrameSpriteOf(grade));
  face->sprite = sprite;
  if (name) name->SetText(std::string(itemName));
}

}  // namespace hasol
