#include "record/sprite_manager.h"

#include <array>

#include "platform/engine.h"

namespace hasol {

const Sprite* SpriteManager::GetGachaCategorySprite(int cIndex) const {
  static constexpr std::array kNames = {"icon/draw_hero", "icon/draw_magic", "icon/draw_weapon",
                                        "icon/draw_treasure"};
  return &engine.assets.GetSprite(kNames.at(cIndex));
}

const Sprite* SpriteManager::Numbered(const char* prefix, int index) const {
  return &engine.assets.GetSprite(prefix + std::to_string(index));
}

}  // namespace hasol
