// The pictures of heroes, strategists, treasures and draw categories, by the index of their table.
#pragma once

#include <vector>

#include "items/item_kind.h"
#include "record/managers.h"

namespace hasol {

struct Sprite;

class SpriteManager : public Manager {
 public:
  SpriteManager(Node& node, const Managers& game);

  const Sprite* GetHeroFaceSprite(int hIndex) const { return heroFaceSprites.at(hIndex); }
  const Sprite* GetMagicHeroFaceSprite(int hIndex) const { return magicHeroFaceSprites.at(hIndex); }
  const Sprite* GetTreasureSprite(int tIndex) const { return treasureSprites.at(tIndex); }
  const Sprite* GetGachaCategorySprite(int cIndex) const { return gachaCategorySprites.at(cIndex); }
  /// The face of a hero or strategist, or the picture of a piece of equipment.
  const Sprite* GetItemSprite(Item item) const;

 private:
  std::vector<const Sprite*> heroFaceSprites, magicHeroFaceSprites, treasureSprites,
      gachaCategorySprites;
};

}  // namespace hasol
