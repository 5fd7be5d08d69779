// Where the tree is kept: one row for each leaf, keyed by its path. A store is one connection, used
// by one thread at a time; any number of them, in any process, may be open on the same database.
// Every failure is a `ServiceError`, after which the store can be used again.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "service/error.h"

namespace hasol {

struct Row {
  /// With "/" before and after every key, so that the rows of a subtree share a prefix.
  std::string path;
  /// The leaf as JSON.
  std::string value;
};

/// Hashes a row's path, or its prefix, whether held as a string or seen through a string_view.
struct RowPathHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view path) const {
    return std::hash<std::string_view>()(path);
  }
};

/// The paths from `from` up to but without `to`, compared byte by byte.
struct RowRange {
  std::string from;
  std::string to;
};

class Store {
 public:
  virtual ~Store() = default;

  /// The rows of all the ranges as of one moment; those of each range ascend by path.
  virtual std::vector<Row> Load(std::span<const RowRange> ranges) = 0;

  /// Waits to become the database's only writer, until `Commit` or `Rollback`; a store may put the
  /// wait off until the first `Load` or the `Commit`, and then their failures are its own.
  virtual void Begin() = 0;
  /// Like `Begin`, for a transaction that changes only rows of the owners of `claims`: rows that
  /// nothing else changes without `Begin`. A store that `CommitsSideBySide` lets it wait only for
  /// `Begin`'s writers and for those that claim one of the same rows, which must exist. If one is
  /// missing: false, and then nothing has begun; or, in a store that finds it only with the first
  /// `Load`, the transaction waits as `Begin`'s does before anything is read.
  virtual bool BeginBeside(std::span<const std::string> /*claims*/) {
    Begin();
    return true;
  }
  /// Whether transactions begun by `BeginBeside` with different claims commit at the same time.
  virtual bool CommitsSideBySide() const { return false; }
  /// No path may be named twice. The changes are on disk when this returns.
  virtual void Commit(std::span<const Row> written, std::span<const std::string> removed) = 0;
  virtual void Rollback() noexcept = 0;

  /// The free space on the database's disk, if the store can see it.
  virtual std::optional<std::uint64_t> FreeBytes() { return std::nullopt; }
};

}  // namespace hasol
