// The tree as one transaction sees it: rows are fetched when first needed, and changes are kept
// here until `Commit`. It lives for that one transaction; without `Commit` nothing is changed.
//
// Beside the game's data the tree keeps two indexes of its own, whoever makes the change:
//   _revisions/<top key>        rises with every commit that changes something below that key,
//                               a player's record apart (users/<user id>/user_info), which no
//                               table shows
//   _names/<nickname>/<user id> one entry for every users/<user id>/username/name
//   _looks/<look>/<user id>     the same, by what the name looks like (`NicknameLook`)
#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_set>

#include "platform/db_value.h"
#include "service/tree/path.h"
#include "service/tree/store.h"

namespace hasol {

class Tree {
 public:
  enum class Mode { Read, Write };

  Tree(Store& store, Mode mode);
  /// A write transaction that changes nothing but rows of the owners of the leaves at `claims`,
  /// none of which a table shows; see `Store::BeginBeside`.
  Tree(Store& store, std::span<const Path> claims);
  Tree(const Tree&) = delete;
  ~Tree();

  /// Fetches many subtrees in one trip to the store.
  void Prefetch(std::span<const Path> paths);
  /// How many such trips have been made.
  int Trips() const { return trips; }

  /// Children ascend by key.
  DbValue Get(const Path& path);
  std::size_t CountLeaves(const Path& path);
  /// What the subtree's rows hold: their paths and values, as `StoredBytes` counts them.
  std::size_t CountBytes(const Path& path);
  /// Replaces the subtree with a value that `IsStorable` there.
  void Set(const Path& path, const DbValue& value);
  /// Removes a leaf that stands where a branch on the way to `path` has to be.
  void MakeWayFor(const Path& path);

  /// Whether a player holds the nickname, or one that looks the same.
  bool IsNicknameTaken(const std::string& nickname);
  /// Lists every held nickname under `_looks` again, as `NicknameLook` sees it now.
  void IndexLooks();

  void Commit();

 private:
  bool IsFetched(std::string_view prefix) const;
  /// Fetches the subtrees of the row prefixes that are not yet fetched; takes their texts.
  void Fetch(std::span<std::string> prefixes);
  /// The path's row prefix, once its subtree is fetched.
  std::string Fetched(const Path& path);
  const std::string* Find(const std::string& path) const;
  void SetLeaves(const std::string& prefix, const DbValue& value);
  void Remember(const std::string& path);
  std::optional<std::string> ValueOf(const std::string& path) const;
  void UpdateNames();
  void UpdateRevisions();

  Store& store;
  bool writing;
  /// Whether the transaction may change what `_revisions` counts, which is then read beforehand.
  bool countsRevisions;
  int trips = 0;
  /// The row prefixes of the subtrees fetched.
  std::unordered_set<std::string, RowPathHash, std::equal_to<>> fetched;
  std::map<std::string, std::string> rows;
  /// What the store holds for each row that has been touched.
  std::map<std::string, std::optional<std::string>> stored;
  /// The nickname rows that have changed, with the value under which `_names` still lists them.
  std::map<std::string, std::optional<std::string>> renamed;
};

/// The bytes of the rows that would hold the value at the path.
std::size_t StoredBytes(const Path& path, const DbValue& value);

/// Reads one subtree, however large, without a transaction.
DbValue ReadSubtree(Store& store, const Path& path);

/// Every player's <user id>/username/name, without a look at the records.
DbValue ReadNicknames(Store& store);

/// Tells for each top key whether something below it has changed since an earlier call.
DbValue ReadRevisions(Store& store);

}  // namespace hasol
