// The service over the network. It listens and serves, on threads of its own, for as long as it
// lives. Ending it loses nothing: every answered write is on disk, and the games repeat the others.
#pragma once

#include <memory>
#include <string>

#include "service/net/websocket.h"
#include "service/server/address_limits.h"
#include "service/server/dispatcher.h"
#include "service/server/visitor.h"
#include "service/world/chat_rate.h"

namespace hasol {

struct ServerOptions {
  ListenOptions listen;
  /// The lasting rate of each connection, in requests per second. A game makes two or three,
  /// and about 150 while an upgrade button is held down.
  double rate = 200;
  /// Threads for the connections: their encryption, framing, decoding and answering. 0 takes the
  /// machine's cores less the database's threads, and at least one.
  int networkThreads = 0;
  AddressAllowances perAddress;
  /// Connections that one account may hold at once: a game needs one, a player with two devices
  /// two. One more that signs in ends the account's oldest.
  int connectionsPerAccount = 2;
  UnsentAllowances unsent;
  ChatAllowances chat;
  WorldLimits world{.diskReserveBytes = 64 << 20};
  DispatcherOptions database;
};

class Server {
 public:
  /// Throws `ServiceError` if the store, the address or the certificate cannot be used.
  Server(const StoreOpener& openStore, const ServerOptions& options);
  ~Server();

  /// What to give the game's `--server`.
  const std::string& Url() const;

 private:
  class Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace hasol
