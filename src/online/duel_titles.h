// The titles of the twelve duel classes.
#pragma once

#include <array>
#include <string_view>

#include "items/item.h"
#include "record/player_record.h"

namespace hasol {

struct DuelTitle {
  std::string_view name;
  Grade grade;  ///< It is written in that grade's colour.
};

/// "-" for a number outside 1 to 12.
constexpr DuelTitle DuelTitleOf(int duelClass) {
  using enum Grade;
  constexpr std::array<DuelTitle, kDuelClasses> kTitles{{
      {"마궁수", Common},
      {"비장군", Advanced},
      {"아문장군", Advanced},
      {"좌장군", Advanced},
      {"정서장군", Advanced},
      {"표기장군", Advanced},
      {"대도독", Rare},
      {"대장군", Rare},
      {"승상", Rare},
      {"공", Heroic},
      {"왕", Legendary},
      {"황제", Mythic},
  }};
  if (duelClass < 1 || duelClass > kDuelClasses) return {"-", Common};
  return kTitles[duelClass - 1];
}

}  // namespace hasol
