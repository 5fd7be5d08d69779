// The entries that a game writes into the shared tables for the others to read: the duel snapshot
// `PvpUsers/<index>`, the duel directory `PvpClass/<class>/<uid>` and the ranking
// `StageRank/all_rank/<uid>`; and the purchase record `InappInfo/<uid>`, which the operator reads.
// The games read them in these forms, and the service stores nothing else there, since what one
// player writes another player's game has to read.
#pragma once

#include <array>
#include <string_view>

#include "platform/db_value.h"

namespace hasol {

inline constexpr float kMaxMoveSpeed = 9;
inline constexpr float kMaxAttackSpeed = 12;
/// Far below any real speed; at 0 an opponent would never swing.
inline constexpr float kSlowestSpeed = 0.01f;

/// A snapshot's keys in the order in which they are read, each a text.
inline constexpr std::array<std::string_view, 7> kSnapshotKeys{
    "10_userName",    "11_pvpScore",   "12_level",      "13_player_state",
    "14_battle_info", "15_equip_hero", "16_equip_magic"};
inline constexpr std::array<std::string_view, 3> kDirectoryFields{"userIndex", "userName",
                                                                  "pvpScore"};
inline constexpr std::array<std::string_view, 8> kRankingFields{
    "userIndex",  "userName",   "userState", "userLevel",
    "storyScore", "stageScore", "equipInfo", "pvpClass"};

/// What the purchase record `InappInfo/<uid>/itemName` names a pack by, in the order of the packs'
/// record indices.
inline constexpr std::array<std::string_view, 24> kPackRecordNames{
    "통합팩",   "기본팩_1", "기본팩_2", "기본팩_3", "기본팩_4", "한정팩_1", "한정팩_2", "한정팩_3",
    "한정팩_4", "한정팩_5", "월정액_1", "월정액_2", "월정액_3", "월정액_4", "인수_1",   "인수_2",
    "인수_3",   "인수_4",   "인수_5",   "인수_6",   "이벤트_1", "한정팩_6", "한정팩_7", "한정팩_8"};

/// Whether the text can stand in that field of a purchase record, beside the name, which is the
/// player's own: the time of the purchase as "YYYY-MM-DD HH:MM:SS", or the name of a pack.
bool IsPurchaseValue(std::string_view field, std::string_view text);

/// Whether the text can stand under that key of a snapshot.
bool IsSnapshotValue(std::string_view key, std::string_view text);
/// Every key there, each a text in its form, but for a score that is not yet written: what a
/// duel can be fought against.
bool IsWholeSnapshot(const DbValue& snapshot);

/// Whether the value can stand in that field of a directory or ranking entry. Numbers are
/// integers, not texts, since the tables are ordered by them and a text sorts after every number.
bool IsDirectoryValue(std::string_view field, const DbValue& value);
bool IsRankingValue(std::string_view field, const DbValue& value);
/// Every field there and in its form.
bool IsWholeDirectoryEntry(const DbValue& entry);
bool IsWholeRankingEntry(const DbValue& entry);

}  // namespace hasol
