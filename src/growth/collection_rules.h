// The twelve collections: groups of heroes and strategists whose stars, together with the
// protagonist's, raise a level that gives a lasting bonus.
#pragma once

#include <array>
#include <span>
#include <string>

#include "items/item_kind.h"
#include "record/player_record.h"

namespace hasol {

inline constexpr int kMaxCollectionLevel = 6;

/// The speeds are amounts, everything else is in percent.
struct CollectionBonus {
  float atkVal = 0, criAtkVal = 0;
  float atkSpeedVal = 0, moveSpeedVal = 0;
  float coinPerVal = 0, healthVal = 0;
};

std::span<const Item> CollectionMembers(int collection);
/// The promotion state from which the collection can rise.
int CollectionNeededState(int collection);

/// A level takes as many stars on the protagonist and on every member.
bool CanCollectionRise(const PlayerRecord& record, int collection);

CollectionBonus CollectionBonusOf(const std::array<int, kCollectionCount>& levels);

/// "공격력 <color=yellow>+20%</color>"
std::string CollectionBonusText(int collection, int level);

}  // namespace hasol
