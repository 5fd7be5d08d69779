/*
 * Turns the stored texts of an opponent into numbers checked against their limits, and writes the
 * player's own battle values in the same form. `Read` fills a local snapshot through the setters,
 * stops at the first one that fails, and hands the snapshot out only if all succeed.
 * `BattleInfoText` and `SetMatchBattleInfo` must keep the same order of values, since only the
 * position tells them apart.
 */
#include "online/duel_snapshot.h"

#include <fmt/core.h>

#include <limits>
#include <type_traits>

#include "battle/stat_rules.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace hasol {
namespace {

constexpr std::size_t kBattleValues = 8;

// `type_identity_t` keeps the limits out of deduction: T comes from `number` alone, so a plain 0
// or 1 can be the limit of a float or a 64-bit integer. On failure `number` keeps its old value.
template <class T>
bool ReadNumber(std::string_view text, T& number, std::type_identity_t<T> lowest,
                std::type_identity_t<T> highest = std::numeric_limits<T>::max()) {
  const std::optional<T> parsed = Parse<T>(text);
  if (!parsed || *parsed < lowest || *parsed > highest) return false;
  number = *parsed;
  return true;
}

bool ReadSlots(std::string_view text, Slots& slots, int catalogueSize) {
  const std::vector<std::string_view> pieces = Split(text, ',');
  // Too few pieces fail before any is read; surplus pieces are ignored.
  if (pieces.size() < slots.size()) return false;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // Indices count from 0, so a catalogue of 10 allows up to 9, and `kEmptySlot` itself is
    // accepted. Slots before a bad piece have already been overwritten, so the result is of use
    // only on true.
    if (!ReadNumber(pieces[i], slots[i], kEmptySlot, catalogueSize - 1)) return false;
  }
  return true;
}

}  // namespace

std::optional<DuelSnapshot> DuelSnapshot::Read(const DbValue& stored) {
  const auto text = [&stored](std::string_view key) { return stored.Child(key).Text(); };
  DuelSnapshot snapshot;
  // A missing score leaves the default 0, but a score that is present and malformed rejects the
  // whole snapshot.
  const bool isSound =
      snapshot.SetMatchUserName(text(kNameKey)) &&
      (!stored.Child(kScoreKey).Exists() || snapshot.SetMatchUserScore(text(kScoreKey))) &&
      snapshot.SetMatchUserLevel(text(kLevelKey)) && snapshot.SetMatchUserState(text(kStateKey)) &&
      snapshot.SetMatchBattleInfo(text(kBattleInfoKey)) &&
      snapshot.SetMatchEquipHeroInfo(text(kHeroesKey)) &&
      snapshot.SetMatchEquipMagicInfo(text(kStrategistsKey));
  if (!isSound) return std::nullopt;
  return snapshot;
}

bool DuelSnapshot::SetMatchUserName(std::string_view text) {
  // Copies the characters, so the name does not depend on the stored value that the view points
  // into.
  matchUserName = text;
  return !text.empty();
}

bool DuelSnapshot::SetMatchUserScore(std::string_view text) {
  return ReadNumber(text, matchUserPvpPoint, 0);
}

bool DuelSnapshot::SetMatchUserLevel(std::string_view text) {
  return ReadNumber(text, matchUserLevel, 1);
}

bool DuelSnapshot::SetMatchUserState(std::string_view text) {
  return ReadNumber(text, matchUserPvpState, 1, kPromotionStates);
}

bool DuelSnapshot::SetMatchBattleInfo(std::string_view text) {
  const std::vector<std::string_view> pieces = Split(text, ',');
  // The count must be tested first, since it guards the accesses up to `pieces[7]`. Both speeds
  // have an upper limit of their own, while the other values are bounded only by their type.
  return pieces.size() >= kBattleValues && ReadNumber(pieces[0], matchUserHealthVal, 1) &&
         ReadNumber(pieces[1], matchUserAtkVal, 0) &&
         ReadNumber(pieces[2], matchUserCriPerVal, 0) &&
         ReadNumber(pieces[3], matchUserCriAtkVal, 0) &&
         ReadNumber(pieces[4], matchUserSuperCriPerVal, 0) &&
         ReadNumber(pieces[5], matchUserSuperCriAtkVal, 0) &&
         ReadNumber(pieces[6], matchAtkSpeed, kSlowestSpeed, kMaxAttackSpeed) &&
         ReadNumber(pieces[7], matchMoveSpeed, kSlowestSpeed, kMaxMoveSpeed);
}

bool DuelSnapshot::SetMatchEquipHeroInfo(std::string_view text) {
  return ReadSlots(text, matchUserEquipHeroInfo, kHeroCount);
}

bool DuelSnapshot::SetMatchEquipMagicInfo(std::string_view text) {
  return ReadSlots(text, matchUserEquipMagicInfo, kMagicCount);
}

// A value added after the eighth would be ignored by the reader, whereas one inserted earlier
// would shift all that follow.
std::string BattleInfoText(const PlayerStats& stats) {
  return fmt::format("{},{},{},{},{},{},{},{}", stats.health, FormatGeneral(stats.atk),
                     FormatGeneral(stats.criPer), FormatGeneral(stats.criAtk),
                     FormatGeneral(stats.superCriPer), FormatGeneral(stats.superCriAtk),
                     FormatGeneral(stats.atkSpeed), FormatGeneral(stats.moveSpeed));
}

}  // namespace hasol
