#include "service/net/websocket.h"

#include <fmt/core.h>
#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>

#include <atomic>
#include <boost/asio/bind_executor.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <map>
#include <mutex>

#include "service/error.h"
#include "service/net/address.h"

namespace hasol {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using ErrorCode = beast::error_code;
using namespace std::chrono_literals;

/// Of a game, from the first packet to an open channel.
constexpr auto kOpeningLimit = 10s;
// A ping goes out after half of these. The server is the more patient, for slow downloads.
constexpr auto kSilentServerLimit = 10s;
constexpr auto kSilentGameLimit = 60s;
constexpr auto kAcceptRetry = 100ms;
/// While the next request waits unread, the other end is looked at this often for a hang-up.
constexpr auto kWatchInterval = 1s;
/// While a message is under way or the system still holds some of it, its progress is looked at
/// this often, or at half the limit if that is shorter.
constexpr std::chrono::milliseconds kStallTick = 1s;
/// Files that connections never take: the database's, and those that the libraries open.
constexpr rlim_t kSpareFiles = 64;
constexpr std::size_t kMaxAnswerBytes = 256 << 20;
/// An idle connection keeps no larger buffer than this.
constexpr std::size_t kKeptBufferBytes = 8 << 10;
/// Messages from this size on go out compressed where both ends offer it: a table or the chat log,
/// while most answers are a few dozen bytes, which compressing would only make slower.
constexpr std::size_t kDeflatedFromBytes = 1024;

using Strand = asio::strand<asio::io_context::executor_type>;
using Socket = tcp::socket::rebind_executor<Strand>::other;

std::atomic<std::uint64_t> bytesReceived;
std::atomic<std::uint64_t> bytesSent;

/// A socket with or without TLS, so that all above it is written and compiled once. The names are
/// those that Asio and Beast look for.
struct Transport {
  using executor_type = Socket::executor_type;

  Transport(Socket plain, ssl::context* context) : socket(std::move(plain)) {
    if (context) tls.emplace(socket, *context);
  }

  executor_type get_executor() { return socket.get_executor(); }
  Socket& next_layer() { return socket; }

  template <typename Buffers, typename Handler>
  void async_read_some(const Buffers& buffers, Handler&& handler) {
    auto counted = Counted(bytesReceived, std::forward<Handler>(handler));
    if (tls) return tls->async_read_some(buffers, std::move(counted));
    socket.async_read_some(buffers, std::move(counted));
  }

  template <typename Buffers, typename Handler>
  void async_write_some(const Buffers& buffers, Handler&& handler) {
    auto counted = Counted(bytesSent, std::forward<Handler>(handler), &lastSent);
    if (tls) return tls->async_write_some(buffers, std::move(counted));
    socket.async_write_some(buffers, std::move(counted));
  }

  /// The handler, run where it would have been, after adding the bytes to `count` and, if any
  /// went, noting the time in `progress`.
  template <typename Handler>
  auto Counted(std::atomic<std::uint64_t>& count, Handler&& handler,
               std::chrono::steady_clock::time_point* progress = nullptr) {
    const auto executor = asio::get_associated_executor(handler, socket.get_executor());
    return asio::bind_executor(executor,
                               [&count, progress, handler = std::forward<Handler>(handler)](
                                   ErrorCode error, std::size_t bytes) mutable {
                                 count.fetch_add(bytes, std::memory_order_relaxed);
                                 if (progress && bytes > 0)
                                   *progress = std::chrono::steady_clock::now();
                                 std::move(handler)(error, bytes);
                               });
  }

  Socket socket;
  /// When the last bytes went out; only on the connection's strand.
  std::chrono::steady_clock::time_point lastSent;
  std::optional<ssl::stream<Socket&>> tls;
};

/// The smallest window and a fast level, so that a connection's compressor holds a few KiB, not a
/// few hundred; the keys that repeat in a table's rows and the chat's posts still lie within reach.
websocket::permessage_deflate Deflate(beast::role_type role) {
  websocket::permessage_deflate deflate;
  (role == beast::role_type::server ? deflate.server_enable : deflate.client_enable) = true;
  deflate.server_max_window_bits = 9;
  deflate.client_max_window_bits = 9;
  deflate.memLevel = 3;
  deflate.compLevel = 3;
  deflate.msg_size_threshold = kDeflatedFromBytes;
  return deflate;
}

template <typename Handler>
void async_teardown(beast::role_type role, Transport& transport, Handler&& handler) {
  websocket::async_teardown(role, transport.socket, std::forward<Handler>(handler));
}

class Connection;

/// The connections on a server's side that have not yet ended their opening, oldest first, of
/// which only so many may be held: one more cuts the oldest. A flood of them then keeps a newcomer
/// out only if it opens as many again before the newcomer has signed in. Safe to use from any
/// thread.
class Openings {
 public:
  explicit Openings(long most) : most(std::max(1L, most)) {}

