#include "service/server/server.h"

#include <sys/resource.h>

#include <algorithm>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <thread>
#include <vector>

#include "service/server/visitor.h"
#include "service/world/web.h"

namespace hasol {
namespace {

namespace asio = boost::asio;

/// The subscribers of a path are told of its changes no more often than this, so that a busy chat
/// costs each player a log a second rather than one at every post.
constexpr std::chrono::milliseconds kNoticeSpacing{1000};

// Each connection is a file, and a process usually starts with leave for a thousand.
void AllowAllFiles() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

int NetworkThreads(const ServerOptions& options) {
  if (options.networkThreads > 0) return options.networkThreads;
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::max(1, cores - Dispatcher::kThreads);
}

WebReply ToWebReply(const Job& job, bool executed) {
  if (!executed) return {WebReply::Status::Unavailable};
  const Answer& answer = job.answers.front();
  if (!answer.Ok()) return {WebReply::Status::NotFound};
  return {WebReply::Status::Ok, answer.value.Text()};
}

}  // namespace

class Server::Parts {
 public:
  Parts(const StoreOpener& openStore, const ServerOptions& options)
      : limits(options.perAddress),
        chat(options.chat),
        io(NetworkThreads(options)),
        dispatcher(openStore, SystemTime, options.world, std::bind_front(&Parts::Changed, this),
                   options.database),
        places(std::make_shared<Holdings>(SettledPlaces(options.listen), 1)),
        unsent(std::make_shared<Holdings>(options.unsent.whole, 0)),
        reception{dispatcher,
                  topics,
                  options.rate,
                  limits,
                  chat,
                  *places,
                  options.connectionsPerAccount,
                  *unsent,
                  options.unsent},
        url(Listen(io, options.listen,
                   {std::bind_front(&AddressLimits::Enter, &limits),
                    std::bind_front(ServeVisitor, std::cref(reception)),
                    [this](const std::string& peer, std::size_t bytes) {
                      return limits.CountSent(peer, static_cast<double>(bytes));
                    },
                    std::bind_front(&Parts::Get, this)})) {
    const int count = NetworkThreads(options);
    threads.reserve(count);
    for (int i = 0; i < count; ++i) threads.emplace_back([this] { io.run(); });
  }

  ~Parts() { io.stop(); }

  const std::string& Url() const { return url; }

 private:
  // One strand keeps the changes of a path in their order.
  void Changed(const std::string& path, const Piece& message) {
    asio::post(changes, [=, this] { topics.Publish(path, message); });
  }

  void Get(const std::string& peer, std::string target, std::function<void(WebReply)> reply) {
    if (IsCouponCheck(target) && limits.TakeCouponChecks(peer, 1) == 0) {
      return reply({WebReply::Status::TooManyRequests, "too many look-ups; try again later"});
    }
    auto done = [this, reply = std::move(reply)](
                    const Job& job, const std::optional<std::vector<Piece>>& tables) mutable {
      asio::post(io, [this, reply = std::move(reply), wrong = HasWrongGuess(job),
                      answer = ToWebReply(job, tables.has_value())]() mutable {
        if (!wrong) return reply(std::move(answer));
        const auto timer = std::make_shared<asio::steady_timer>(io, kWrongGuessDelay);
        timer->async_wait([timer, reply = std::move(reply), answer = std::move(answer)](
                              boost::system::error_code) mutable { reply(std::move(answer)); });
      });
    };
    dispatcher.Submit({.batch = {1, {{Request::Kind::Get, std::move(target)}}}}, peer,
                      std::move(done));
  }

  AddressLimits limits;
  ChatLimits chat;
  asio::io_context io;
  asio::strand<asio::io_context::executor_type> changes{asio::make_strand(io)};
  Dispatcher dispatcher;
  Topics topics{io, dispatcher, kNoticeSpacing};
  /// Kept by the connections' holdings, which may outlive the rest.
  std::shared_ptr<Holdings> places;
  std::shared_ptr<Holdings> unsent;
  Reception reception;
  std::string url;
  std::vector<std::jthread> threads;
};

Server::Server(const StoreOpener& openStore, const ServerOptions& options)
    : parts((AllowAllFiles(), std::make_unique<Parts>(openStore, options))) {}

Server::~Server() = default;

const std::string& Server::Url() const { return parts->Url(); }

}  // namespace hasol
