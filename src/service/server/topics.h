// Who has subscribed to what, and the passing on of each change. Used on the network's thread only.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "service/net/websocket.h"
#include "service/server/dispatcher.h"

namespace hasol {

class Subscriber {
 public:
  virtual ~Subscriber() = default;
  /// May be given the same message twice.
  virtual void Tell(const std::string& path, const Piece& message) = 0;
};

class Topics {
 public:
  Topics(boost::asio::io_context& io, Dispatcher& dispatcher) : io(io), dispatcher(dispatcher) {}

  /// The subscriber is told the value as soon as it is known.
  void Join(const std::string& path, const std::shared_ptr<Subscriber>& subscriber);
  void Leave(const std::string& path, const std::shared_ptr<Subscriber>& subscriber);

  void Publish(const std::string& path, Piece message);

 private:
  struct Topic {
    std::set<std::shared_ptr<Subscriber>> subscribers;
    Piece latest;
    /// What the running round of telling began with; null between rounds.
    Piece telling;
  };

  void BeginRound(const std::string& path, Topic& topic);
  void TellFrom(const std::string& path, const std::shared_ptr<Subscriber>& first);
  void DropIfUnused(const std::string& path);

  boost::asio::io_context& io;
  Dispatcher& dispatcher;
  std::map<std::string, Topic> topics;
};

}  // namespace hasol
