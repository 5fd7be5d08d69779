// Where the game's thread and its link to the service meet. Frames go in, and stay until their
// batch has been answered; answers come out in the order of the requests. Safe to use from any
// thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "service/world/request.h"
#include "service/world/watcher.h"

namespace hasol {

class Mailbox {
 public:
  struct Arrivals {
    std::vector<Answer> answers;
    std::vector<PathChange> changes;
  };

  // The game's side.

  void Post(std::vector<Request> frame);
  Arrivals Collect();
  bool IsUp();
  /// Waits until everything is answered or the link is down.
  void AwaitAnswers(std::chrono::milliseconds limit);
  /// Waits until every write is answered; false if time ran out first.
  bool AwaitWrites(std::chrono::milliseconds limit);

  // The link's side.

  /// The batch to send: the same one until `Complete`, and nothing if no frame waits.
  std::optional<Batch> Outgoing();
  void Complete(std::vector<Answer> answers);
  void Report(PathChange change);
  void SetUp(bool isUp);

 private:
  bool HoldsWrites() const;

  std::mutex mutex;
  std::condition_variable progressed;
  std::deque<std::vector<Request>> frames;
  /// Under way unless it has no requests.
  Batch batch;
  Arrivals arrivals;
  bool up = true;
};

/// Carries the batches of a mailbox to the service and the answers back, as long as it lives.
class Link {
 public:
  virtual ~Link() = default;

  /// A frame has been posted.
  virtual void Send() = 0;
  /// A frame begins.
  virtual void Poll() {}
};

}  // namespace hasol
