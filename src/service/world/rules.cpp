/*
 * Judges paths and values against the access rules. `MayRead` and `IsWritablePlace` need only the
 * session and the path, while `MayWrite` looks at the account and the tree. `MayWrite` tells the
 * places under `users` apart by shape alone and does not compare the user id, so `IsWritablePlace`
 * must have passed first. Entries of the shared tables are judged twice: field by field before a
 * change, and as a whole by `EntryGuard`, which needs `Admits`, then `Remember` ahead of each
 * change, then `Settle` at the end of the batch.
 */
#include "service/world/rules.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/chat_log.h"
#include "platform/nickname.h"
#include "platform/record_keys.h"
#include "platform/shared_tables.h"
#include "service/world/house_rivals.h"

namespace hasol {
namespace {

// Room to spare for what the game writes, and little for anything else.
constexpr std::size_t kMaxRecordValueBytes = 1024;
constexpr std::size_t kMaxEntryValueBytes = 256;

/// A player's entry in one of the shared tables.
struct EntryForm {
  /// The number of keys in the entry's path.
  std::size_t depth;
  std::string_view nameField;
  std::string_view indexField;
  /// Whether a field may hold the value, beside the name and index being the player's own.
  bool (*isValue)(std::string_view field, const DbValue& value);
  /// Whether the entry must be whole at the end of each batch that changes it.
  bool isChecked = true;
};

bool IsSnapshotField(std::string_view field, const DbValue& value) {
  const auto* text = std::get_if<std::string>(&value.AsLeaf());
  return text && IsSnapshotValue(field, *text);
}

bool IsPurchaseField(std::string_view field, const DbValue& value) {
  const auto* text = std::get_if<std::string>(&value.AsLeaf());
  return text && (field == "Name" || IsPurchaseValue(field, *text));
}

// The code below also tells this form from the others by its address, so forms are handed on by
// reference or pointer; a copy would no longer be recognised as the snapshot's.
constexpr EntryForm kDuelSnapshot{2, kSnapshotKeys[0], "", &IsSnapshotField};
constexpr EntryForm kDirectoryEntry{3, "userName", "userIndex", &IsDirectoryValue};
constexpr EntryForm kRankingEntry{3, "userName", "userIndex", &IsRankingValue};
// Unchecked: `EntryGuard` neither remembers nor puts back a purchase record, so it may be left
// with some of its fields.
constexpr EntryForm kPurchaseRecord{2, "Name", "", &IsPurchaseField, false};

// The number must turn back into the very text of the key, so that each class has one path: even
// if "01" is read as 1, it differs from "1" and is refused. A key that is no number becomes 0,
// which is below the range.
bool IsWithinDuelClass(const Path& path) {
  if (!IsWithin(path, {"PvpClass", "*"})) return false;
  const std::int64_t duelClass = AsInteger(DbValue(path[1])).value_or(0);
  return duelClass >= 1 && duelClass <= kDuelClasses && path[1] == std::to_string(duelClass);
}

// A snapshot is keyed by the player's index, which the user id does not tell, so any key passes
// here and `MayWriteEntry` compares it with the account's own. The other forms have the user id in
// their path.
const EntryForm* FormOfEntry(const std::string& userId, const Path& path) {
  if (IsWithin(path, {"PvpUsers", "*"})) return &kDuelSnapshot;
  if (IsWithin(path, {"PvpClass", "*", userId}) && IsWithinDuelClass(path)) return &kDirectoryEntry;
  if (IsWithin(path, {"StageRank", "all_rank", userId})) return &kRankingEntry;
  if (IsWithin(path, {"InappInfo", userId})) return &kPurchaseRecord;
  return nullptr;
}

bool IsRanking(const Path& path) { return IsAt(path, {"StageRank", "all_rank"}); }

bool IsDirectory(const Path& path) { return IsAt(path, {"PvpClass", "*"}); }

bool IsSmallLeaf(const DbValue& value, std::size_t maxBytes) {
  return value.Children().empty() && value.Text().size() <= maxBytes;
}

bool IsText(const DbValue& value) { return std::holds_alternative<std::string>(value.AsLeaf()); }

bool MayWriteField(Account& account, const EntryForm& form, std::string_view field,
                   const DbValue& value) {
  // A snapshot loses no key: the directory may point to it.
  if (!value.Exists()) return &form != &kDuelSnapshot;
  // The name and index fields have to pass this too, before they are compared with the player's
  // own.
  if (!IsSmallLeaf(value, kMaxEntryValueBytes) || !form.isValue(field, value)) return false;
  if (field == form.nameField) return value.Text() == account.Nickname().Text();
  if (field == form.indexField) return value.Text() == account.Index().Text();
  return true;
}

// The path must have a form, since the pointer is followed unchecked. With depth 2, PvpUsers/7
// replaces the whole entry, PvpUsers/7/x writes one field, and PvpUsers/7/x/y is refused.
bool MayWriteEntry(Account& account, const Path& path, const DbValue& value) {
  const EntryForm& form = *FormOfEntry(account.UserId(), path);
  if (!account.Nickname().Exists() || !account.Index().Exists()) return false;
  if (&form == &kDuelSnapshot && path[1] != account.Index().Text()) return false;
  if (path.size() > form.depth) {
    return path.size() == form.depth + 1 && MayWriteField(account, form, path.back(), value);
  }
  if (!value.Exists()) return &form != &kDuelSnapshot;
  // A bare leaf in place of the entry has no children and is refused. Otherwise each child must be
  // one that could be written alone.
  return !value.Children().empty() &&
         std::ranges::all_of(value.Children(), [&](const DbChild& field) {
           return MayWriteField(account, form, field.key, field.value);
         });
}

bool MayWriteRecord(Tree& tree, const Path& path, const DbValue& value) {
  if (!IsRecordValue(path, value)) return false;
  if (path.back() == kBlockKey) {
    const DbValue current = tree.Get(path);
    // Only "0" can be written, and only over "0" or nothing. Once the key holds "1", even "0" is
    // refused, so a player cannot lift his own block.
    return value.Text() == "0" && (!current.Exists() || current.Text() == "0");
  }
  return true;
}

bool MayTakeNickname(Tree& tree, Account& account, const DbValue& value,
                     std::span<const std::string> reserved) {
  // A nickname is final once held. Writing the same one again passes, without a new look at the
  // reserved words, so a repeated request does no harm.
  if (const DbValue own = account.Nickname(); own.Exists()) return value == own;
  const std::string name = value.Text();
  return IsText(value) && IsValidNickname(name) && !IsReservedNickname(name, reserved) &&
         !IsHouseRivalName(name) && !tree.IsNicknameTaken(name);
}

// Before the account has an index only the granted one passes, and afterwards only the one it has.
// `Exists` is asked first because a missing value could otherwise equal a missing grant.
bool MayTakeIndex(Account& account, const DbValue& value) {
  const DbValue own = account.Index();
  return value.Exists() && value == (own.Exists() ? own : account.GrantedIndex());
}

// The counter moves by exactly one, and only for a player who has a nickname but no index yet:
// from 41 only 42 passes. It stops at the largest 32-bit integer.
bool MayRaiseCounter(Account& account, const DbValue& counter, const DbValue& value) {
  // A missing counter gives an optional that holds 0, so the first value is 1. A counter that is
  // not an integer gives an empty one, and the write is refused.
  const auto last = counter.Exists() ? AsInteger(counter) : 0;
  return account.Nickname().Exists() && !account.Index().Exists() && last &&
         *last < std::numeric_limits<std::int32_t>::max() && value == DbValue(*last + 1);
}

bool MayPost(Account& account, const DbValue& log, const DbValue& value) {
  const DbValue nickname = account.Nickname();
  return nickname.Exists() && IsChatAppend(log.Text(), value.Text(), nickname.Text());
}

}  // namespace

// The path must not be empty, since its last key picks the form.
bool IsRecordValue(const Path& path, const DbValue& value) {
  const std::optional<RecordKey> key = RecordKeyNamed(path.back());
  return key && IsText(value) && IsSmallLeaf(value, kMaxRecordValueBytes) &&
         IsInForm(*key, value.Text());
}

bool MayRead(const Session& session, const Path& path) {
  if (IsWithin(path, {"Version"})) return true;
  if (session.userId.empty()) return false;
  for (const std::string_view open : {"SysDate", "Event", "CouponCode", "UserStamp", "Chat"}) {
    if (IsWithin(path, {open})) return true;
  }
  // The list `users` may be read as such, but below it only the player's own part. `ReadTable`
  // answers the list with the nicknames, not with the subtree.
  return IsAt(path, {"users"}) || IsWithin(path, {"users", session.userId}) ||
         IsWithin(path, {"InappInfo", session.userId}) || IsWithin(path, {"PvpUsers", "*"}) ||
         IsWithinDuelClass(path) || IsWithin(path, {"StageRank", "all_rank"});
}

bool IsTable(const Path& path) {
  return IsAt(path, {"users"}) || IsDirectory(path) || IsRanking(path);
}

bool IsOrderOf(const Path& table, std::string_view orderKey) {
  return orderKey.empty() || (IsDirectory(table) && orderKey == "pvpScore") ||
         (IsRanking(table) && orderKey == "storyScore");
}

bool MaySubscribe(const Session& session, const Path& path) {
  return MayRead(session, path) && (IsChatLog(path) || IsRanking(path));
}

bool IsWritablePlace(const Session& session, const Path& path) {
  const std::string& userId = session.userId;
  if (userId.empty()) return false;
  return IsAt(path, {"users", userId, "user_info", "*"}) ||
         IsAt(path, {"users", userId, "username", "name"}) ||
         IsAt(path, {"users", userId, "userIndex", "index"}) || IsPlayerCounter(path) ||
         IsChatLog(path) || FormOfEntry(userId, path);
}

bool MayWrite(Tree& tree, Account& account, const Path& path, const DbValue& value,
              std::span<const std::string> reservedNicknames) {
  // Stands before all else, so that a superseded start can no longer write even its own record.
  if (account.IsSuperseded()) return false;
  if (IsWithin(path, {"users", "*", "user_info"})) return MayWriteRecord(tree, path, value);
  if (IsWithin(path, {"users", "*", "username"})) {
    return MayTakeNickname(tree, account, value, reservedNicknames);
  }
  if (IsWithin(path, {"users", "*", "userIndex"})) return MayTakeIndex(account, value);

  // A blocked player is stopped only from here on: his record, nickname and index are settled
  // above, while the counter, the chat and the shared tables are closed to him.
  if (account.IsBlocked()) return false;
  if (IsPlayerCounter(path)) return MayRaiseCounter(account, tree.Get(path), value);
  if (IsChatLog(path)) return MayPost(account, tree.Get(path), value);
  return MayWriteEntry(account, path, value);
}

// Cuts the path down to its entry: StageRank/all_rank/u1/storyScore gives StageRank/all_rank/u1
// for the user u1. All changes to one entry thus meet under one path.
std::optional<Path> CheckedEntryOf(const std::string& userId, const Path& path) {
  const EntryForm* form = FormOfEntry(userId, path);
  if (!form || !form->isChecked || path.size() < form->depth) return std::nullopt;
  return Path(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(form->depth));
}

// The first loop finds the one checked entry and refuses a second; the last test then wants every
// path inside it. PvpUsers/7/a with PvpUsers/7/b passes, but not together with a path in
// InappInfo. A request that touches no checked entry passes.
bool EntryGuard::Admits(const std::vector<Path>& paths) const {
  std::optional<Path> entry;
  for (const Path& path : paths) {
    std::optional<Path> checked = CheckedEntryOf(account.UserId(), path);
    if (!checked) continue;
    if (entry && *entry != *checked) return false;
    entry = std::move(checked);
  }
  // An entry must be put back whole, so a request that changes one changes nothing else.
  return !entry || std::ranges::all_of(paths, [&](const Path& path) {
    return CheckedEntryOf(account.UserId(), path) == entry;
  });
}

void EntryGuard::Remember(const Path& path, std::size_t request) {
  std::optional<Path> entry = CheckedEntryOf(account.UserId(), path);
  if (!entry) return;
  auto found = std::ranges::find(entries, *entry, &Changed::path);
  if (found == entries.end()) {
    // Read at the first change only, so that later requests of the batch add their numbers but
    // leave the state from before the batch as it is.
    const DbValue before = tree.Get(*entry);
    found = entries.insert(entries.end(), {std::move(*entry), before, {}});
  }
  found->requests.push_back(request);
}

std::vector<std::size_t> EntryGuard::Settle() {
  // Snapshots first, since what stands in the directory depends on them.
  std::stable_partition(entries.begin(), entries.end(),
                        [](const Changed& entry) { return entry.path[0] == "PvpUsers"; });
  std::vector<std::size_t> refused;
  for (const Changed& entry : entries) {
    const DbValue now = tree.Get(entry.path);
    if (IsWholeNow(entry.path, now)) continue;
    // Putting a snapshot back here also decides about a directory entry later in the list: if the
    // restored snapshot is not whole, that entry falls with it.
    tree.Set(entry.path, entry.before);
    std::ranges::copy(entry.requests, std::back_inserter(refused));
  }
  entries.clear();
  return refused;
}

bool EntryGuard::IsWholeNow(const Path& entry, const DbValue& value) {
  // Asked before the test for existence, so a missing snapshot is not taken for whole, whereas
  // ranking and directory entries may be gone.
  if (entry[0] == "PvpUsers") return IsWholeSnapshot(value);
  if (!value.Exists()) return true;
  if (entry[0] == "StageRank") return IsWholeRankingEntry(value);
  // A directory entry stands only beside a snapshot that can be fought.
  return IsWholeDirectoryEntry(value) &&
         IsWholeSnapshot(tree.Get({"PvpUsers", account.Index().Text()}));
}

bool IsChatLog(const Path& path) { return IsAt(path, {"Chat", "Message"}); }

bool IsPlayerCounter(const Path& path) { return IsAt(path, {"UserStamp", "UserStampVal"}); }

bool IsStartMark(const Path& path) {
  return IsAt(path, {"users", "*", "user_info", kStartMarkKey});
}

}  // namespace hasol
