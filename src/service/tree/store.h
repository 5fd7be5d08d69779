// Where the tree is kept: one row for each leaf, keyed by its path. A store is one connection, used
// by one thread at a time; any number of them, in any process, may be open on the same database.
// Every failure is a `ServiceError`, after which the store can be used again; only a flush that
// failed under `CommitWithoutFlush` leaves it unusable until it is opened again.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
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

/// The longest waits of a store's writer over a while, by what it waited for.
struct WriterWaits {
  /// From the end of a commit to the return of the flush that covered it: what its answers waited.
  std::chrono::microseconds flush{};
  /// For copying the rest of the write-ahead log into the database, so that the log can start
  /// again.
  std::chrono::microseconds copy{};
  /// To become the database's writer.
  std::chrono::microseconds lock{};
  /// Not the writer's own: the longest single flush of the log while the database was being
  /// copied from it and while it was not, and the longest such copy.
  std::chrono::microseconds syncBesideCopy{};
  std::chrono::microseconds syncAlone{};
  std::chrono::microseconds copier{};
};

/// Tells when a store's commits are on disk, for a store whose `Commit` does not wait for that.
/// Any thread may use it.
class Flushes {
 public:
  virtual ~Flushes() = default;

  /// Calls `done` once every commit that began before this call is on disk, and so also whatever
  /// another connection may have read of them: with true, or with false if the disk failed to keep
  /// one of them, after which the store fails every transaction. At once on the caller's thread if
  /// nothing is waiting, otherwise on a thread of the store's own; always in the order of the
  /// calls.
  virtual void After(std::function<void(bool onDisk)> done) = 0;
  /// Drops what waits and whatever `After` is given from now on, uncalled, once those being called
  /// have returned. Not to be called from one of them.
  virtual void Stop() = 0;
  /// Since the last call.
  virtual WriterWaits TakeLongestWaits() = 0;
};

/// From `Commit` of a store that used rows that it kept from earlier transactions: some of them had
/// changed meanwhile, and nothing was committed. The same transaction begun again reads them anew.
class RowsChangedMeanwhile : public ServiceError {
 public:
  using ServiceError::ServiceError;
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
  /// nothing else changes without `Begin`. Its `Commit` may throw `RowsChangedMeanwhile`. A store
  /// that `CommitsSideBySide` lets it wait only for `Begin`'s writers and for those that claim one
  /// of the same rows, which must exist. If one is missing: false, and then nothing has begun; or,
  /// in a store that finds it only with the first `Load`, the transaction waits as `Begin`'s does
  /// before anything is read.
  virtual bool BeginBeside(std::span<const std::string> /*claims*/) {
    Begin();
    return true;
  }
  /// Whether transactions begun by `BeginBeside` with different claims commit at the same time.
  virtual bool CommitsSideBySide() const { return false; }
  /// No path may be named twice. The changes are on disk when this returns, unless
  /// `CommitWithoutFlush` has been called.
  virtual void Commit(std::span<const Row> written, std::span<const std::string> removed) = 0;
  virtual void Rollback() noexcept = 0;

  /// From now on `Commit` returns as soon as other connections can see the changes, before they
  /// are on disk, and what it returns tells when they are. Nothing if this store's commits always
  /// wait for the disk, or need not.
  virtual std::shared_ptr<Flushes> CommitWithoutFlush() { return nullptr; }

  /// The free space on the database's disk, if the store can see it.
  virtual std::optional<std::uint64_t> FreeBytes() { return std::nullopt; }
};

}  // namespace hasol
