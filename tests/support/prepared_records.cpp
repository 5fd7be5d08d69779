/*
 * Builds whole player records as maps from key names to stored text. Typed values go through a
 * small builder that turns each into text, and setting a key again replaces what it held. The
 * records are layered on that rule: the maxed and the heaviest record both start as a copy of the
 * late one and overwrite some keys, so a change to the late record also reaches them wherever they
 * do not set the key themselves.
 */
#include "support/prepared_records.h"

#include <limits>
#include <vector>

#include "growth/collection_rules.h"
#include "growth/skill_rules.h"
#include "growth/upgrade_rules.h"
#include "items/item.h"
#include "items/treasure.h"
#include "platform/record_keys.h"

namespace hasol {
namespace {

using Key = RecordKey;

// For amounts stored as int; gold has a type of its own, and takes that type's maximum instead.
constexpr int kLargest = std::numeric_limits<int>::max();

// A mythic party. The weapon's wearing effect holds for the highest promotion.
constexpr Slots kHeroes{58, 53, 52}, kStrategists{18, 19, 20}, kWorn{17, 13, 10};

class Record {
 public:
  explicit Record(StoredValues values = {}) : values(std::move(values)) {}

  // Converts the value through `RecordText`, so whatever that can be made from can be stored.
  void Set(Key key, RecordText text) { values[std::string(NameOf(key))] = std::move(text.text); }

  /// A list that is all `entry`, but for `best` at the indices `chosen`.
  void Fill(Key key, int size, int entry, std::span<const int> chosen = {}, int best = 0) {
    // For example, size 4, entry 3, chosen {1} and best 9 give 3, 9, 3, 3. An index outside the
    // list throws from `at`.
    std::vector<int> list(size, entry);
    for (const int index : chosen) list.at(index) = best;
    Set(key, std::span<const int>(list));
  }

  // Sets the current and the furthest position alike, so the player stands at the furthest point
  // he has reached.
  void StandAt(int story, int stage) {
    for (const Key key : {Key::CurStory, Key::MaxStory}) Set(key, story);
    for (const Key key : {Key::CurStage, Key::MaxStage}) Set(key, stage);
  }

  /// Whatever is placed or worn is at its cap all the same.
  void OwnEveryItem(int stars, int equipmentLevel, int pieces) {
    Fill(Key::HeroLevel, kHeroCount, stars, kHeroes, kMaxStars);
    Fill(Key::HeroPiece, kHeroCount, pieces);
    Fill(Key::MagicLevel, kMagicCount, stars, kStrategists, kMaxStars);
    Fill(Key::MagicPiece, kMagicCount, pieces);
    constexpr Key kEquipmentKeys[][3] = {
        {Key::WeaponLevel, Key::WeaponClassLevel, Key::WeaponPiece},
        {Key::ArmorLevel, Key::ArmorClassLevel, Key::ArmorPiece},
        {Key::AccLevel, Key::AccClassLevel, Key::AccPiece}};
    // The rows of `kEquipmentKeys`, the entries of `kWorn` and the slots share one order. Slot 1,
    // for instance, pairs the armor keys with item 13.
    for (int slot = 0; slot < kSlotCount; ++slot) {
      const auto [levelKey, starsKey, piecesKey] = kEquipmentKeys[slot];
      const int count = ItemCount(KindOfSlot(slot));
      const std::span<const int> worn(&kWorn[slot], 1);
      Fill(levelKey, count, equipmentLevel, worn, kMaxEquipmentLevel);
      Fill(starsKey, count, stars, worn, kMaxStars);
      Fill(piecesKey, count, pieces);
    }
  }