  /// Its number, for `Remove`, and the oldest one that it cuts, if any: when they hold all that
  /// they may, or when the server is `full` and one of them has to make room for it.
  std::pair<std::uint64_t, std::shared_ptr<Connection>> Add(std::weak_ptr<Connection> connection,
                                                            bool full) {
    const std::lock_guard lock(mutex);
    std::shared_ptr<Connection> cut;
    while ((static_cast<long>(held.size()) >= most || (full && !held.empty())) && !cut) {
      cut = held.begin()->second.lock();
      held.erase(held.begin());
    }
    held.emplace(next, std::move(connection));
    return {next++, std::move(cut)};
  }

  bool Empty() {
    const std::lock_guard lock(mutex);
    return held.empty();
  }

  /// Of one that has ended its opening or its life; once is enough.
  void Remove(std::uint64_t number) {
    const std::lock_guard lock(mutex);
    held.erase(number);
  }

 private:
  const long most;
  std::mutex mutex;
  std::map<std::uint64_t, std::weak_ptr<Connection>> held;
  std::uint64_t next = 0;
};

class Connection final : public Channel, public std::enable_shared_from_this<Connection> {
 public:
  using OnOpened = std::function<void(ErrorCode)>;

  /// `deflate`: offers to compress large messages, or takes the other end's offer.
  Connection(Socket socket, ssl::context* context, bool deflate)
      : strand(socket.get_executor()),
        openingTimer(strand),
        watchTimer(strand),
        paceTimer(strand),
        stallTimer(strand),
        stream(std::move(socket), context),
        deflate(deflate) {}

  ~Connection() override { EndOpening(); }

  void OpenAsGame(const Address& address, const tcp::resolver::results_type& endpoints,
                  const std::optional<asio::ip::address>& from, OnOpened done) {
    Prepare(beast::role_type::client, kOpeningLimit, kSilentServerLimit, kMaxAnswerBytes);
    if (auto& tls = stream.next_layer().tls) {
      SSL_set_tlsext_host_name(tls->native_handle(), address.host.c_str());
      tls->set_verify_callback(ssl::host_name_verification(address.host));
    }
    const auto self = shared_from_this();
    const auto upgrade = [self, address, done](ErrorCode error) {
      if (error) return done(error);
      self->stream.async_handshake(address.Authority(), "/", self->Opened(done));
    };
    const auto secure = [self, upgrade](ErrorCode error) {
      error ? upgrade(error) : self->Secure(ssl::stream_base::client, upgrade);
    };
    if (!from) {
      return asio::async_connect(
          Plain(), endpoints, [secure](ErrorCode error, const tcp::endpoint&) { secure(error); });
    }
    ErrorCode error;
    const tcp::endpoint server = *endpoints.begin();
    Plain().open(server.protocol(), error);
    if (!error) Plain().bind({*from, 0}, error);
    if (error) return asio::post(Plain().get_executor(), std::bind_front(secure, error));
    Plain().async_connect(server, secure);
  }

  /// Counted among the openings until it ends its opening; the listener gives it its number
  /// before it starts.
  void CountAmong(std::shared_ptr<Openings> all, std::uint64_t number) {
    openings = std::move(all);
    opening = number;
  }

  /// `seat` and `place` are held until the connection ends.
  void OpenAsServer(std::shared_ptr<const ListenHandlers> seat, std::string from,
                    ListenHandlers::Place place, std::chrono::milliseconds openingLimit,
                    std::chrono::milliseconds stallLimit) {
    serving = true;
    handlers = std::move(seat);
    peer = std::move(from);
    this->place = std::move(place);
    this->stallLimit = stallLimit;
    Prepare(beast::role_type::server, openingLimit, kSilentGameLimit, kMaxBatchBytes);
    // Unmasked and unfragmented, a message that is not compressed goes out straight from its
    // pieces.
    stream.auto_fragment(false);
    Secure(ssl::stream_base::server, [self = shared_from_this()](ErrorCode error) {
      if (!error) self->ReadRequest();
    });
  }

