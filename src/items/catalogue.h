// The names and descriptions of everything that can be collected. A lookup outside its table gives
// the empty text. Descriptions are prose assets, so those lookups are given the assets.
#pragma once

#include <string_view>

#include "items/item_kind.h"

namespace hasol {

class Assets;

class HeroInfo {
 public:
  static const HeroInfo& GetInstance();

  std::string_view GetHeroName(int index) const;
  std::string_view GetMagicHeroName(int index) const;
  std::string_view GetHeroInfo(const Assets& assets, int index) const;
  std::string_view GetMagicInfo(const Assets& assets, int index) const;
};

class WeaponInfo {
 public:
  static const WeaponInfo& GetInstance();

  std::string_view GetWeaponName(int index) const;
  std::string_view GetArmorName(int index) const;
  std::string_view GetAccName(int index) const;
  std::string_view GetTreasureName(int index) const;
  /// `selector` is 1 for a weapon, 2 for an armor and 3 for an accessory.
  std::string_view GetWeaponInfo(const Assets& assets, int selector, int index) const;
};

// These ask the catalogue of the item's kind.
std::string_view NameOf(Item item);
std::string_view DescriptionOf(const Assets& assets, Item item);

}  // namespace hasol
