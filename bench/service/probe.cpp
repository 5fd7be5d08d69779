#include "probe.h"

#include <fmt/core.h>

#include <boost/asio/io_context.hpp>
#include <deque>
#include <stdexcept>

#include "platform/chat_log.h"
#include "service/net/websocket.h"

namespace hasol::load {
namespace {

namespace asio = boost::asio;
using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;
using Kind = Request::Kind;

constexpr auto kRound = 1s;
constexpr auto kPoll = 10ms;
constexpr auto kPatience = 10s;

struct Heard {
  SteadyClock::time_point at;
  ServerMessage message;
};

/// Runs the connections' work until `done` holds or the deadline has passed; whether it holds.
/// `done` is asked once after each piece of work.
template <typename Done>
bool RunUntil(asio::io_context& io, SteadyClock::time_point deadline, Done done) {
  for (;;) {
    if (done()) return true;
    if (SteadyClock::now() >= deadline) return false;
    io.run_one_until(deadline);
  }
}

/// One connection, whose messages are kept with the time at which each came.
class Line {
 public:
  Line(asio::io_context& io, const std::string& url) : io(io), dialer(MakeDialer(io, url)) {
    dialer->Dial([this](std::shared_ptr<Channel> opened, const std::string& error) {
      if (!opened) throw std::runtime_error("a probe cannot connect: " + error);
      channel = std::move(opened);
      Listen();
    });
    RunUntil(io, SteadyClock::now() + kPatience, [this] { return channel != nullptr; });
    if (!channel) throw std::runtime_error("a probe cannot connect in time");
  }

  void Send(std::vector<Request> requests) {
    bool sent = false;
    channel->Write({MakePiece(EncodeBatch({++batches, std::move(requests)}))},
                   [&sent] { sent = true; });
    RunUntil(io, SteadyClock::time_point::max(), [&sent] { return sent; });
  }

  /// The first answer of the next batch to be answered, and when it came.
  std::pair<Answer, SteadyClock::time_point> Answered() {
    if (!RunUntil(io, SteadyClock::now() + kPatience, [this] { return !answers.empty(); })) {
      throw std::runtime_error("a probe's request was not answered in time");
    }
    Heard heard = std::move(answers.front());
    answers.pop_front();
    const Answer answer = std::get<std::vector<Answer>>(heard.message).front();
    if (answer.outcome == Answer::Outcome::Refused || answer.outcome == Answer::Outcome::Failed) {
      throw std::runtime_error("a probe's request was refused");
    }
    return {answer, heard.at};
  }

  std::deque<Heard> changes;

 private:
  void Listen() {
    channel->Read([this](std::optional<std::string_view> text) {
      if (!text) throw std::runtime_error("a probe's connection was closed");
      std::optional<ServerMessage> message = DecodeServerMessage(*text);
      if (!message) throw std::runtime_error("a probe was sent something malformed");
      auto& kept = std::holds_alternative<PathChange>(*message) ? changes : answers;
      kept.push_back({SteadyClock::now(), std::move(*message)});
      Listen();
    });
  }

  asio::io_context& io;
  std::unique_ptr<Dialer> dialer;
  std::shared_ptr<Channel> channel;
  std::deque<Heard> answers;
  std::int64_t batches = 0;
};

double Since(SteadyClock::time_point from, SteadyClock::time_point to) {
  return (to - from) / 1.0ms;
}

class Probe {
 public:
  Probe(const std::string& from, const std::string& to, const Resident& writer,
        const Resident& watcher)
      : out(io, from), in(io, to), writer(writer) {
    out.Send({{Kind::SignIn, writer.key}});
    out.Answered();
    in.Send({{Kind::SignIn, watcher.key}, {Kind::Subscribe, "Chat/Message"}});
    in.Answered();
  }

  Sightings Run(SteadyClock::time_point end) {
    for (int round = 1; SteadyClock::now() + kRound < end; ++round) {
      const SteadyClock::time_point next = SteadyClock::now() + kRound;
      TimePost(round);
      TimeEntry(round);
      RunUntil(io, next, [] { return false; });
    }
    return seen;
  }

 private:
  void TimePost(int round) {
    out.Send({{Kind::Read, "Chat/Message"}});
    DbValue log = out.Answered().first.value;
    const std::string post = MakeChatPost(1, writer.name, fmt::format("측정 {}", round));
    const SteadyClock::time_point sent = SteadyClock::now();
    for (;;) {
      out.Send({{Kind::Swap, "Chat/Message", DbValue(AppendChatPost(log.Text(), post)), log}});
      const Answer answer = out.Answered().first;
      if (answer.outcome != Answer::Outcome::Conflict) break;
      log = answer.value;
    }
    const auto shown = [&] {
      for (; !in.changes.empty(); in.changes.pop_front()) {
        const Heard& heard = in.changes.front();
        if (std::get<PathChange>(heard.message).value.Text().find(post) != std::string::npos) {
          seen.posts.push_back(Since(sent, heard.at));
          in.changes.clear();
          return true;
        }
      }
      return false;
    };
    if (!RunUntil(io, sent + kPatience, shown)) ++seen.missed;
  }

  void TimeEntry(int round) {
    std::vector<Request> publication = writer.Publication(round);
    const Request& entry = publication.back();
    const DbValue level = entry.value.Child("userLevel");
    const SteadyClock::time_point sent = SteadyClock::now();
    out.Send(publication);
    for (;;) {
      in.Send({{Kind::Read, entry.path}});
      const auto [answer, at] = in.Answered();
      if (answer.value.Child("userLevel") == level) {
        seen.entries.push_back(Since(sent, at));
        break;
      }
      if (at > sent + kPatience) {
        ++seen.missed;
        break;
      }
      RunUntil(io, at + kPoll, [] { return false; });
    }
    out.Answered();
  }

  asio::io_context io{1};
  Line out;
  Line in;
  const Resident& writer;
  Sightings seen;
};

}  // namespace

Sightings WatchAcross(const std::string& from, const std::string& to, const Resident& writer,
                      const Resident& watcher, SteadyClock::time_point end) {
  return Probe(from, to, writer, watcher).Run(end);
}

}  // namespace hasol::load