  void Read(std::function<void(std::optional<std::string_view>)> done) override {
    buffer.clear();
    if (buffer.capacity() > kKeptBufferBytes) buffer.shrink_to_fit();
    reading = true;
    stream.async_read(
        buffer, [self = shared_from_this(), done = std::move(done)](ErrorCode error, std::size_t) {
          self->reading = false;
          if (error) {
            self->Close();
            return done(std::nullopt);
          }
          // Until the next read, which may wait long for the answer and its pace.
          if (self->serving) self->Watch();
          const auto data = self->buffer.data();
          done(std::string_view(static_cast<const char*>(data.data()), data.size()));
        });
  }

  void Write(Message message, std::function<void()> done) override {
    if (serving) {
      sending = std::move(message);
      sendingPiece = 0;
      sendingOffset = 0;
      sendingDone = std::move(done);
      return SendFrame();
    }
    outgoing.clear();
    for (const Piece& piece : message) outgoing.push_back(asio::buffer(*piece));
    stream.async_write(beast::span<const asio::const_buffer>(outgoing),
                       [self = shared_from_this(), message = std::move(message),
                        done = std::move(done)](ErrorCode error, std::size_t) {
                         if (error) self->Close();
                         done();
                       });
  }

  /// Lets go at once of all that the connection holds, though those who serve it may keep it a
  /// while longer.
  void Close() override {
    if (std::exchange(closed, true)) return;
    ErrorCode ignored;
    Plain().close(ignored);
    watchTimer.cancel();
    paceTimer.cancel();
    stallTimer.cancel();
    EndOpening();
    place.reset();
    handlers.reset();
    if (ended) asio::post(strand, std::exchange(ended, {}));
  }

  void WhenEnded(std::function<void()> done) override {
    if (closed) return asio::post(strand, std::move(done));
    ended = std::move(done);
  }

  const std::string& Peer() const override { return peer; }

  void EndOpening() override {
    openingTimer.cancel();
    if (openings) std::exchange(openings, nullptr)->Remove(opening);
  }

  asio::any_io_executor Executor() override { return strand; }

 private:
  using HttpRequest = http::request<http::empty_body>;

  Socket& Plain() { return stream.next_layer().socket; }

  void Prepare(beast::role_type role, std::chrono::milliseconds openingLimit,
               std::chrono::seconds silenceLimit, std::size_t maxMessageBytes) {
    stream.set_option(websocket::stream_base::timeout{openingLimit, silenceLimit, true});
    if (deflate) stream.set_option(Deflate(role));
    stream.read_message_max(maxMessageBytes);
    openingTimer.expires_after(openingLimit);
    openingTimer.async_wait([weak = weak_from_this()](ErrorCode cancelled) {
      if (const auto self = weak.lock(); self && !cancelled) self->Close();
    });
  }

  void Secure(ssl::stream_base::handshake_type side, OnOpened done) {
    ErrorCode ignored;
    Plain().set_option(tcp::no_delay(true), ignored);
    auto& tls = stream.next_layer().tls;
    tls ? tls->async_handshake(side, std::move(done)) : done({});
  }

  OnOpened Opened(OnOpened done) {
    return [self = shared_from_this(), done = std::move(done)](ErrorCode error) {
      self->EndOpening();
      done(error);
    };
  }

  void ReadRequest() {
    const auto request = std::make_shared<HttpRequest>();
    http::async_read(stream.next_layer(), buffer, *request,
                     [self = shared_from_this(), request](ErrorCode error, std::size_t) {
                       if (!error) self->Route(*request);
                     });
  }

  void Route(const HttpRequest& request) {
    const auto self = shared_from_this();
    if (!handlers) return;
    if (websocket::is_upgrade(request)) {
      // The opening goes on until the game has signed in.
      stream.async_accept(request, [self](ErrorCode error) {
        if (!error && self->handlers) self->handlers->opened(self);
      });
    } else if (request.method() == http::verb::get) {
      handlers->get(peer, request.target(), [self](WebReply reply) {
        asio::post(self->strand,
                   [self, reply = std::move(reply)]() mutable { self->Respond(std::move(reply)); });
      });
    } else {
      Respond({WebReply::Status::NotFound});
    }
  }

  void Respond(WebReply reply) {
    const auto response = std::make_shared<http::response<http::string_body>>();
    response->result(static_cast<unsigned>(reply.status));
    response->set(http::field::content_type, "text/plain; charset=utf-8");
    response->set(http::field::cache_control, "no-store");
    response->keep_alive(false);
    response->body() = std::move(reply.body);
    response->prepare_payload();
    http::async_write(stream.next_layer(), *response,
                      [self = shared_from_this(), response](ErrorCode, std::size_t) {});
  }

