// The pictures of heroes, strategists, treasures and draw categories, by the index of their table.
#pragma once

#include "record/managers.h"

namespace hasol {

struct Sprite;

class SpriteManager : public Manager {
 public:
  using Manager::Manager;

  const Sprite* GetHeroFaceSprite(int hIndex) const { return Numbered("face/Hero_", hIndex); }
  const Sprite* GetMagicHeroFaceSprite(int hIndex) const { return Numbered("face/Magic_", hIndex); }
  const Sprite* GetTreasureSprite(int tIndex) const { return Numbered("item/treasure_", tIndex); }
  const Sprite* GetGachaCategorySprite(int cIndex) const;

 private:
  const Sprite* Numbered(const char* prefix, int index) const;
};

}  // namespace hasol
