// Does a server's work on the database, off the network's threads. Four threads, each with a store
// connection of its own, keep unlike work apart: small reads never wait behind writes, and neither
// they nor the writes ever wait for a table or for the subscriptions. On PostgreSQL more (eight by
// default) write the jobs that change only their players' own records, side by side. On SQLite the
// writer goes on while its last commit is flushed, and nothing that any connection read is answered
// or passed on before all that it may have seen is on disk.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "service/net/wire.h"
#include "service/world/service.h"

namespace hasol {

using StoreOpener = std::function<std::unique_ptr<Store>()>;

struct DispatcherOptions {
  /// Beside the writer, on a store where they commit at the same time: each takes the jobs that
  /// change only the records of its share of the players, and each is a connection of its own.
  /// A save of theirs mostly waits for the database, so that more of them commit more at once.
  int recordWriters = 8;
  /// Whether the longest waits of a SQLite writer, and its processor time, are logged every second.
  bool reportWaits = false;
};

class Dispatcher {
 public:
  /// The job as it ended, and the readings of the tables that it asked for, as JSON: its answers
  /// are left to `EncodeAnswers` on the caller's own threads. Nothing if the store failed.
  using OnDone = std::function<void(Job, std::optional<std::vector<Piece>> tables)>;
  using OnChange = std::function<void(const std::string& path, Piece message)>;
  /// Of its own, which each keep a core busy when the server is.
  static constexpr int kThreads = 4;

  /// Both kinds of callback are made on the dispatcher's threads.
  Dispatcher(const StoreOpener& openStore, const WallClock& clock, const WorldLimits& limits,
             OnChange changed, const DispatcherOptions& options = {});
  ~Dispatcher();

  /// Jobs of one sender are carried out in their order, and those of unlike senders take turns
  /// by their weight, so that a sender with much waiting holds up nobody who has just come.
  void Submit(Job job, std::string sender, OnDone done);

  /// Reports the path's value soon, and then every change.
  void Watch(const std::string& path);
  void Forget(const std::string& path);

 private:
  class Workers;
  std::unique_ptr<Workers> workers;
};

}  // namespace hasol
