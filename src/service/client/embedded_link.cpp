/*
 * Runs the service inside the game's process, with two ways to drive the same `Courier`. A round
 * of the courier empties the mailbox batch by batch through `Service::Execute`, then looks for
 * changes, and marks the link up or down by whether the store failed. `EmbeddedLink` does its
 * rounds on a thread that `Send` wakes, `LockstepLink` within `Send` and `Poll`. The session and
 * the chat allowance live in the courier and pass from batch to batch.
 */
#include "service/client/embedded_link.h"

#include <spdlog/spdlog.h>

#include <array>
#include <thread>

#include "service/world/batch_run.h"
#include "service/world/chat_rate.h"

namespace hasol {
namespace {

// How often an idle link looks for other processes' changes, and a failed one tries again.
constexpr std::chrono::milliseconds kIdleInterval{200};
constexpr int kIdleFrames = 24;

class Courier {
 public:
  Courier(Mailbox& mailbox, Service service) : mailbox(mailbox), service(std::move(service)) {}

  /// Carries out all that waits and looks for changes.
  void DoRound() {
    // Outside the `try`, so that changes found before a failure are still reported.
    std::vector<PathChange> changes;
    try {
      while (std::optional<Batch> batch = mailbox.Outgoing()) Carry(std::move(*batch));
      watcher.Look(service, changes);
      mailbox.SetUp(true);
    } catch (const ServiceError& error) {
      // Logged only when the link goes from up to down, not at each retry.
      if (mailbox.IsUp()) spdlog::error("{}", error.what());
      mailbox.SetUp(false);
    }
    for (PathChange& change : changes) mailbox.Report(std::move(change));
  }

 private:
  void Carry(Batch batch) {
    // The job works on a copy of the session, so a failed batch leaves the courier's own as it was
    // for the next try.
    Job job{session, std::move(batch)};
    // A game of its own allows everything a server allows, but for the rate of chat posts, so that
    // the game shows the same when it posts too fast.
    const int posts = session.userId.empty() ? 0 : CountChatPosts(job.batch);
    if (posts > 0) {
      job.permits.chatPosts = chat.Take(session.userId, "", posts);
      job.permits.chatPoster = session.userId;
    }
    try {
      service.Execute(std::array{&job});
    } catch (const ServiceError&) {
      // The batch is tried again, and takes them again.
      if (posts > 0) chat.GiveBack(session.userId, "", job.permits.chatPosts);
      throw;
    }
    // Returns what was granted but not used: with 3 posts granted and 1 made, 2 go back. This
    // comes before the session is replaced, so that they return to the user they were taken from.
    if (posts > 0) {
      chat.GiveBack(session.userId, "", job.permits.chatPosts - job.permits.chatPostsMade);
    }
    session = job.session;
    for (std::size_t i = 0; i < job.answers.size(); ++i) {
      const Request& request = job.batch.requests[i];
      Answer& answer = job.answers[i];
      // Such an answer is not finished by `Execute`; the table is read and ordered here.
      if (answer.awaitsTable) {
        answer.value = OrderedBy(service.ReadTable(*ParsePath(request.path)), request.value.Text());
      } else if (request.kind == Request::Kind::Subscribe && answer.Ok()) {
        watcher.Watch(*ParsePath(request.path));
      }
    }
    // Comes last, because until then the mailbox keeps the batch and hands it out again after a
    // failure.
    mailbox.Complete(std::move(job.answers));
  }

  Mailbox& mailbox;
  Service service;
  Session session;
  ChatLimits chat{ChatAllowances()};
  Watcher watcher;
};

class EmbeddedLink final : public Link {
 public:
  EmbeddedLink(Mailbox& mailbox, Service service)
      : courier(mailbox, std::move(service)), thread([this](std::stop_token stop) { Run(stop); }) {}

  void Send() override {
    // The lock is not held during a round, so the game does not wait here for the disk.
    const std::lock_guard lock(mutex);
    posted = true;
    wake.notify_one();
  }

 private:
  void Run(std::stop_token stop) {
    while (!stop.stop_requested()) {
      courier.DoRound();
      std::unique_lock lock(mutex);
      // A `Send` during the round has left `posted` true, so the wait ends at once and the frame
      // is not overlooked.
      wake.wait_for(lock, stop, kIdleInterval, [&] { return std::exchange(posted, false); });
    }
  }

  Courier courier;
  std::mutex mutex;
  std::condition_variable_any wake;
  bool posted = false;
  // Declared last: it starts when the other members exist, and is stopped and joined before they
  // are destroyed.
  std::jthread thread;
};

class LockstepLink final : public Link {
 public:
  LockstepLink(Mailbox& mailbox, Service service) : courier(mailbox, std::move(service)) {}

  void Send() override {
    idleFrames = 0;
    courier.DoRound();
  }

  void Poll() override {
    // Counts frames instead of time, so that runs repeat exactly: the 24th `Poll` after the last
    // `Send` does a round.
    if (++idleFrames >= kIdleFrames) Send();
  }

 private:
  Courier courier;
  int idleFrames = 0;
};

}  // namespace

std::unique_ptr<Link> MakeEmbeddedLink(Mailbox& mailbox, Service service) {
  return std::make_unique<EmbeddedLink>(mailbox, std::move(service));
}

std::unique_ptr<Link> MakeLockstepLink(Mailbox& mailbox, Service service) {
  return std::make_unique<LockstepLink>(mailbox, std::move(service));
}

}  // namespace hasol
