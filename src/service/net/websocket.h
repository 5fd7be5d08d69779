// WebSocket connections, plain or over TLS, from either end. This is the only place that knows
// Beast. The `io_context` may be run on any number of threads: each connection has a strand of its
// own, on which all its callbacks are made and from which alone it may be used, so that no two of
// them ever run at once.
#pragma once

#include <boost/asio/any_io_executor.hpp>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "service/net/wire.h"

namespace boost::asio {
class io_context;
}

namespace hasol {

/// An open connection. It ends by itself when the other side has been silent to pings for too long.
class Channel {
 public:
  virtual ~Channel() = default;

  /// Gives the next message, or nothing when the connection has ended. One at a time.
  virtual void Read(std::function<void(std::optional<std::string_view>)> done) = 0;
  /// One at a time. A failure ends the connection.
  virtual void Write(Message message, std::function<void()> done) = 0;
  virtual void Close() = 0;
  /// `ended` is called once, on the strand, as soon as the connection has ended by either side:
  /// also while nothing is being read, since a server's side watches for the other end hanging up
  /// between its messages.
  virtual void WhenEnded(std::function<void()> ended) = 0;

  /// On a server's side, who is at the other end; empty on a game's.
  virtual const std::string& Peer() const = 0;
  /// On a server's side: the other end has shown what it came for, and the limit on the opening
  /// no longer applies. On a game's side the opening ends when the channel is given.
  virtual void EndOpening() = 0;
  /// The connection's strand, for the work and the timers of those who serve it.
  virtual boost::asio::any_io_executor Executor() = 0;
};

class Dialer {
 public:
  /// The channel, or null and the reason.
  using OnDialed = std::function<void(std::shared_ptr<Channel>, const std::string& error)>;

  virtual ~Dialer() = default;
  virtual void Dial(OnDialed done) = 0;
};

/// For "https://…" the server must show a certificate for that host which the system trusts.
/// Throws `ServiceError` unless the URL is "http://" or "https://", a host and perhaps a port.
/// `from`, if given, is the local address to dial from. `deflate` offers to compress large messages
/// both ways, which a server may take or not.
std::unique_ptr<Dialer> MakeDialer(boost::asio::io_context& io, const std::string& url,
                                   const std::string& from = {}, bool deflate = true);

struct ListenOptions {
  /// HOST:PORT; port 0 takes any free one.
  std::string address = "127.0.0.1:8080";
  /// PEM files; with them, the server speaks TLS and nothing else.
  std::filesystem::path certificate;
  std::filesystem::path privateKey;
  /// Allows an address beyond loopback without TLS.
  bool insecure = false;
  /// Of all addresses together. Each is a file, and some files are always kept for the rest of the
  /// process, so there may be fewer if the process may not open enough files. Once they are all
  /// held, a newcomer cuts the oldest connection that has not yet ended its opening, or is turned
  /// away if there is none.
  long maxConnections = 12000;
  /// Of `maxConnections`, what connections that have not yet ended their opening may hold: beyond
  /// it a new one cuts the oldest of them, so that a flood of openings from many addresses never
  /// takes the places of those who sign in, and a game that comes to sign in still gets in.
  double openingShare = 0.25;
  /// A message being sent that makes no progress for this long, since the other end reads
  /// nothing, ends the connection, and what it held is given back.
  std::chrono::milliseconds stallLimit{20000};
  /// From a connection's first packet until the channel's `EndOpening`, or the end of a plain
  /// request.
  std::chrono::milliseconds openingLimit{5000};
  /// Takes a game's offer to compress large messages both ways. Off, since compressing every
  /// chat notice for every reader takes the server more time than sending it as it is.
  bool deflate = false;
};

struct WebReply {
  enum class Status { Ok = 200, NotFound = 404, TooManyRequests = 429, Unavailable = 503 };

  Status status;
  std::string body;
};

struct ListenHandlers {
  /// Held by a connection for as long as it lives; see `admit`.
  using Place = std::shared_ptr<const void>;

  /// Whether a connection from the peer is taken: a place, or null to close it at once. Peers
  /// are named by `PeerOf`.
  std::function<Place(const std::string& peer)> admit;
  /// Called on the channel's strand.
  std::function<void(std::shared_ptr<Channel>)> opened;
  /// Counts bytes as they have gone out to the peer, in frames of at most `kFrameBytes`, and
  /// tells when the next frame may go: a frame waits until then. May be empty.
  std::function<std::chrono::steady_clock::time_point(const std::string& peer, std::size_t bytes)>
      sent;
  /// A plain HTTP GET. `reply` may be called from any thread.
  std::function<void(const std::string& peer, std::string target,
                     std::function<void(WebReply)> reply)>
      get;
};

/// A server sends a message in frames of at most so many bytes, so that one large answer is paced
/// like many small ones and what has gone out is let go of at once.
inline constexpr std::size_t kFrameBytes = 64 << 10;

/// Of `maxConnections`, after the files that the process may open, those that connections which
/// have ended their opening may hold: all but a hundredth, at least one, which stay for newcomers,
/// so that a game can come in and sign in even while every other place is held.
long SettledPlaces(const ListenOptions& options);

/// Of all the process's connections, as they went over the wire: compressed where they were, and
/// without TLS.
struct WireBytes {
  std::uint64_t received = 0;
  std::uint64_t sent = 0;
};
WireBytes CountedWireBytes();

/// Accepts connections for as long as the `io_context` runs, and returns the URL to dial. `admit`
/// is called for one connection at a time.
/// Throws `ServiceError` for an address or a certificate that cannot be used.
std::string Listen(boost::asio::io_context& io, const ListenOptions& options,
                   ListenHandlers handlers);

}  // namespace hasol
