/*
 * Counts the writer's commits and moves `onDisk` up to them by flushing the log on a thread of its
 * own. The writer calls `Committing` and then `Committed` around each commit, which wakes the
 * thread; the thread flushes with the mutex released and then calls the waiters that the flush
 * covers. All counters, times and waiters are shared under `mutex`. A failed flush is final:
 * `failed` is never cleared, the thread flushes no more, and everyone who waits is told false.
 */
#include "service/tree/log_flusher.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace hasol {

using std::chrono::duration_cast;
using std::chrono::microseconds;

LogFlusher::LogFlusher(const std::filesystem::path& log)
    : log(log), file(open(log.c_str(), O_RDONLY | O_CLOEXEC)) {
  if (file < 0) {
    throw ServiceError(
        fmt::format("the log {} cannot be opened: {}", log.string(), std::strerror(errno)));
  }
  thread = std::jthread([this](std::stop_token stop) { Flush(stop); });
}

LogFlusher::~LogFlusher() {
  thread.request_stop();
  // A commit that has ended but is not on disk is still flushed before the thread returns, and the
  // file may be closed only after that.
  thread.join();
  close(file);
}

void LogFlusher::Committing() {
  const std::lock_guard lock(mutex);
  ++begun;
}

void LogFlusher::Committed() {
  {
    const std::lock_guard lock(mutex);
    // Must be read before `ended` moves: equality means that nothing was waiting for the disk, so
    // this commit is now the oldest that does.
    if (ended == onDisk) unflushedSince = SteadyClock::now();
    ended = begun;
  }
  wake.notify_one();
}

bool LogFlusher::FlushNow() {
  std::unique_lock lock(mutex);
  // A flush already under way may cover less than this; the wait then lasts through the next one.
  const std::uint64_t target = ended;
  wake.notify_one();
  flushed.wait(lock, [&] { return onDisk >= target || failed; });
  return !failed;
}

bool LogFlusher::Failed() const {
  const std::lock_guard lock(mutex);
  return failed;
}

void LogFlusher::NoteCopy(microseconds waited) {
  const std::lock_guard lock(mutex);
  longest.copy = std::max(longest.copy, waited);
}

void LogFlusher::NoteLock(microseconds waited) {
  const std::lock_guard lock(mutex);
  longest.lock = std::max(longest.lock, waited);
}

void LogFlusher::CopyBegins() {
  const std::lock_guard lock(mutex);
  ++copies;
  copying = true;
}

void LogFlusher::CopyEnds(microseconds took) {
  const std::lock_guard lock(mutex);
  copying = false;
  longest.copier = std::max(longest.copier, took);
}

void LogFlusher::After(std::function<void(bool onDisk)> done) {
  std::unique_lock lock(mutex);
  if (stopped) return;
  // Waits for `begun` and not `ended`, since the caller may have seen a commit whose `Committed`
  // is still to come. It is called at once only when nobody is queued or being called, so that
  // waiters are told in the order in which they came.
  if (waiters.empty() && !delivering && (failed || onDisk >= begun)) {
    const bool kept = !failed;
    lock.unlock();
    done(kept);
    return;
  }
  waiters.push_back({begun, std::move(done)});
}

void LogFlusher::Stop() {
  // Declared before the lock, so that the dropped functions are destroyed after the mutex is
  // released.
  std::deque<Waiter> dropped;
  std::unique_lock lock(mutex);
  stopped = true;
  dropped.swap(waiters);
  // Those being called may still use what their caller is about to end.
  flushed.wait(lock, [&] { return !delivering; });
}

WriterWaits LogFlusher::TakeLongestWaits() {
  const std::lock_guard lock(mutex);
  return std::exchange(longest, {});
}

void LogFlusher::Flush(std::stop_token stop) {
  std::unique_lock lock(mutex);
  for (;;) {
    if (!wake.wait(lock, stop, [&] { return ended > onDisk && !failed; })) return;
    // Taken before the flush, which need not cover commits that end while it runs. If 5 is covered
    // and `ended` reaches 7 meanwhile, `onDisk` becomes 5 and the loop flushes again at once.
    const std::uint64_t covered = ended;
    const auto since = unflushedSince;
    const auto began = SteadyClock::now();
    const std::uint64_t copiesBefore = copies;
    const bool copyBefore = copying;
    lock.unlock();
    const bool synced = Sync();
    lock.lock();
    const auto took = duration_cast<microseconds>(SteadyClock::now() - began);
    // The count catches a copy that both began and ended during the flush, which `copying` shows
    // at neither end.
    auto& sync = copyBefore || copying || copies != copiesBefore ? longest.syncBesideCopy
                                                                 : longest.syncAlone;
    sync = std::max(sync, took);
    if (synced) {
      onDisk = covered;
      longest.flush =
          std::max(longest.flush, duration_cast<microseconds>(SteadyClock::now() - since));
      // Those that ended since this flush began wait at most from its beginning.
      if (ended > onDisk) unflushedSince = began;
    } else {
      failed = true;
    }
    flushed.notify_all();
    Deliver(lock);
  }
}

bool LogFlusher::Sync() {
  int result = 0;
  do {
    result = fdatasync(file);
  } while (result != 0 && errno == EINTR);
  if (result == 0) return true;
  // The kernel may have dropped the pages that it failed to write, so that a second try would
  // succeed without them: the log is not to be trusted again in this process.
  spdlog::error(
      "the log {} could not be flushed to disk, and the world stops saving until the "
      "server is started again: {}",
      log.string(), std::strerror(errno));
  return false;
}

void LogFlusher::Deliver(std::unique_lock<std::mutex>& lock) {
  for (;;) {
    std::vector<Waiter> ready;
    // Waiters stand in the order of their commits, as `begun` only grows, so looking at the front
    // is enough: with `onDisk` at 5, those for 4 and 5 are taken and 6 stays.
    while (!waiters.empty() && (failed || waiters.front().commit <= onDisk)) {
      ready.push_back(std::move(waiters.front()));
      waiters.pop_front();
    }
    if (ready.empty()) break;
    const bool kept = !failed;
    delivering = true;
    lock.unlock();
    for (Waiter& waiter : ready) waiter.done(kept);
    // Destroys the functions, and what they hold, before `delivering` is cleared and `Stop` may
    // return. The loop then looks again for waiters that came while the lock was released.
    ready.clear();
    lock.lock();
    delivering = false;
    flushed.notify_all();
  }
}

}  // namespace hasol
