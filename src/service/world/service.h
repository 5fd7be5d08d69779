// The service itself, the same in a game's process and in a server: carries out batches under the
// access rules. It keeps nothing but its store connection, so any number can serve one database.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/nickname.h"
#include "service/tree/path.h"
#include "service/tree/store.h"
#include "service/world/request.h"

namespace hasol {

/// What a server allows one batch beyond the access rules, for its sender's address. The embedded
/// service allows everything.
struct Permits {
  /// Whether a sign-in may make a new account.
  bool maySignUp = true;
  /// How many look-ups of a web coupon are answered; the others fail.
  int couponChecks = std::numeric_limits<int>::max();
  /// Set by the batch if a sign-in made a new account.
  bool signedUp = false;
  /// How many posts to the chat may be made, and by whom: they were counted against his allowance
  /// alone, so the others fail, and so does every post of anybody else. Unlimited posts may be
  /// anybody's.
  int chatPosts = std::numeric_limits<int>::max();
  std::string chatPoster;
  /// Set by the batch: how many it made.
  int chatPostsMade = 0;
};

/// What no player can go beyond, whatever the rules allow him.
struct WorldLimits {
  /// Of his own part of `users`, in the bytes of its rows' paths and values.
  std::size_t accountBytes = 64 << 10;
  /// Free space on the database's disk below which nothing may grow: no new account, no new key,
  /// no longer value. 0 never looks; nor does a store that cannot see its disk.
  std::uint64_t diskReserveBytes = 0;
  /// Words that no new nickname may hold (`IsReservedNickname`); the operator may still give them.
  std::vector<std::string> reservedNicknames = DefaultReservedNicknames();
};

struct Job {
  /// Changed by a sign-in.
  Session session;
  Batch batch;
  Permits permits;
  /// One for each request.
  std::vector<Answer> answers;

  /// Whether it has to wait for its turn as the database's writer.
  bool Writes() const;
  /// Whether all that it can change is its player's own record and notes, so that it may commit
  /// beside the jobs of other players.
  bool ChangesOwnRecordOnly() const;
};

class Service {
 public:
  /// Founds the world if the database is new.
  Service(std::unique_ptr<Store> store, WallClock clock, WorldLimits limits = {});

  /// Carries out the jobs in one transaction, so that they share one wait for the disk. If it
  /// throws they may or may not have been saved; repeating them is harmless either way. Jobs that
  /// all change only their own records take turns only with those of the same players, and with
  /// the others.
  void Execute(std::span<Job* const> jobs);

  /// Whether such transactions of different players, in this or another service, commit at once.
  bool CommitsSideBySide() const { return store->CommitsSideBySide(); }
  /// See `Store::CommitWithoutFlush`: then `Execute` returns before its changes are on disk.
  std::shared_ptr<Flushes> CommitWithoutFlush() { return store->CommitWithoutFlush(); }

  /// What a game is shown at a path that it may read, children by key.
  DbValue ReadTable(const Path& path);
  DbValue Revisions();

  /// Raises the day counter if midnight has passed; costs nothing otherwise.
  void KeepCalendar();

 private:
  void ExecuteOnce(std::span<Job* const> jobs);
  /// Whether the disk has room for the world to grow.
  bool HasRoom();

  std::unique_ptr<Store> store;
  WallClock clock;
  WorldLimits limits;
  std::optional<std::int64_t> countedDay;
};

/// The children ascending by their child `orderKey`: those without it, truth values, numbers,
/// texts, branches. Equal ones keep their order, and so do all for an empty key.
DbValue OrderedBy(DbValue value, const std::string& orderKey);

}  // namespace hasol
