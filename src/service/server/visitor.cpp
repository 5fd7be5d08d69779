#include "service/server/visitor.h"

#include <algorithm>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <limits>
#include <mutex>

#include "service/net/address.h"
#include "service/world/batch_run.h"
#include "service/world/keys.h"
#include "service/world/web.h"

namespace hasol {
namespace {

namespace asio = boost::asio;
using SteadyClock = std::chrono::steady_clock;

/// A connection may be this far ahead of its rate before it is slowed down.
constexpr std::chrono::seconds kBurst{10};
// So many bytes count against the rate as much as one request.
constexpr double kBytesInPerRequest = 256;
constexpr double kBytesOutPerRequest = 8192;

/// The account that the batch's sign-in would give, if it has one.
std::string SignedInAs(const Batch& batch) {
  std::string account;
  for (const Request& request : batch.requests) {
    if (request.kind == Request::Kind::SignIn && IsSignInKey(request.path)) {
      account = UserIdOf(request.path);
    }
  }
  return account;
}

/// What the message holds in memory: each piece once.
double HeldBytes(const Message& message) {
  std::vector<const std::string*> pieces;
  pieces.reserve(message.size());
  for (const Piece& piece : message) pieces.push_back(piece.get());
  std::sort(pieces.begin(), pieces.end());
  pieces.erase(std::unique(pieces.begin(), pieces.end()), pieces.end());
  double bytes = 0;
  for (const std::string* piece : pieces) bytes += static_cast<double>(piece->size());
  return bytes;
}

class Visitor final : public Subscriber, public std::enable_shared_from_this<Visitor> {
 public:
  Visitor(const Reception& reception, std::shared_ptr<Channel> channel)
      : reception(reception),
        channel(std::move(channel)),
        strand(this->channel->Executor()),
        pause(strand),
        holdBack(strand),
        waitTurn(strand) {}

  void ReadNext() {
    if (ended) return;
    channel->Read([self = shared_from_this()](std::optional<std::string_view> message) {
      message ? self->Handle(*message) : self->End();
    });
  }

  /// Lets go of all that the connection holds. Once is enough.
  void End() {
    if (std::exchange(ended, true)) return;
    channel->Close();
    pause.cancel();
    holdBack.cancel();
    waitTurn.cancel();
    unsentAnswers.clear();
    unsentHeld.reset();
    seat.reset();
    for (const auto& [path, subscription] : std::exchange(subscriptions, {})) {
      reception.topics.Leave(path, shared_from_this());
    }
  }

  /// Only the newest change of each path waits for the strand, and one turn on it at a time: so a
  /// flood of changes queues no more work than there are connections.
  void Tell(const std::string& path, const Piece& message) override {
    const std::lock_guard lock(toldMutex);
    told[path] = message;
    if (std::exchange(toldQueued, true)) return;
    asio::post(strand, [self = shared_from_this()] { self->TakeTold(); });
  }

 private:
  struct Subscription {
    Piece latest;
    bool unsent = false;
  };

  /// On the connection's strand, like all below.
  void TakeTold() {
    if (ended) return;
    std::map<std::string, Piece> changes;
    {
      const std::lock_guard lock(toldMutex);
      changes.swap(told);
      toldQueued = false;
    }
    for (auto& [path, message] : changes) {
      // A change may still be on its way when the subscription has ended.
      const auto subscription = subscriptions.find(path);
      if (subscription == subscriptions.end() || subscription->second.latest == message) continue;
      subscription->second = {std::move(message), true};
    }
    WriteNext();
  }

  void Handle(std::string_view message) {
    std::optional<Batch> batch = DecodeBatch(message);
    if (!batch) return End();
    const double cost = static_cast<double>(batch->requests.size()) +
                        static_cast<double>(message.size()) / kBytesInPerRequest;
    Charge(cost);
    // The address's turn: its connections are served in the order in which they asked, at its
    // rate and its blocks', so that many of them cannot flood the database together.
    const auto turn = reception.limits.CountRequests(channel->Peer(), cost);
    if (turn <= SteadyClock::now()) return Submit(std::move(*batch));
    waitTurn.expires_at(turn);
    waitTurn.async_wait([self = shared_from_this(),
                         batch = std::move(*batch)](boost::system::error_code error) mutable {
      if (!error) self->Submit(std::move(batch));
    });
  }

