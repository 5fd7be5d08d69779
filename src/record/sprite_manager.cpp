/*
 * Resolves the sprites of the four tables once, in the constructor, so the getters for heroes,
 * strategists, treasures and categories are plain index lookups.
 */
#include "record/sprite_manager.h"

#include "items/treasure.h"
#include "platform/engine.h"
#include "record/player_record.h"

namespace hasol {

SpriteManager::SpriteManager(Node& node, const Managers& game) : Manager(node, game) {
  // `nameOf` turns an index into a sprite name, so slot i holds the picture of item i.
  const auto table = [this](int count, const auto& nameOf) {
    std::vector<const Sprite*> sprites(count);
    for (int i = 0; i < count; ++i) sprites[i] = &engine.assets.GetSprite(nameOf(i));
    return sprites;
  };
  heroFaceSprites = table(kHeroCount, [](int i) { return SpriteOf({ItemKind::Hero, i}); });
  magicHeroFaceSprites = table(kMagicCount, [](int i) {
    return SpriteOf({ItemKind::Strategist, i});
  });
  treasureSprites = table(kTreasureCount, TreasureSpriteOf);
  gachaCategorySprites =
      table(kItemKinds.size(), [](int i) { return KindSpriteOf(kItemKinds[i]); });
}

// Heroes and strategists come from the tables, where a bad index throws; other kinds are looked up
// by name at each call.
const Sprite* SpriteManager::GetItemSprite(Item item) const {
  if (item.kind == ItemKind::Hero) return GetHeroFaceSprite(item.index);
  if (item.kind == ItemKind::Strategist) return GetMagicHeroFaceSprite(item.index);
  return &engine.assets.GetSprite(SpriteOf(item));
}

}  // namespace hasol
