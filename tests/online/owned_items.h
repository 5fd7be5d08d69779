// What a player's stored record holds of the collection, for tests of what gives items.
#pragma once

#include <string>
#include <vector>

#include "platform/text.h"
#include "support/test_player.h"

namespace hasol {

/// Every entry of the stored level lists that is not 0, as "<list>:<index>", such as "hero:28".
inline std::vector<std::string> OwnedItems(TestPlayer& player) {
  std::vector<std::string> owned;
  for (const std::string key : {"24_hero_level", "26_magic_level", "28_weapon_level",
                                "31_armor_level", "34_acc_level", "37_treasure_level"}) {
    const std::string list = player.Stored(key), name(Split(key, '_')[1]);
    const std::vector<std::string_view> levels = Split(list, ',');
    for (std::size_t i = 0; i < levels.size(); ++i) {
      if (levels[i] != "0") owned.push_back(name + ':' + std::to_string(i));
    }
  }
  return owned;
}

// Regular expressions for an entry of `OwnedItems`.
inline const std::string kHeroicHero = "hero:(2[89]|3[0-9]|4[01])";
inline const std::string kHeroicStrategist = "magic:1[0-4]";
inline const std::string kHeroicEquipment = "weapon:1[0-2]|armor:[6-9]|acc:6";
inline const std::string kHeroicItem =
    kHeroicHero + '|' + kHeroicStrategist + '|' + kHeroicEquipment;

}  // namespace hasol
