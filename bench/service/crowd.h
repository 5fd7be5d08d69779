// Many simulated games on a few threads, each on its own connection with one batch under way.
#pragma once

#include <boost/asio/io_context.hpp>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "population.h"
#include "service/net/websocket.h"

namespace hasol::load {

using SteadyClock = std::chrono::steady_clock;

/// What one thread's bots have seen; times in milliseconds.
struct Tally {
  std::vector<double> smallRequests;
  std::vector<double> tableReads;
  long answers = 0;
  long changes = 0;
  long failures = 0;
  /// Over the wire while playing, of all the process's connections.
  std::uint64_t bytesReceived = 0;
};

class Bot {
 public:
  using OnAnswer = std::function<void(std::string_view message)>;

  Bot(Resident& resident, Tally& tally) : resident(resident), tally(tally) {}
  virtual ~Bot() = default;

  /// Takes the connection and says what has to be said before the run.
  void Enter(std::shared_ptr<Channel> opened, std::function<void()> ready);
  /// Starts playing; calls `done` when `end` has passed and everything is answered.
  virtual void Play(SteadyClock::time_point end, std::function<void()> done) = 0;

 protected:
  virtual std::vector<Request> Greeting() const;
  void Ask(std::vector<Request> requests, OnAnswer answered);
  Request GoldSave(std::int64_t gold) const;

  Resident& resident;
  Tally& tally;

 private:
  void ReadNext();
  void SendWhenFree();

  std::shared_ptr<Channel> channel;
  std::int64_t batchNumber = 0;
  Piece unsent;
  bool writing = false;
  OnAnswer onAnswer;
};

using BotMaker = std::function<std::unique_ptr<Bot>(boost::asio::io_context&, Resident&, Tally&)>;

/// Shares the residents out among `threads` troops, or one for each server if there are more;
/// connects the first troop to the first server, the next to the next and so on, offering to
/// compress large messages if `deflate`; calls `connected`, then lets them play together for the
/// given time.
Tally RunCrowd(
    const std::vector<std::string>& urls, std::vector<Resident>& residents,
    std::chrono::seconds duration, const BotMaker& makeBot, std::size_t threads,
    bool deflate = true, const std::function<void()>& connected = [] {});

}  // namespace hasol::load