  /// Sends the next frame of `sending`, and when it has gone, the next one once the peer's pace
  /// allows it.
  void SendFrame() {
    if (closed) return FinishSending();
    outgoing.clear();
    std::size_t bytes = 0;
    while (sendingPiece < sending.size() && bytes < kFrameBytes) {
      const std::string& piece = *sending[sendingPiece];
      const std::size_t taken = std::min(piece.size() - sendingOffset, kFrameBytes - bytes);
      outgoing.push_back(asio::buffer(piece.data() + sendingOffset, taken));
      bytes += taken;
      sendingOffset += taken;
      if (sendingOffset == piece.size()) {
        ++sendingPiece;
        sendingOffset = 0;
      }
    }
    const bool last = sendingPiece == sending.size();
    // A message of one frame can only stall behind a long queue, which the end of the last
    // message has already found.
    if (!last) WatchStall();
    stream.async_write_some(last, beast::span<const asio::const_buffer>(outgoing),
                            [self = shared_from_this(), bytes, last](ErrorCode error, std::size_t) {
                              if (error) {
                                self->Close();
                                return self->FinishSending();
                              }
                              // What has gone out whole is let go of, so that memory comes back as
                              // it goes.
                              for (std::size_t i = 0; i < self->sendingPiece; ++i)
                                self->sending[i].reset();
                              const auto now = std::chrono::steady_clock::now();
                              const auto allowed = self->handlers && self->handlers->sent
                                                       ? self->handlers->sent(self->peer, bytes)
                                                       : now;
                              if (last) return self->FinishSending();
                              if (allowed <= now) return self->SendFrame();
                              self->paceTimer.expires_at(allowed);
                              self->paceTimer.async_wait([self](ErrorCode) { self->SendFrame(); });
                            });
  }

  void FinishSending() {
    sending.clear();
    outgoing.clear();
    if (auto done = std::exchange(sendingDone, {})) done();
    // The system may still hold much of it.
    if (!closed && Queued() >= kFrameBytes) WatchStall();
  }

  /// Ends the connection once what it sends has made no progress for `stallLimit`: neither has a
  /// frame gone out, nor has the system's queue of what it has taken and the other end has not
  /// yet acknowledged grown shorter. The queue counts too, since the system keeps a few MB for a
  /// connection that reads nothing, beyond what the process holds. Looked at only while a message
  /// of several frames is under way or the queue holds a frame's worth, so that small messages
  /// cost no timer.
  void WatchStall() {
    if (stallWatched || closed) return;
    progress = std::chrono::steady_clock::now();
    queued = Queued();
    LookAgain();
  }

  void LookAgain() {
    stallWatched = true;
    stallTimer.expires_after(std::min<std::chrono::milliseconds>(kStallTick, stallLimit / 2));
    stallTimer.async_wait([weak = weak_from_this()](ErrorCode error) {
      if (const auto self = weak.lock(); self && !error) self->LookAtProgress();
    });
  }

  void LookAtProgress() {
    stallWatched = false;
    if (closed) return;
    const auto now = std::chrono::steady_clock::now();
    const std::size_t nowQueued = Queued();
    if (nowQueued < queued || stream.next_layer().lastSent > progress) progress = now;
    queued = nowQueued;
    if (!sendingDone && queued < kFrameBytes) return;
    // Without waiting for the other end: what the system holds for it goes at once.
    if (now - progress >= stallLimit) return Abort();
    LookAgain();
  }

  /// What the system holds of what has been sent and not yet acknowledged.
  std::size_t Queued() {
    int bytes = 0;
    if (ioctl(Plain().native_handle(), SIOCOUTQ, &bytes) != 0) return 0;
    return static_cast<std::size_t>(std::max(bytes, 0));
  }

  void Abort() {
    ErrorCode ignored;
    Plain().set_option(asio::socket_base::linger(true, 0), ignored);
    Close();
  }

