#include "record/sprite_manager.h"

#include "items/treasure.h"
#include "platform/engine.h"

namespace hasol {

const Sprite* SpriteManager::GetItemSprite(Item item) const {
  return &engine.assets.GetSprite(SpriteOf(item));
}

const Sprite* SpriteManager::GetTreasureSprite(int tIndex) const {
  return &engine.assets.GetSprite(TreasureSpriteOf(tIndex));
}

const Sprite* SpriteManager::GetGachaCategorySprite(int cIndex) const {
  return &engine.assets.GetSprite(KindSpriteOf(kItemKinds.at(cIndex)));
}

}  // namespace hasol
