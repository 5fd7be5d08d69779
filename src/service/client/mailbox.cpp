/*
 * Holds frames and answers between two threads under one mutex. A posted frame waits in `frames`,
 * moves into `batch` with `Outgoing`, and leaves only with `Complete`, which puts the answers
 * where `Collect` finds them. A batch without requests means that none is under way, so frames
 * must not be empty.
 */
#include "service/client/mailbox.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace hasol {
namespace {

// Frames that have queued up travel together, in batches far below the service's limits.
constexpr std::size_t kFullBatch = kMaxBatchRequests / 16;

}  // namespace

void Mailbox::Post(std::vector<Request> frame) {
  const std::lock_guard lock(mutex);
  frames.push_back(std::move(frame));
}

Mailbox::Arrivals Mailbox::Collect() {
  const std::lock_guard lock(mutex);
  return std::move(arrivals);
}

bool Mailbox::IsUp() {
  const std::lock_guard lock(mutex);
  return up;
}

void Mailbox::AwaitAnswers(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex);
  progressed.wait_for(lock, limit,
                      [&] { return !up || (frames.empty() && batch.requests.empty()); });
}

// Unlike `AwaitAnswers`, keeps waiting while the link is down, since it may recover within the
// limit.
bool Mailbox::AwaitWrites(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex);
  return progressed.wait_for(lock, limit, [&] { return !HoldsWrites(); });
}

std::optional<Batch> Mailbox::Outgoing() {
  const std::lock_guard lock(mutex);
  // A repeated batch keeps its number; only a new one raises it.
  if (!batch.requests.empty()) return batch;
  if (frames.empty()) return std::nullopt;
  ++batch.number;
  do {
    std::ranges::move(frames.front(), std::back_inserter(batch.requests));
    // Frames are never split: the first goes whatever its size, and one of `kFullBatch` + 1
    // requests travels alone.
    frames.pop_front();
  } while (!frames.empty() && batch.requests.size() + frames.front().size() <= kFullBatch);
  return batch;
}

void Mailbox::Complete(std::vector<Answer> answers) {
  const std::lock_guard lock(mutex);
  std::ranges::move(answers, std::back_inserter(arrivals.answers));
  batch.requests.clear();
  up = true;
  progressed.notify_all();
}

void Mailbox::Report(PathChange change) {
  const std::lock_guard lock(mutex);
  // A game that stands still needs only the last value when it comes back.
  std::erase_if(arrivals.changes, [&](const PathChange& old) { return old.path == change.path; });
  arrivals.changes.push_back(std::move(change));
}

void Mailbox::SetUp(bool isUp) {
  const std::lock_guard lock(mutex);
  up = isUp;
  progressed.notify_all();
}

// The caller must hold the mutex.
bool Mailbox::HoldsWrites() const {
  const auto hasWrite = [](const std::vector<Request>& requests) {
    return std::ranges::any_of(requests, &Request::IsWrite);
  };
  return hasWrite(batch.requests) || std::ranges::any_of(frames, hasWrite);
}

}  // namespace hasol
