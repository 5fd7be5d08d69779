// Flushes a SQLite write-ahead log to disk on a thread of its own, for a writer whose commits do
// not flush: the writer goes on with its next transaction while the last one's frames reach the
// disk, and those who wait for a commit are told once the flush that covers it has returned. One
// flush covers every commit made before it began, since it flushes the whole file. It lives as long
// as the store that writes the log, and as long as anybody holds it beside.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include "service/tree/store.h"

namespace hasol {

class LogFlusher final : public Flushes {
 public:
  /// Opens the log, which must exist; throws `ServiceError` if it cannot.
  explicit LogFlusher(const std::filesystem::path& log);
  LogFlusher(const LogFlusher&) = delete;
  ~LogFlusher() override;

  /// Just before the writer's commit, which others may see from then on, and just after it,
  /// whether it failed or not.
  void Committing();
  void Committed();
  /// Flushes all that is committed and waits for it; false if that or an earlier flush failed.
  bool FlushNow();
  /// Whether a flush has failed, after which the log is not to be written again.
  bool Failed() const;

  /// Of the writer's own waits, for `TakeLongestWaits`.
  void NoteCopy(std::chrono::microseconds waited);
  void NoteLock(std::chrono::microseconds waited);
  /// Around each copy of the log into the database on another connection, so that the flushes
  /// beside it are told apart from the others.
  void CopyBegins();
  void CopyEnds(std::chrono::microseconds took);

  void After(std::function<void(bool onDisk)> done) override;
  void Stop() override;
  WriterWaits TakeLongestWaits() override;

 private:
  using SteadyClock = std::chrono::steady_clock;
  struct Waiter {
    /// The last commit that it waits for.
    std::uint64_t commit;
    std::function<void(bool)> done;
  };

  void Flush(std::stop_token stop);
  /// Flushes the file; false if it failed. Called with `mutex` unlocked.
  bool Sync();
  /// Calls those whose commits are flushed, or all if a flush failed; with `lock` held on entry and
  /// on return.
  void Deliver(std::unique_lock<std::mutex>& lock);

  std::filesystem::path log;
  int file = -1;
  mutable std::mutex mutex;
  std::condition_variable_any wake;
  std::condition_variable flushed;
  /// Commits counted from 1: the last begun, the last ended, the last on disk.
  std::uint64_t begun = 0;
  std::uint64_t ended = 0;
  std::uint64_t onDisk = 0;
  /// When the oldest commit that is not yet on disk ended.
  SteadyClock::time_point unflushedSince;
  bool failed = false;
  bool stopped = false;
  /// Whether the thread is calling waiters, outside the lock; `flushed` tells when it is done.
  bool delivering = false;
  /// Copies begun, and whether one is under way.
  std::uint64_t copies = 0;
  bool copying = false;
  std::deque<Waiter> waiters;
  WriterWaits longest;
  /// Last, since it uses what stands above it.
  std::jthread thread;
};

}  // namespace hasol