  void Submit(Batch batch) {
    if (ended) return;
    Job job{session, std::move(batch)};
    // Before anything is spent: a sign-in that could not be given a place is not made.
    const std::string account = SignedInAs(job.batch);
    if (!account.empty() && account != seatAccount &&
        !reception.places.WouldTake(PlaceLevels(account), 1)) {
      return End();
    }
    TakePermits(job);
    auto done = [self = shared_from_this()](Job job,
                                            std::optional<std::vector<Piece>> tables) mutable {
      // Hands `self` on, so that a connection is never destroyed on the dispatcher's thread.
      const asio::any_io_executor strand = self->strand;
      asio::post(strand, [self = std::move(self), job = std::move(job),
                          tables = std::move(tables)]() mutable {
        if (!tables) return self->Conclude(job, {});
        Message answers = EncodeAnswers(job.answers, *tables);
        if (!HasWrongGuess(job)) return self->Conclude(job, std::move(answers));
        self->holdBack.expires_after(kWrongGuessDelay);
        self->holdBack.async_wait(
            [self, job = std::move(job), answers = std::move(answers)](
                boost::system::error_code) mutable { self->Conclude(job, std::move(answers)); });
      });
    };
    reception.dispatcher.Submit(std::move(job), channel->Peer(), std::move(done));
  }

  /// What the connection's address allows the batch beyond the access rules.
  void TakePermits(Job& job) {
    const std::vector<Request>& requests = job.batch.requests;
    const auto isSignIn = [](const Request& request) {
      return request.kind == Request::Kind::SignIn;
    };
    signUpHeld = session.userId.empty() && std::ranges::any_of(requests, isSignIn) &&
                 reception.limits.TakeSignUp(channel->Peer());
    job.permits.maySignUp = signUpHeld;
    const auto checks = std::ranges::count_if(requests, [](const Request& request) {
      return request.kind == Request::Kind::Get && IsCouponCheck(request.path);
    });
    if (checks > 0) {
      job.permits.couponChecks =
          reception.limits.TakeCouponChecks(channel->Peer(), static_cast<int>(checks));
    }
    poster = PosterOf(job);
    const int posts = CountChatPosts(job.batch);
    if (posts > 0 && !poster.empty()) {
      job.permits.chatPosts = reception.chat.Take(poster, channel->Peer(), posts);
      job.permits.chatPoster = poster;
    }
  }

  /// Whose allowance of chat posts the batch spends: the signed-in player's, or else the account
  /// that its first sign-in names, whom it will be once that holds. If another sign-in holds
  /// instead, his posts fail, since they were not counted against him; a game signs in once. A
  /// stranger's posts are refused anyway.
  std::string PosterOf(const Job& job) const {
    if (!session.userId.empty()) return session.userId;
    for (const Request& request : job.batch.requests) {
      if (request.kind == Request::Kind::SignIn && IsSignInKey(request.path)) {
        return UserIdOf(request.path);
      }
    }
    return {};
  }

  /// `answers` is empty when the store failed, and then nothing of the batch was kept.
  void Conclude(const Job& job, Message answers) {
    const bool kept = !answers.empty();
    if (std::exchange(signUpHeld, false) && !(kept && job.permits.signedUp)) {
      reception.limits.GiveBackSignUp(channel->Peer());
    }
    if (job.permits.chatPosts < std::numeric_limits<int>::max()) {
      reception.chat.GiveBack(poster, channel->Peer(),
                              job.permits.chatPosts - (kept ? job.permits.chatPostsMade : 0));
    }
    // Without the store, the game is better off knowing: it waits, dials again and repeats.
    if (ended || answers.empty()) return End();
    session = job.session;
    if (!session.userId.empty() && session.userId != seatAccount) {
      // Another may have taken the last place meanwhile; then the game dials again.
      seat = reception.places.Take(PlaceLevels(session.userId), 1, CutThis());
      if (!seat) return End();
      seatAccount = session.userId;
    }
    if (!session.userId.empty()) channel->EndOpening();
    unsentAnswers = std::move(answers);
    for (std::size_t i = 0; i < job.answers.size(); ++i) {
      const Request& request = job.batch.requests[i];
      if (request.kind != Request::Kind::Subscribe || !job.answers[i].Ok()) continue;
      const std::string path = PathText(*ParsePath(request.path));
      subscriptions[path] = {};
      reception.topics.Join(path, shared_from_this());
    }
    WriteNext();
  }

  void WriteNext() {
    if (writing) return;
    if (!unsentAnswers.empty()) return Write(std::exchange(unsentAnswers, {}), true);
    for (auto& [path, subscription] : subscriptions) {
      if (std::exchange(subscription.unsent, false)) return Write({subscription.latest}, false);
    }
  }

