// Who has subscribed to what, and the passing on of each change. Safe to use from any thread: the
// topics are kept in shards, each with a lock of its own, so that unlike paths never wait for each
// other.
#pragma once

#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "service/net/websocket.h"
#include "service/server/dispatcher.h"

namespace hasol {

class Subscriber {
 public:
  virtual ~Subscriber() = default;
  /// May be given the same message twice. Called from any thread, but for one path one call at a
  /// time and in the order of the changes, with the path's shard locked: so it must only hand the
  /// message on, and never call back into the topics.
  virtual void Tell(const std::string& path, const Piece& message) = 0;
};

class Topics {
 public:
  /// A round of telling the subscribers of a path begins no sooner than `roundSpacing` after the
  /// last one began: a change that comes sooner waits, and only the newest is told.
  Topics(boost::asio::io_context& io, Dispatcher& dispatcher,
         std::chrono::milliseconds roundSpacing = {})
      : io(io), dispatcher(dispatcher), roundSpacing(roundSpacing) {}

  /// The subscriber is told the value as soon as it is known.
  void Join(const std::string& path, const std::shared_ptr<Subscriber>& subscriber);
  void Leave(const std::string& path, const std::shared_ptr<Subscriber>& subscriber);

  /// For one path, call it for one change at a time, in their order.
  void Publish(const std::string& path, Piece message);

 private:
  struct Topic {
    std::set<std::shared_ptr<Subscriber>> subscribers;
    Piece latest;
    /// What the running round of telling began with; null between rounds.
    Piece telling;
    std::chrono::steady_clock::time_point roundBegan;
    /// Whether a timer waits to begin the next round.
    bool roundDue = false;
  };

  struct Shard {
    std::mutex mutex;
    std::map<std::string, Topic> topics;
  };

  Shard& ShardOf(const std::string& path);
  /// Between rounds, with the path's shard locked.
  void BeginRoundSoon(const std::string& path, Topic& topic);
  void BeginRound(const std::string& path, Topic& topic);
  void TellFrom(const std::string& path, const std::shared_ptr<Subscriber>& first);
  /// With the path's shard locked.
  void DropIfUnused(Shard& shard, const std::string& path);

  boost::asio::io_context& io;
  Dispatcher& dispatcher;
  std::chrono::milliseconds roundSpacing;
  std::array<Shard, 64> shards;
};

}  // namespace hasol
