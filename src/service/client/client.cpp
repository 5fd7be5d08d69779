/*
 * Turns the game's calls into requests and brings the answers back to the callbacks, all on the
 * thread that calls it. A call puts a request into `frame` and its handler into `handlers`;
 * `Commit` posts the frame to the mailbox and wakes the link, and a later `Poll` collects the
 * answers. Answers carry no mark of their request, so they are matched by order alone: requests
 * and handlers must be queued together. `Close` sends what is left, waits for the writes and drops
 * the link, after which calls are ignored.
 */
#include "service/client/client.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <list>
#include <utility>

namespace hasol {
namespace {

using Kind = Request::Kind;
using Outcome = Answer::Outcome;

constexpr std::chrono::seconds kCloseWait{5};

// For a failure the answer's value holds the message, not data. Any outcome other than Ok and
// Refused ends up as Failed.
DbReply ToReply(Answer answer) {
  if (answer.Ok()) return {DbReply::Status::Ok, std::move(answer.value)};
  if (answer.outcome == Outcome::Refused) {
    return {DbReply::Status::Refused, {}, "refused by the access rules"};
  }
  return {DbReply::Status::Failed, {}, answer.value.Text()};
}

// Takes the entry out before it is used. A handler that throws is not run a second time, and one
// that calls `Close`, which clears `handlers`, does not destroy itself while running.
template <class T>
T TakeFirst(std::deque<T>& queue) {
  T first = std::move(queue.front());
  queue.pop_front();
  return first;
}

class Client final : public ServiceBackend {
 public:
  Client(std::string key, const LinkMaker& makeLink)
      : key(std::move(key)), link(makeLink(mailbox)) {}

  // Asks the service nothing: the next `Poll` with the cable plugged in hands over the key.
  void Authenticate(std::function<void(std::optional<std::string>)> done) override {
    authentications.push_back(std::move(done));
  }

  void SignIn(const std::string& authCode, OnReply done) override {
    Ask({Kind::SignIn, authCode}, [reply = Replying(std::move(done))](Answer answer) {
      // The caller gets only the user's id; the answer to a sign-in holds it as a child.
      if (answer.Ok()) answer.value = DbValue(answer.value.Child("user").Text());
      reply(std::move(answer));
    });
  }

  void Read(const std::string& path, OnReply done) override {
    Ask({Kind::Read, path}, Replying(std::move(done)));
  }

  void ReadOrdered(const std::string& path, const std::string& orderKey, OnReply done) override {
    // The order key travels in the request's value, which a plain read leaves empty.
    Ask({Kind::Read, path, DbValue(orderKey)}, Replying(std::move(done)));
  }

  void Write(const std::string& path, DbValue value, OnReply done) override {
    Ask({Kind::Write, path, std::move(value)}, Replying(std::move(done)));
  }

  void Merge(const std::string& path, DbValue children, OnReply done) override {
    Ask({Kind::Merge, path, std::move(children)}, Replying(std::move(done)));
  }

  // Reads, applies `change`, and swaps only if the value is still the one read. With a change that
  // adds 1, a read of 5 asks for 6 in place of 5; if another writer has made it 7, the conflict
  // brings back 7 and the next try asks for 8. `change` can therefore run several times.
  void Transact(const std::string& path, Change change, OnReply done) override {
    Ask({Kind::Read, path}, [=, this](Answer answer) {
      if (!answer.Ok()) return Replying(done)(std::move(answer));
      Swap(path, answer.value, change, done);
    });
  }

  void Subscribe(const std::string& path, std::function<void(const DbValue&)> changed) override {
    // The path is brought into its normal spelling, because `Announce` compares it as text.
    subscriptions.push_back({PathText(ParsePath(path).value_or(Path())), std::move(changed)});
    // Even without a callback the request needs a handler, or later answers would go to the wrong
    // ones.
    Ask({Kind::Subscribe, path}, Replying({}));
  }

  void Get(const std::string& target,
           std::function<void(std::optional<std::string>)> done) override {
    Ask({Kind::Get, target}, [done = std::move(done)](const Answer& answer) {
      done(answer.Ok() ? std::optional(answer.value.Text()) : std::nullopt);
    });
  }

