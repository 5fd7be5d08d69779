#include "service/client/network_link.h"

#include <spdlog/spdlog.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <random>
#include <thread>

#include "service/net/websocket.h"

namespace hasol {
namespace {

namespace asio = boost::asio;
using Kind = Request::Kind;
using std::chrono::milliseconds;

constexpr milliseconds kFirstRedial{200};
constexpr milliseconds kLongestRedial{3000};
constexpr milliseconds kLockstepWait{15000};
/// How long a connection must have lasted for its loss to go unreported while nothing was under
/// way.
constexpr milliseconds kQuietLossAge{1000};

class NetworkLink final : public Link {
 public:
  NetworkLink(Mailbox& mailbox, const std::string& url, bool lockstep)
      : mailbox(mailbox), url(url), lockstep(lockstep), dialer(MakeDialer(io, url)) {
    Dial();
    thread = std::jthread([this] {
      const auto work = asio::make_work_guard(io);
      io.run();
    });
  }

  ~NetworkLink() override { io.stop(); }

  void Send() override {
    asio::post(io, [this] { SendNext(); });
  }

  void Poll() override {
    if (lockstep) mailbox.AwaitAnswers(kLockstepWait);
  }

 private:
  /// What belongs to one connection and is forgotten with it.
  struct Call {
    std::shared_ptr<Channel> channel;
    std::optional<Batch> unanswered;
    bool resuming = false;
    /// The answer can arrive before the channel reports the write as done.
    bool writing = false;
    std::chrono::steady_clock::time_point opened;
  };

  void Dial() {
    dialer->Dial([this](std::shared_ptr<Channel> channel, const std::string& error) {
      if (!channel) return Redial(error);
      call = {std::move(channel), std::nullopt, !resumption.empty(), false,
              std::chrono::steady_clock::now()};
      ReadNext();
      if (call.resuming) return Transmit({1, resumption});
      Settle();
    });
  }

  void Redial(const std::string& reason) {
    if (reason != std::exchange(lastTrouble, reason)) spdlog::warn("{}: {}", url, reason);
    mailbox.SetUp(false);
    if (call.channel) call.channel->Close();
    call = {};
    // Spread out, so that a restarted server is not met by all its players in the same instant.
    std::uniform_int_distribution spread(redialDelay.count() / 2, redialDelay.count());
    redialTimer.expires_after(milliseconds(spread(random)));
    redialTimer.async_wait([this](boost::system::error_code) { Dial(); });
    redialDelay = std::min(2 * redialDelay, kLongestRedial);
  }

  /// The link is up once nothing is left to repeat: a server may talk and yet be unable to save.
  void Settle() {
    if (!mailbox.Outgoing()) {
      mailbox.SetUp(true);
      redialDelay = kFirstRedial;
      lastTrouble.clear();
    }
    SendNext();
  }

  void SendNext() {
    while (call.channel && !call.unanswered && !call.writing) {
      std::optional<Batch> batch = mailbox.Outgoing();
      if (!batch) return;
      Transmit(std::move(*batch));
    }
  }

  void Transmit(Batch batch) {
    std::string message = EncodeBatch(batch);
    // The server would hang up on it every time, and nothing behind it would ever be saved.
    if (!call.resuming && !DecodeBatch(message)) {
      spdlog::error("a frame of {} requests is beyond the server's limits", batch.requests.size());
      const Answer failure{Answer::Outcome::Failed, DbValue(std::string("too large to send"))};
      return mailbox.Complete(std::vector(batch.requests.size(), failure));
    }
    call.unanswered = std::move(batch);
    call.writing = true;
    call.channel->Write({MakePiece(std::move(message))}, [this, channel = call.channel] {
      if (channel != call.channel) return;
      call.writing = false;
      SendNext();
    });
  }

  void ReadNext() {
    call.channel->Read([this](std::optional<std::string_view> text) {
      if (!text) return Lose();
      std::optional<ServerMessage> message = DecodeServerMessage(*text);
      if (!message || !Receive(std::move(*message))) return Redial("the server's reply is wrong");
      ReadNext();
    });
  }

  /// A server ends a connection that has not signed in soon enough, as happens to a game that
  /// waits for an update. If nothing was under way, nothing is lost, and the game is told only if
  /// dialing again fails.
  void Lose() {
    const bool quiet = !call.unanswered && !call.writing && resumption.empty() &&
                       std::chrono::steady_clock::now() - call.opened >= kQuietLossAge;
    if (!quiet) return Redial("the connection was lost");
    call.channel->Close();
    call = {};
    Dial();
  }

  bool Receive(ServerMessage message) {
    if (auto* change = std::get_if<PathChange>(&message)) {
      mailbox.Report(std::move(*change));
      return true;
    }
    auto& answers = std::get<std::vector<Answer>>(message);
    const std::optional<Batch> batch = std::exchange(call.unanswered, std::nullopt);
    if (!batch || batch->requests.size() != answers.size()) return false;
    if (std::exchange(call.resuming, false)) {
      if (!std::ranges::all_of(answers, &Answer::Ok)) return false;
    } else {
      NoteForResumption(*batch, answers);
      mailbox.Complete(std::move(answers));
    }
    Settle();
    return true;
  }

  void NoteForResumption(const Batch& batch, const std::vector<Answer>& answers) {
    for (std::size_t i = 0; i < answers.size(); ++i) {
      const Request& request = batch.requests[i];
      if (answers[i].Ok() && (request.kind == Kind::SignIn || request.kind == Kind::Subscribe)) {
        resumption.push_back({request.kind, request.path, answers[i].value.Child("start")});
      }
    }
  }

  Mailbox& mailbox;
  std::string url;
  bool lockstep;
  asio::io_context io;
  std::unique_ptr<Dialer> dialer;
  Call call;
  /// The sign-in and the subscriptions, in the order in which they were granted.
  std::vector<Request> resumption;
  asio::steady_timer redialTimer{io};
  milliseconds redialDelay = kFirstRedial;
  std::minstd_rand random{std::random_device()()};
  std::string lastTrouble;
  std::jthread thread;
};

}  // namespace

std::unique_ptr<Link> MakeNetworkLink(Mailbox& mailbox, const std::string& url, bool lockstep) {
  return std::make_unique<NetworkLink>(mailbox, url, lockstep);
}

}  // namespace hasol
