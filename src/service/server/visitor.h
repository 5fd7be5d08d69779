// One game's connection, as the server sees it. Its next message is read only when the last has
// been answered, nothing goes either way beyond its rate, and only the newest value of a
// subscription waits to be sent; so no game, however fast it sends or slowly it reads, builds up a
// backlog.
#pragma once

#include <memory>

#include "service/net/websocket.h"
#include "service/server/address_limits.h"
#include "service/server/dispatcher.h"
#include "service/server/holdings.h"
#include "service/server/topics.h"
#include "service/world/chat_rate.h"

namespace hasol {

/// Bytes of messages that wait to be sent or are on their way, counted once for each piece that a
/// message holds, however often it holds it. A message beyond them ends its connection.
struct UnsentAllowances {
  /// Of one connection: one answer, since a connection has at most one under way.
  double perConnection = 32 << 20;
  /// Of all the connections of an address; an IPv6 /56 may hold twice as much, and a /48 four
  /// times.
  double perAddress = 64 << 20;
  /// Of the server: beyond it the address or block that holds most gives up its oldest message.
  double whole = 1 << 30;
};

struct Reception {
  Dispatcher& dispatcher;
  Topics& topics;
  /// The lasting rate of each connection, in requests per second.
  double rate;
  AddressLimits& limits;
  ChatLimits& chat;
  /// One for each connection that has signed in.
  Holdings& places;
  /// Beyond them a connection that signs in ends the oldest of its account.
  int connectionsPerAccount;
  Holdings& unsent;
  UnsentAllowances unsentAllowances;
};

/// How long the answer to a look-up of a coupon that does not exist is held back, so that guessing
/// is slow even within an address's allowance.
inline constexpr std::chrono::seconds kWrongGuessDelay{1};

/// Whether one of the job's answers tells that a looked-up coupon does not exist.
bool HasWrongGuess(const Job& job);

/// Serves the channel until it ends. Called on the channel's strand, on which it is served.
void ServeVisitor(const Reception& reception, std::shared_ptr<Channel> channel);

}  // namespace hasol
