// The service itself, the same in a game's process and in a server: carries out batches under the
// access rules. It keeps nothing but its store connection, so any number can serve one database.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/clock.h"
#include "service/tree/path.h"
#include "service/tree/store.h"
#include "service/world/request.h"

namespace hasol {

struct Job {
  /// Changed by a sign-in.
  Session session;
  Batch batch;
  /// One for each request.
  std::vector<Answer> answers;

  /// Whether it has to wait for its turn as the database's writer.
  bool Writes() const;
};

class Service {
 public:
  /// Founds the world if the database is new.
  Service(std::unique_ptr<Store> store, WallClock clock);

  /// Carries out the jobs in one transaction, so that they share one wait for the disk. If it
  /// throws they may or may not have been saved; repeating them is harmless either way.
  void Execute(std::span<Job* const> jobs);

  /// What a game is shown at a path that it may read, children by key.
  DbValue ReadTable(const Path& path);
  DbValue Revisions();

  /// Raises the day counter if midnight has passed; costs nothing otherwise.
  void KeepCalendar();

 private:
  std::unique_ptr<Store> store;
  WallClock clock;
  std::optional<std::int64_t> countedDay;
};

/// The children ascending by their child `orderKey`: those without it, truth values, numbers,
/// texts, branches. Equal ones keep their order, and so do all for an empty key.
DbValue OrderedBy(DbValue value, const std::string& orderKey);

}  // namespace hasol
