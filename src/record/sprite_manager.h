// The pictures of heroes, strategists, treasures and draw categories, by the index of their table.
#pragma once

#include "items/item_kind.h"
#include "record/managers.h"

namespace hasol {

struct Sprite;

class SpriteManager : public Manager {
 public:
  using Manager::Manager;

  const Sprite* GetHeroFaceSprite(int hIndex) const {
    return GetItemSprite({ItemKind::Hero, hIndex});
  }
  const Sprite* GetMagicHeroFaceSprite(int hIndex) const {
    return GetItemSprite({ItemKind::Strategist, hIndex});
  }
  const Sprite* GetTreasureSprite(int tIndex) const;
  const Sprite* GetGachaCategorySprite(int cIndex) const;

 private:
  const Sprite* GetItemSprite(Item item) const;
};

}  // namespace hasol
