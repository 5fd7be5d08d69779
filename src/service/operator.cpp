/*
 * Reads and changes the database directly through the store. Single edits, whether given as values
 * or as JSON, come together in `Set`, which checks the path and the value before it opens a write
 * transaction. The two bulk jobs read what they need first, gather the paths to change, and then
 * write them all in one transaction.
 */
#include "service/operator.h"

#include <fmt/core.h>

#include "platform/shared_tables.h"
#include "service/tree/json.h"
#include "service/tree/sqlite_store.h"
#include "service/tree/tree.h"
#include "service/world/account.h"
#include "service/world/upkeep.h"

namespace hasol {
namespace {

Path CheckedPath(const std::string& text) {
  std::optional<Path> path = ParsePath(text);
  if (!path) {
    throw ServiceError(
        fmt::format("a path has at most {} keys and {} bytes, and no control characters", kMaxDepth,
                    kMaxPathBytes));
  }
  return std::move(*path);
}

}  // namespace

Operator::Operator(const std::filesystem::path& dataFolder)
    : Operator(OpenSqliteStore(dataFolder)) {}

Operator::Operator(std::unique_ptr<Store> store) : store(std::move(store)) {
  // The parameter hides the member and has been moved from, so `this->` is needed to reach the
  // store.
  FoundWorld(*this->store);
}

// Defined here because the header only declares `Store`, and the `unique_ptr` needs the whole type
// to delete it.
Operator::~Operator() = default;

DbValue Operator::Get(const std::string& path) { return ReadSubtree(*store, CheckedPath(path)); }

void Operator::Set(const std::string& path, const DbValue& value) {
  const Path place = CheckedPath(path);
  // An empty shell variable must not wipe the world.
  if (place.empty()) throw ServiceError("the whole tree cannot be replaced; name a path");
  if (!IsStorable(place, value)) {
    throw ServiceError(
        "the value is nested too deeply, or one of its keys is empty or holds \"/\"");
  }
  Tree tree(*store, Tree::Mode::Write);
  // A removal puts nothing at the place and so skips this step.
  if (value.Exists()) tree.MakeWayFor(place);
  tree.Set(place, value);
  tree.Commit();
}

void Operator::Remove(const std::string& path) { Set(path, DbValue()); }

std::string Operator::GetJson(const std::string& path) { return ToJson(Get(path)); }

void Operator::SetJson(const std::string& path, const std::string& json) {
  const std::optional<DbValue> value = ParseJson(json);
  // Only a failed parse is an error here; a JSON null is a parsed value and goes on to `Set`.
  if (!value) throw ServiceError("the value is not JSON; a text needs its quotes: '\"text\"'");
  Set(path, *value);
}

// Writes the flag for each child of "users", blocked or not, so the count is of players and not of
// blocks lifted.
int Operator::ButtonTempPauseUser() {
  // Read first, so that the games wait only for the writes.
  const DbValue users = ReadSubtree(*store, {"users"});
  std::vector<Path> flags;
  for (const DbChild& user : users.Children()) {
    flags.push_back({"users", user.key, "user_info", std::string(kBlockKey)});
  }
  Tree tree(*store, Tree::Mode::Write);
  tree.Prefetch(flags);
  for (const Path& flag : flags) tree.Set(flag, DbValue(std::string("0")));
  tree.Commit();
  return static_cast<int>(flags.size());
}

Operator::Pruned Operator::PruneSharedTables() {
  Pruned pruned;
  std::vector<Path> removed;
  const DbValue directory = ReadSubtree(*store, {"PvpClass"});
  const DbValue snapshots = ReadSubtree(*store, {"PvpUsers"});
  for (const DbChild& duelClass : directory.Children()) {
    for (const DbChild& entry : duelClass.value.Children()) {
      const DbValue& snapshot = snapshots.Child(entry.value.Child("userIndex").Text());
      // Both halves must be whole for the entry to stay: a sound entry whose snapshot is missing a
      // part is removed as well.
      if (IsWholeDirectoryEntry(entry.value) && IsWholeSnapshot(snapshot)) continue;
      removed.push_back({"PvpClass", duelClass.key, entry.key});
      ++pruned.directoryEntries;
    }
  }
  const DbValue ranking = ReadSubtree(*store, {"StageRank", "all_rank"});
  for (const DbChild& entry : ranking.Children()) {
    if (IsWholeRankingEntry(entry.value)) continue;
    removed.push_back({"StageRank", "all_rank", entry.key});
    ++pruned.rankingEntries;
  }
  Tree tree(*store, Tree::Mode::Write);
  // Setting an absent value removes the path. The removals share one transaction, which is
  // committed even if nothing was found.
  for (const Path& path : removed) tree.Set(path, DbValue());
  tree.Commit();
  return pruned;
}

}  // namespace hasol