  bool Reachable() const override { return plugged && mailbox.IsUp(); }
  void SetReachable(bool reachable) override { plugged = reachable; }
  void StopWriting() override { writes = false; }

  // The link goes first, since some links fetch answers inside their own `Poll`. Arrivals move
  // into members rather than locals, so that what a throwing handler leaves behind is delivered by
  // the next call.
  void Poll() override {
    if (!link || !plugged) return;
    link->Poll();
    Mailbox::Arrivals arrivals = mailbox.Collect();
    std::ranges::move(arrivals.answers, std::back_inserter(answers));
    std::ranges::move(arrivals.changes, std::back_inserter(changes));
    // Any handler may close the backend, or throw.
    while (link && !authentications.empty()) TakeFirst(authentications)(key);
    while (link && !answers.empty()) TakeFirst(handlers)(TakeFirst(answers));
    while (!changes.empty()) Announce(TakeFirst(changes));
  }

  // While unplugged, frames pile up in `held` and leave in their old order with the first `Commit`
  // after the cable is back.
  void Commit() override {
    if (!frame.empty()) held.push_back(std::exchange(frame, {}));
    if (held.empty() || !link || !plugged) return;
    for (std::vector<Request>& requests : held) mailbox.Post(std::move(requests));
    held.clear();
    link->Send();
  }

  bool Close() override {
    if (!link) return saved;
    Commit();
    // Writes still in `held` never reached the mailbox, so waiting for the mailbox alone would
    // report them as saved.
    saved = mailbox.AwaitWrites(kCloseWait) && std::ranges::none_of(held, [](const auto& requests) {
              return std::ranges::any_of(requests, &Request::IsWrite);
            });
    link.reset();
    handlers.clear();
    return saved;
  }

 private:
  using Handler = std::function<void(Answer)>;

  struct Subscription {
    std::string path;
    std::function<void(const DbValue&)> changed;
    // Empty until the first announcement, so a first value is passed on even if it is null.
    std::optional<DbValue> last;
  };

  static Handler Replying(OnReply done) {
    return [done = std::move(done)](Answer answer) {
      if (done) done(ToReply(std::move(answer)));
    };
  }

  void Ask(Request request, Handler handler) {
    // A dropped request drops its handler too, so its callback is never called.
    if (!link || (request.IsWrite() && !writes)) return;
    frame.push_back(std::move(request));
    handlers.push_back(std::move(handler));
  }

  void Swap(const std::string& path, const DbValue& current, const Change& change,
            const OnReply& done) {
    Ask({Kind::Swap, path, change(current), current}, [=, this](Answer answer) {
      if (answer.outcome != Outcome::Conflict) return Replying(done)(std::move(answer));
      Swap(path, answer.value, change, done);
    });
  }

  void Announce(const PathChange& change) {
    for (Subscription& subscription : subscriptions) {
      if (!link || subscription.path != change.path || subscription.last == change.value) continue;
      // Set before the call, so a subscriber that throws is not told the same value again.
      subscription.last = change.value;
      subscription.changed(change.value);
    }
  }

  std::string key;
  // Declared before `link`, which refers to it and so must be built after it and destroyed before
  // it. Mutable because `IsUp` locks.
  mutable Mailbox mailbox;
  /// Null once closed.
  std::unique_ptr<Link> link;
  bool plugged = true;
  bool writes = true;
  bool saved = true;

  std::vector<Request> frame;
  /// Whole frames that wait for the cable.
  std::vector<std::vector<Request>> held;
  /// One for each request without an answer, oldest first.
  std::deque<Handler> handlers;
  std::deque<std::function<void(std::optional<std::string>)>> authentications;
  // Arrived, and not yet delivered.
  std::deque<Answer> answers;
  std::deque<PathChange> changes;
  /// A list, because a subscriber may subscribe while it is being told.
  std::list<Subscription> subscriptions;
};

}  // namespace

std::unique_ptr<ServiceBackend> MakeClient(std::string key, const LinkMaker& makeLink) {
  return std::make_unique<Client>(std::move(key), makeLink);
}

}  // namespace hasol
