/*
 * Holds the table of collections and answers from it who belongs to one, when it may rise, and
 * what its level gives. `CanCollectionRise` compares a record with the table's terms,
 * `CollectionBonusOf` adds up the bonuses of all levels, and `CollectionBonusText` words a single
 * one. A collection is known by its place in the table, and the stored levels use the same
 * numbering.
 */
#include "growth/collection_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "platform/numbers.h"

namespace hasol {
namespace {

struct Stat {
  std::string_view name, unit;
  // Points to the field of `CollectionBonus` that the stat feeds, so that summing needs no branch
  // for each stat. The second pointer stays null unless one value counts for two fields.
  float CollectionBonus::*sum;
  float CollectionBonus::*secondSum = nullptr;
};

constexpr Stat kAttack{"공격력", "%", &CollectionBonus::atkVal};
constexpr Stat kCritical{"치명타 공격력", "%", &CollectionBonus::criAtkVal};
constexpr Stat kAttackSpeed{"공격 속도", "", &CollectionBonus::atkSpeedVal};
constexpr Stat kMoveSpeed{"이동 속도", "", &CollectionBonus::moveSpeedVal};
constexpr Stat kGold{"금화 획득", "%", &CollectionBonus::coinPerVal};
constexpr Stat kHealth{"체력", "%", &CollectionBonus::healthVal};
constexpr Stat kAttackAndHealth{"공격력, 체력", "%", &CollectionBonus::atkVal,
                                &CollectionBonus::healthVal};

constexpr Item Hero(int index) { return {ItemKind::Hero, index}; }
constexpr Item Strategist(int index) { return {ItemKind::Strategist, index}; }

struct CollectionTerms {
  std::vector<Item> members;
  int neededState;
  Stat stat;
  float perLevel;
  // The amount in the text; the bonus itself uses `perLevel`. The default reads `perLevel`, so
  // this member must stay declared after it.
  float shownPerLevel = perLevel;
};

// The order is part of the saved data's meaning: moving a row would hand its stored level to
// another collection.
const std::array<CollectionTerms, kCollectionCount> kCollections{{
    {{Hero(0), Hero(1)}, 1, kAttack, 10},
    {{Hero(19)}, 2, kCritical, 10},
    {{Hero(40), Hero(39)}, 2, kMoveSpeed, 0.1f},
    {{Strategist(0)}, 2, kGold, 10},
    {{Hero(46)}, 2, kAttack, 30},
    {{Hero(14), Hero(15), Hero(58)}, 2, kHealth, 50},
    {{Hero(22), Hero(21), Hero(3)}, 3, kCritical, 30},
    {{Hero(34), Hero(29), Hero(47)}, 3, kHealth, 50, 30},  // Gives more than it promises.
    {{Hero(55)}, 3, kAttackSpeed, 0.1f},
    {{Hero(38), Hero(56)}, 3, kAttack, 100},
    {{Strategist(18)}, 4, kCritical, 200},
    {{Hero(52), Hero(53), Hero(44), Hero(45)}, 4, kAttackAndHealth, 500},
}};

}  // namespace

// The span points into the constant table, so it stays valid as long as the program runs. A number
// outside the table throws.
std::span<const Item> CollectionMembers(int collection) {
  return kCollections.at(collection).members;
}

int CollectionNeededState(int collection) { return kCollections.at(collection).neededState; }

bool CanCollectionRise(const PlayerRecord& record, int collection) {
  const int level = record.GetHeroCollectionLevel(collection);
  // The stars must exceed the present level: going from 2 to 3 takes 3 stars on every member, and
  // a `playerClassLevel` of 3 as well.
  const auto hasTheStars = [&](Item member) { return record.StarsOf(member) > level; };
  return level < kMaxCollectionLevel && record.playerState >= CollectionNeededState(collection) &&
         record.playerClassLevel > level &&
         std::ranges::all_of(CollectionMembers(collection), hasTheStars);
}

CollectionBonus CollectionBonusOf(const std::array<int, kCollectionCount>& levels) {
  CollectionBonus bonus;
  for (int i = 0; i < kCollectionCount; ++i) {
    const CollectionTerms& terms = kCollections[i];
    const float value = terms.perLevel * static_cast<float>(levels[i]);
    // Collections with the same stat add up: with 0, 4 and 9 at level 1, attack gets 10 + 30 + 100
    // = 140. A collection at level 0 adds nothing.
    bonus.*terms.stat.sum += value;
    if (terms.stat.secondSum) bonus.*terms.stat.secondSum += value;
  }
  return bonus;
}

std::string CollectionBonusText(int collection, int level) {
  // The unit is empty for the speeds, which are plain amounts, so no percent sign follows them.
  const CollectionTerms& terms = kCollections.at(collection);
  return fmt::format("{} <color=yellow>+{}{}</color>", terms.stat.name,
                     FormatGeneral(terms.shownPerLevel * static_cast<float>(level)),
                     terms.stat.unit);
}

}  // namespace hasol