  /// The address's bytes are counted by the channel as its frames go out, so that what is never
  /// sent costs nothing.
  void Write(Message message, bool isAnswer) {
    writing = true;
    // A connection has one message under way, so those of a frame or less hold at most a
    // frame's worth for each place, and are not counted.
    if (const double held = HeldBytes(message); held > static_cast<double>(kFrameBytes)) {
      if (held > reception.unsentAllowances.perConnection) return End();
      unsentHeld = reception.unsent.Take(UnsentLevels(), held, CutThis());
      if (!unsentHeld) return End();
    }
    std::size_t bytes = 0;
    for (const Piece& piece : message) bytes += piece->size();
    Charge(static_cast<double>(bytes) / kBytesOutPerRequest);
    channel->Write(std::move(message), [self = shared_from_this(), isAnswer] {
      self->unsentHeld.reset();
      self->GoOnWhenAllowed(isAnswer);
    });
  }

  /// A place is held by the account, the address and its blocks; only the account has a cap of
  /// its own, and the server's is the whole.
  std::vector<Holdings::Level> PlaceLevels(const std::string& account) const {
    constexpr double kNone = std::numeric_limits<double>::infinity();
    std::vector<Holdings::Level> levels{
        {"account " + account, static_cast<double>(reception.connectionsPerAccount),
         Holdings::Beyond::CutOldest},
        {channel->Peer(), kNone}};
    for (std::string& block : BlocksOf(channel->Peer())) {
      levels.push_back({std::move(block), kNone});
    }
    return levels;
  }

  std::vector<Holdings::Level> UnsentLevels() const {
    const double perAddress = reception.unsentAllowances.perAddress;
    std::vector<Holdings::Level> levels{{channel->Peer(), perAddress}};
    double cap = perAddress;
    for (std::string& block : BlocksOf(channel->Peer())) {
      cap *= 2;
      levels.push_back({std::move(block), cap});
    }
    return levels;
  }

  /// Ends this connection, from any thread, for a newcomer's sake.
  Holdings::Cut CutThis() {
    return [weak = weak_from_this()] {
      if (const auto self = weak.lock()) asio::post(self->strand, [self] { self->End(); });
    };
  }

  void Charge(double requests) {
    const std::chrono::duration<double> cost(requests / reception.rate);
    paidUntil = std::max(paidUntil, SteadyClock::now()) +
                std::chrono::duration_cast<SteadyClock::duration>(cost);
  }

  /// Neither reads the next request nor sends anything more until both the connection's rate and
  /// its address's bytes allow it; the address's are looked at again after the pause, since its
  /// other connections may have been sent more meanwhile.
  void GoOnWhenAllowed(bool answered) {
    if (ended) return;
    const auto allowed =
        std::max(paidUntil - kBurst, reception.limits.CountSent(channel->Peer(), 0));
    if (allowed > SteadyClock::now()) {
      pause.expires_at(allowed);
      return pause.async_wait([self = shared_from_this(), answered](boost::system::error_code) {
        self->GoOnWhenAllowed(answered);
      });
    }
    writing = false;
    if (answered) ReadNext();
    WriteNext();
  }

  const Reception& reception;
  std::shared_ptr<Channel> channel;
  /// The channel's, on which all but `Tell` run.
  const asio::any_io_executor strand;
  /// What `Tell` leaves for the strand.
  std::mutex toldMutex;
  std::map<std::string, Piece> told;
  bool toldQueued = false;
  Session session;
  std::map<std::string, Subscription> subscriptions;
  Message unsentAnswers;
  /// Whether the batch under way holds one of the address's sign-ups.
  bool signUpHeld = false;
  /// Whose chat posts the batch under way holds, if any.
  std::string poster;
  /// Stays set through the pause that a message has earned.
  bool writing = false;
  SteadyClock::time_point paidUntil;
  asio::steady_timer pause;
  /// For the answer to a wrong guess.
  asio::steady_timer holdBack;
  /// For the address's turn to have a batch carried out.
  asio::steady_timer waitTurn;
  /// The place of the account that has signed in here, if any.
  Holdings::Holding seat;
  std::string seatAccount;
  /// What the message under way holds in memory.
  Holdings::Holding unsentHeld;
  bool ended = false;
};

}  // namespace

bool HasWrongGuess(const Job& job) {
  for (std::size_t i = 0; i < job.answers.size(); ++i) {
    const Request& request = job.batch.requests[i];
    if (request.kind == Request::Kind::Get && IsCouponCheck(request.path) && job.answers[i].Ok() &&
        IsNoCoupon(job.answers[i].value.Text())) {
      return true;
    }
  }
  return false;
}

void ServeVisitor(const Reception& reception, std::shared_ptr<Channel> channel) {
  const auto visitor = std::make_shared<Visitor>(reception, channel);
  channel->WhenEnded([weak = std::weak_ptr(visitor)] {
    if (const auto self = weak.lock()) self->End();
  });
  visitor->ReadNext();
}

}  // namespace hasol
