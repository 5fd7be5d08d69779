#include "items/item_cell.h"

#include "items/catalogue.h"
#include "items/treasure.h"
#include "platform/image.h"
#include "platform/label.h"

namespace hasol {

void LightStars(const std::vector<Node*>& stars, int count) {
  for (Node* star : stars) star->SetActive(count-- > 0);
}

void ItemCell::Show(Item item) const {
  Dress(GradeOf(item), SpriteOf(item), NameOf(item));
  if (!kindIcon) return;
  kindIcon->SetSprite(KindSpriteOf(item.kind));
  kindIcon->node.Parent()->Show();
}

void ItemCell::ShowTreasure(int treasure) const {
  Dress(TreasureGrade(treasure), TreasureSpriteOf(treasure),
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

void ItemCell::Dress(Grade grade, std::string_view sprite, std::string_view itemName) const {
  frame->SetSprite(FrameSpriteOf(grade));
  face->SetSprite(sprite);
  if (name) name->SetText(std::string(itemName));
}

}  // namespace hasol
