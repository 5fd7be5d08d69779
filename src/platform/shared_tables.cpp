/*
 * Checks texts and database values against the forms that the shared tables hold. Small checks for
 * numbers, slot lists and names make up one check per field, and the checks of whole entries run
 * that over the header's list of keys. A field name without a rule is refused, so a field added to
 * a list there needs a rule here, or no entry counts as whole any more.
 */
#include "platform/shared_tables.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/record_keys.h"
#include "platform/text.h"

namespace hasol {
namespace {

// The caller has to name `T`, since `type_identity_t` keeps the bounds out of deduction and lets a
// plain 0 stand for any number type. Both ends are included. A NaN fails the comparisons, and an
// infinity lies above the default `highest`.
template <class T>
bool IsNumber(std::string_view text, std::type_identity_t<T> lowest,
              std::type_identity_t<T> highest = std::numeric_limits<T>::max()) {
  const std::optional<T> number = Parse<T>(text);
  return number && *number >= lowest && *number <= highest;
}

// Exactly one number for each catalogue, from `kEmptySlot` to the last index: a catalogue of 5
// admits up to 4.
bool AreSlots(std::string_view text, char separator, std::initializer_list<int> catalogueSizes) {
  const std::vector<std::string_view> pieces = Split(text, separator);
  if (pieces.size() != catalogueSizes.size()) return false;
  return std::ranges::equal(pieces, catalogueSizes, [](std::string_view piece, int size) {
    return IsNumber<int>(piece, kEmptySlot, size - 1);
  });
}

// The count is tested first, which keeps `v[0]` to `v[7]` within the vector. The two speeds have a
// floor and a ceiling, the other numbers only a floor.
bool IsBattleInfo(std::string_view text) {
  const std::vector<std::string_view> v = Split(text, ',');
  return v.size() == 8 && IsNumber<std::uint64_t>(v[0], 1) && IsNumber<double>(v[1], 0) &&
         IsNumber<float>(v[2], 0) && IsNumber<double>(v[3], 0) && IsNumber<float>(v[4], 0) &&
         IsNumber<double>(v[5], 0) && IsNumber<float>(v[6], kSlowestSpeed, kMaxAttackSpeed) &&
         IsNumber<float>(v[7], kSlowestSpeed, kMaxMoveSpeed);
}

/// "h.h.h/m.m.m/w.a.c": the placed heroes and strategists, and the equipped items.
bool IsEquipInfo(std::string_view text) {
  // The groups are parted by '/' and the slots within them by '.', so one split does not cut the
  // other. An empty text is a single group and fails.
  const std::vector<std::string_view> groups = Split(text, '/');
  return groups.size() == 3 && AreSlots(groups[0], '.', {kHeroCount, kHeroCount, kHeroCount}) &&
         AreSlots(groups[1], '.', {kMagicCount, kMagicCount, kMagicCount}) &&
         AreSlots(groups[2], '.', {kWeaponCount, kArmorCount, kAccCount});
}

// Null for a value that has children or whose leaf is not a text, so callers test the pointer
// before they read it.
const std::string* TextOf(const DbValue& value) {
  return value.Children().empty() ? std::get_if<std::string>(&value.AsLeaf()) : nullptr;
}

// The leaf must already be an integer; a text such as "5" is not converted.
bool IsInteger(const DbValue& value, std::int64_t lowest, std::int64_t highest) {
  const auto* number = std::get_if<std::int64_t>(&value.AsLeaf());
  return value.Children().empty() && number && *number >= lowest && *number <= highest;
}

constexpr std::int64_t kMostInt = std::numeric_limits<std::int32_t>::max();

bool IsName(const DbValue& value) {
  const std::string* text = TextOf(value);
  return text && !text->empty();
}

template <std::size_t Size>
bool IsWhole(const DbValue& entry, const std::array<std::string_view, Size>& fields,
             bool (*isValue)(std::string_view, const DbValue&)) {
  return std::ranges::all_of(
      fields, [&](std::string_view field) { return isValue(field, entry.Child(field)); });
}

}  // namespace

bool IsPurchaseValue(std::string_view field, std::string_view text) {
  if (field == "time") return ParseKoreanTime(text).has_value();
  if (field == "itemName")
    return std::ranges::find(kPackRecordNames, text) != kPackRecordNames.end();
  return false;
}

// The rule hangs on a key's position in `kSnapshotKeys`, so that list and this chain have to
// change together.
bool IsSnapshotValue(std::string_view key, std::string_view text) {
  if (key == kSnapshotKeys[0]) return !text.empty();
  if (key == kSnapshotKeys[1]) return IsNumber<int>(text, 0);
  if (key == kSnapshotKeys[2]) return IsNumber<int>(text, 1);
  if (key == kSnapshotKeys[3]) return IsNumber<int>(text, 1, kPromotionStates);
  if (key == kSnapshotKeys[4]) return IsBattleInfo(text);
  if (key == kSnapshotKeys[5]) return AreSlots(text, ',', {kHeroCount, kHeroCount, kHeroCount});
  if (key == kSnapshotKeys[6]) return AreSlots(text, ',', {kMagicCount, kMagicCount, kMagicCount});
  return false;
}

bool IsWholeSnapshot(const DbValue& snapshot) {
  return std::ranges::all_of(kSnapshotKeys, [&](std::string_view key) {
    const DbValue& value = snapshot.Child(key);
    // A player who has beaten a boss but never opened the duel screen has no score yet, and is
    // drawn all the same: the reader keeps the score it had.
    if (key == kSnapshotKeys[1] && !value.Exists()) return true;
    // A level stored as the integer 12 is refused here, while the text "12" passes.
    const std::string* text = TextOf(value);
    return text && IsSnapshotValue(key, *text);
  });
}

bool IsDirectoryValue(std::string_view field, const DbValue& value) {
  if (field == "userIndex") return IsInteger(value, 0, kMostInt);
  if (field == "userName") return IsName(value);
  if (field == "pvpScore") return IsInteger(value, 0, kMostInt);
  return false;
}

bool IsRankingValue(std::string_view field, const DbValue& value) {
  if (field == "userIndex") return IsInteger(value, 0, kMostInt);
  if (field == "userName") return IsName(value);
  if (field == "userState") return IsInteger(value, 1, kPromotionStates);
  if (field == "userLevel") return IsInteger(value, 1, kMostInt);
  // Stories and stages count from 1, so a 0 is refused.
  if (field == "storyScore") return IsInteger(value, 1, kStoryCount);
  if (field == "stageScore") return IsInteger(value, 1, kStagesPerStory);
  if (field == "equipInfo") {
    const std::string* text = TextOf(value);
    return text && IsEquipInfo(*text);
  }
  if (field == "pvpClass") return IsInteger(value, 1, kDuelClasses);
  return false;
}

bool IsWholeDirectoryEntry(const DbValue& entry) {
  return IsWhole(entry, kDirectoryFields, &IsDirectoryValue);
}

bool IsWholeRankingEntry(const DbValue& entry) {
  return IsWhole(entry, kRankingFields, &IsRankingValue);
}

}  // namespace hasol