  /// While nothing is being read, closes the connection as soon as the other end hangs up. Its
  /// next request may already wait unread, after which a hang-up is looked for now and then.
  void Watch() {
    if (watching || reading || closed) return;
    pollfd look{Plain().native_handle(), POLLIN | POLLRDHUP, 0};
    if (poll(&look, 1, 0) < 0) return;
    if ((look.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0) return Close();
    watching = true;
    const auto again = [weak = weak_from_this()](ErrorCode error) {
      const auto self = weak.lock();
      if (!self) return;
      self->watching = false;
      if (!error) self->Watch();
    };
    if ((look.revents & POLLIN) != 0) {
      watchTimer.expires_after(kWatchInterval);
      return watchTimer.async_wait(again);
    }
    Plain().async_wait(tcp::socket::wait_read, again);
  }

  const Strand strand;
  asio::steady_timer openingTimer;
  asio::steady_timer watchTimer;
  asio::steady_timer paceTimer;
  asio::steady_timer stallTimer;
  websocket::stream<Transport, true> stream;
  bool deflate;
  beast::flat_buffer buffer;
  std::vector<asio::const_buffer> outgoing;
  /// On a server's side.
  bool serving = false;
  bool closed = false;
  bool reading = false;
  bool watching = false;
  std::function<void()> ended;
  /// The message under way on a server's side, and how far it has gone.
  Message sending;
  std::size_t sendingPiece = 0;
  std::size_t sendingOffset = 0;
  std::function<void()> sendingDone;
  std::chrono::milliseconds stallLimit{};
  /// Of what it sends: when it last went on, and what the system held then.
  bool stallWatched = false;
  std::chrono::steady_clock::time_point progress;
  std::size_t queued = 0;
  std::shared_ptr<const ListenHandlers> handlers;
  std::string peer;
  ListenHandlers::Place place;
  /// Until the opening ends.
  std::shared_ptr<Openings> openings;
  std::uint64_t opening = 0;
};

std::unique_ptr<ssl::context> MakeTlsContext() {
  auto context = std::make_unique<ssl::context>(ssl::context::tls);
  SSL_CTX_set_min_proto_version(context->native_handle(), TLS1_2_VERSION);
  return context;
}

class UrlDialer final : public Dialer {
 public:
  UrlDialer(asio::io_context& io, Address server, std::optional<asio::ip::address> from,
            bool deflate)
      : io(io), resolver(io), address(std::move(server)), from(from), deflate(deflate) {
    if (!address.tls) return;
    context = MakeTlsContext();
    context->set_default_verify_paths();
    context->set_verify_mode(ssl::verify_peer);
  }

  void Dial(OnDialed done) override {
    const auto connect = [this, done](ErrorCode error, const tcp::resolver::results_type& found) {
      if (error) return done(nullptr, error.message());
      const auto connection =
          std::make_shared<Connection>(Socket(asio::make_strand(io)), context.get(), deflate);
      connection->OpenAsGame(address, found, from, [connection, done](ErrorCode failure) {
        done(failure ? nullptr : connection, failure.message());
      });
    };
    resolver.async_resolve(address.host, address.port, tcp::resolver::numeric_service, connect);
  }

 private:
  asio::io_context& io;
  tcp::resolver resolver;
  Address address;
  std::optional<asio::ip::address> from;
  bool deflate;
  std::unique_ptr<ssl::context> context;
};

/// As many as the process may open, less those that it keeps.
long FilesForConnections() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) {
    return std::numeric_limits<long>::max();
  }
  return files.rlim_cur > 2 * kSpareFiles ? static_cast<long>(files.rlim_cur - kSpareFiles)
                                          : static_cast<long>(files.rlim_cur / 2);
}

class Listener : public std::enable_shared_from_this<Listener> {
 public:
  Listener(asio::io_context& io, const ListenOptions& options, ListenHandlers handlers)
      : io(io),
        acceptor(io),
        retryTimer(io),
        maxConnections(std::min(options.maxConnections, FilesForConnections())),
        openings(std::make_shared<Openings>(
            static_cast<long>(static_cast<double>(maxConnections) * options.openingShare))),
        openingLimit(options.openingLimit),
        stallLimit(options.stallLimit),
        deflate(options.deflate),
        handlers(std::make_shared<const ListenHandlers>(std::move(handlers))) {
    if (options.certificate.empty()) return;
    context = MakeTlsContext();
    context->use_certificate_chain_file(options.certificate);
    context->use_private_key_file(options.privateKey, ssl::context::pem);
    if (SSL_CTX_check_private_key(context->native_handle()) != 1) {
      throw ServiceError("the private key does not belong to the certificate");
    }
  }