  StoredValues values;
};

}  // namespace

// ListOf(4, {{2, 7}}, 1) holds 1, 1, 7, 1. An index that is negative or not below `size` throws.
std::string ListOf(int size, const std::map<int, int>& values, int rest) {
  std::vector<int> list(size, rest);
  for (const auto& [index, value] : values) list.at(index) = value;
  return RecordText(std::span<const int>(list)).text;
}

StoredValues LateRecord() {
  Record record;
  // With a hundred stages to a story this is stage 98, which leaves 98, 99 and 100 to win.
  record.StandAt(kStoryCount, kStagesPerStory - 2);
  record.Set(Key::TutoNum, 35);
  record.Set(Key::StoryMax, kStoryCount);
  record.Set(Key::PlayerLevel, 200);
  record.Set(Key::PlayerState, kPromotionStates);
  record.Set(Key::PlayerClassLevel, kMaxStars);
  record.Set(Key::Gold, Gold{5'000'000'000'000'000'000});
  record.Set(Key::Special, 500'000);
  record.Set(Key::Contri, 500'000);
  record.Set(Key::GoldCoin, 500'000);
  record.Set(Key::UpgradeLevel, UpgradeLevels{19'500, 490, 19'500, 950, 950, 950});
  record.Fill(Key::SkillLevel, kSkillCount, 90);
  // Hero 58 is placed and so has `kMaxStars`, while a hero who is not placed has 3 stars; both
  // have 40 pieces.
  record.OwnEveryItem(3, 50, 40);
  record.Set(Key::HeroEquip, kHeroes);
  record.Set(Key::MagicEquip, kStrategists);
  record.Set(Key::WeaponEquip, kWorn);
  record.Fill(Key::TreasureLevel, kTreasureCount, 25);
  record.Fill(Key::TreasurePiece, kTreasureCount, 2);
  record.Fill(Key::HeroCollectLevel, kCollectionCount, 3);
  record.Fill(Key::QuestLevel, kQuestCount, 100);
  record.Set(Key::PvpUser, 1);  // Or the duel screen would enrol him anew, in the lowest class.
  record.Set(Key::PvpClass, 10);
  record.Set(Key::PvpScore, 1'700);
  record.Set(Key::CastleNum, 10);
  record.Set(Key::PlayTime, 3'000'000);
  record.Set(Key::DeadEnemy, 2'000'000);
  return record.values;
}

StoredValues MaxedRecord() {
  Record record(LateRecord());
  // From here on, keys set by `LateRecord` are replaced. Those not named below, such as the placed
  // heroes and the worn equipment, stay as they were.
  record.StandAt(kStoryCount, kStagesPerStory);
  record.Set(Key::StoryMax, kStoryCount + 1);
  record.Set(Key::PlayerLevel, 260);
  record.Set(Key::Gold, std::numeric_limits<Gold>::max());
  for (const Key key : {Key::Special, Key::Contri, Key::GoldCoin, Key::DeadEnemy, Key::GachaNum,
                        Key::AdsNum, Key::CastleTotal, Key::PvpTotal, Key::PvpScore}) {
    record.Set(key, kLargest);
  }
  record.Set(Key::UpgradeLevel, kUpgradeCaps);
  record.Fill(Key::SkillLevel, kSkillCount, kMaxSkillLevel);
  record.OwnEveryItem(kMaxStars, kMaxEquipmentLevel, kLargest);
  record.Fill(Key::TreasureLevel, kTreasureCount, kMaxTreasureLevel);
  record.Fill(Key::HeroCollectLevel, kCollectionCount, kMaxCollectionLevel);
  record.Fill(Key::QuestLevel, kQuestCount, 99'999);
  record.Set(Key::PvpClass, kDuelClasses);
  record.Set(Key::CastleNum, kCastleCount);
  record.Fill(Key::CastleMax, kCastleCount, 999);
  record.Fill(Key::NormalPackage, 5, 1);
  record.Fill(Key::OncePackage, 8, 1);
  return record.values;
}

StoredValues HeaviestScene() {
  Record record(LateRecord());
  // Moves the player back to the start of story 10 but leaves him the strength of the late record.
  record.StandAt(10, 1);
  record.Set(Key::StoryMax, 10);
  record.Fill(Key::SkillLevel, kSkillCount, kMaxSkillLevel);
  record.Fill(Key::TreasureLevel, kTreasureCount, kMaxTreasureLevel);
  // Only the entry at index 4 is set, where `MaxedRecord` sets all eight.
  record.Set(Key::OncePackage, std::array{0, 0, 0, 0, 1, 0, 0, 0});
  return record.values;
}

}  // namespace hasol