  Address Bind(Address address, bool insecure) {
    const tcp::endpoint endpoint =
        *tcp::resolver(io).resolve(address.host, address.port, tcp::resolver::passive).begin();
    if (!context && !insecure && !endpoint.address().is_loopback()) {
      throw ServiceError(
          "beyond loopback, players' keys need TLS: give a certificate, or --insecure if a proxy "
          "in front has one");
    }
    acceptor.open(endpoint.protocol());
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    acceptor.bind(endpoint);
    acceptor.listen();
    return {address.host, std::to_string(acceptor.local_endpoint().port()), context != nullptr};
  }

  void Accept() {
    acceptor.async_accept(
        asio::make_strand(io), [self = shared_from_this()](ErrorCode error, Socket socket) {
          if (error) {
            // Most likely out of file descriptors, which trying again at once would not mend.
            self->retryTimer.expires_after(kAcceptRetry);
            return self->retryTimer.async_wait([self](ErrorCode) { self->Accept(); });
          }
          // Beyond the limits the connection is closed at once, so that the rest of its peer's are
          // turned away as fast as they come, and nobody else's wait behind them.
          self->Admit(std::move(socket));
          self->Accept();
        });
  }

 private:
  long Connections() const { return handlers.use_count() - 1; }

  void Admit(Socket socket) {
    const long connections = Connections();
    // Those that are being cut still hold their files for a moment.
    if (connections >= maxConnections + static_cast<long>(kSpareFiles / 4)) return;
    const bool full = connections >= maxConnections;
    if (full && openings->Empty()) return;
    ErrorCode error;
    const tcp::endpoint endpoint = socket.remote_endpoint(error);
    if (error) return;
    std::string peer = PeerOf(endpoint.address().to_string());
    ListenHandlers::Place place = handlers->admit ? handlers->admit(peer) : nullptr;
    if (handlers->admit && !place) return;
    const Strand strand = socket.get_executor();
    const auto connection = std::make_shared<Connection>(std::move(socket), context.get(), deflate);
    auto [number, cut] = openings->Add(connection, full);
    connection->CountAmong(openings, number);
    if (cut) {
      const asio::any_io_executor its = cut->Executor();
      asio::post(its, [cut = std::move(cut)] { cut->Close(); });
    }
    asio::dispatch(
        strand, [connection, handlers = handlers, peer = std::move(peer), place = std::move(place),
                 opening = openingLimit, stall = stallLimit]() mutable {
          connection->OpenAsServer(std::move(handlers), std::move(peer), std::move(place), opening,
                                   stall);
        });
  }

  asio::io_context& io;
  tcp::acceptor acceptor;
  asio::steady_timer retryTimer;
  long maxConnections;
  std::shared_ptr<Openings> openings;
  std::chrono::milliseconds openingLimit;
  std::chrono::milliseconds stallLimit;
  bool deflate;
  std::shared_ptr<const ListenHandlers> handlers;
  std::unique_ptr<ssl::context> context;
};

}  // namespace

long SettledPlaces(const ListenOptions& options) {
  const long places = std::min(options.maxConnections, FilesForConnections());
  return std::max(1L, places - std::max(1L, places / 100));
}

WireBytes CountedWireBytes() {
  return {bytesReceived.load(std::memory_order_relaxed), bytesSent.load(std::memory_order_relaxed)};
}

std::unique_ptr<Dialer> MakeDialer(asio::io_context& io, const std::string& url,
                                   const std::string& from, bool deflate) {
  std::optional<Address> address = ParseUrl(url);
  if (!address) throw ServiceError("a server's URL is http://HOST:PORT or https://HOST:PORT");
  std::optional<asio::ip::address> local;
  if (!from.empty()) {
    ErrorCode error;
    local = asio::ip::make_address(from, error);
    if (error) throw ServiceError("the address to dial from is not an IP address: " + from);
  }
  return std::make_unique<UrlDialer>(io, std::move(*address), local, deflate);
}

std::string Listen(asio::io_context& io, const ListenOptions& options, ListenHandlers handlers) {
  const std::optional<Address> address = ParseAuthority(options.address);
  if (!address) throw ServiceError("the address to listen on is HOST:PORT");
  try {
    const auto listener = std::make_shared<Listener>(io, options, std::move(handlers));
    const Address bound = listener->Bind(*address, options.insecure);
    listener->Accept();
    return bound.Url();
  } catch (const boost::system::system_error& error) {
    const std::string_view step = error.what();
    throw ServiceError(fmt::format("cannot listen on {}: {}: {}", options.address,
                                   step.substr(0, step.find(':')), error.code().message()));
  }
}

}  // namespace hasol
