// Plays each input as a connection to a world that another player lives in. Beyond not crashing,
// the service must show the attacker no secret that he did not send himself, change nothing that
// is not his, hand the store only what both stores accept, and answer in a form that the game can
// read. In an input, $key stands for the attacker's key, $me for his user id and $victim for the
// other's. An input is one of:
//   lines      one message a line, handed to the service in this process;
//   "WS\n" lines  the same messages, each in a WebSocket frame, to a real server over loopback;
//   "RAW " bytes  bytes as they stand, to a real server, for its HTTP and WebSocket framing.
// A server answers a connection at a low rate, so that its limit is reached too.
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utf8cpp/utf8.h>

#include <array>
#include <boost/algorithm/string/replace.hpp>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "service/net/address.h"
#include "service/net/wire.h"
#include "service/server/server.h"
#include "service/tree/json.h"
#include "service/tree/tree.h"
#include "service/world/keys.h"
#include "service/world/service.h"
#include "service/world/upkeep.h"

namespace hasol {
namespace {

using Rows = std::map<std::string, std::string>;

const std::string kKey(64, 'a');
const std::string kMe = UserIdOf(kKey);
const std::string kVictim = UserIdOf(std::string(64, 'b'));
const std::string kVictimName = "other player";
const std::string kSecret = NewKey();

void Require(bool holds, std::string_view rule, std::string_view detail) {
  if (holds) return;
  std::cerr << "broken: " << rule << ": " << detail << '\n';
  std::abort();
}

std::chrono::sys_seconds FixedTime() { return {}; }

class MemoryStore final : public Store {
 public:
  /// Keeps its changes apart in `changes`, where an empty value stands for a removed row.
  /// A server's threads each have a store, and share `changes` under `lock`.
  MemoryStore(const Rows& base, Rows& changes, std::mutex& lock)
      : base(base), changes(changes), lock(lock) {}

  std::vector<Row> Load(std::span<const RowRange> ranges) override {
    const std::scoped_lock locked(lock);
    std::vector<Row> rows;
    for (const auto& [from, to] : ranges) {
      RequireStorable(from);
      Rows found(changes.lower_bound(from), changes.lower_bound(to));
      found.insert(base.lower_bound(from), base.lower_bound(to));
      for (const auto& [path, value] : found) {
        if (!value.empty()) rows.push_back({path, value});
      }
    }
    return rows;
  }

  void Begin() override {}
  void Rollback() noexcept override {}

  void Commit(std::span<const Row> written, std::span<const std::string> removed) override {
    const std::scoped_lock locked(lock);
    for (const std::string& path : removed) changes[path] = "";
    for (const auto& [path, value] : written) {
      RequireStorable(path + value);
      changes[path] = value;
    }
  }

 private:
  static void RequireStorable(const std::string& text) {
    Require(utf8::is_valid(text) && text.find('\0') == std::string::npos, "storable", text);
  }

  const Rows& base;
  Rows& changes;
  std::mutex& lock;
};

/// For the service in this process, whose clock stands still, or for a server, whose clock runs.
Rows MakeWorld(std::chrono::sys_seconds now) {
  const Rows nothing;
  Rows world;
  std::mutex lock;
  MemoryStore store(nothing, world, lock);
  FoundWorld(store);
  CountDays(store, KoreanDay(now));
  Tree tree(store, Tree::Mode::Write);
  tree.Set({"users", kVictim, "username", "name"}, DbValue(kVictimName));
  tree.Set({"users", kVictim, "user_info", "14_gold"}, DbValue(kSecret));
  tree.Set({"InappInfo", kVictim, "time"}, DbValue(kSecret));
  tree.Set({"WebCoupons", kSecret}, DbValue(std::int64_t{1}));
  tree.Set({"StageRank", "all_rank", kVictim, "storyScore"}, DbValue(std::int64_t{3}));
  tree.Commit();
  return world;
}

/// Whether a reply shows the secret to one who did not send it.
bool Leaks(std::string_view reply, std::string_view input) {
  return reply.find(kSecret) != std::string_view::npos && input.find(kSecret) == std::string::npos;
}

void RequireReply(std::string_view reply, std::string_view input) {
  Require(DecodeServerMessage(reply).has_value(), "readable reply", reply);
  Require(!Leaks(reply, input), "secret kept", reply);
}

void Handle(Service& service, Session& session, Batch batch, std::string_view input) {
  Job job{session, std::move(batch)};
  service.Execute(std::array{&job});
  session = job.session;

  std::vector<Piece> tables;
  Watcher watcher;
  for (std::size_t i = 0; i < job.answers.size(); ++i) {
    const Request& request = job.batch.requests[i];
    if (job.answers[i].awaitsTable) {
      tables.push_back(MakePiece(
          ToJson(OrderedBy(service.ReadTable(*ParsePath(request.path)), request.value.Text()))));
    } else if (request.kind == Request::Kind::Subscribe && job.answers[i].Ok()) {
      watcher.Watch(*ParsePath(request.path));
    }
  }
  std::vector<std::string> replies(1);
  for (const Piece& piece : EncodeAnswers(job.answers, tables)) replies[0] += *piece;
  std::vector<PathChange> changes;
  watcher.Look(service, changes);
  for (const PathChange& change : changes) replies.push_back(EncodeChange(change));
  for (const std::string& reply : replies) RequireReply(reply, input);
}

bool MayChange(const Path& path, const std::string& value, const std::string& userId) {
  // A server's calendar may pass midnight while it plays.
  if (IsWithin(path, {"_revisions"}) || IsAt(path, {"_service", "day"}) ||
      IsAt(path, {"SysDate", "SysDateVal"})) {
    return true;
  }
  if (IsWithin(path, {"UserStamp"})) return value == "37";
  if (IsWithin(path, {"Chat"})) return value.find(">]" + kVictimName) == std::string::npos;
  if (IsWithin(path, {"users", "*", "username"}) && value == '"' + kVictimName + '"') return false;
  return IsWithin(path, {"PvpUsers", "37"}) || IsWithin(path, {"*", userId}) ||
         IsWithin(path, {"*", "*", userId});
}

/// One end of a loopback connection to a server, which gives up on a silent server soon.
class Connection {
 public:
  explicit Connection(const std::string& url) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(ParseUrl(url)->port)));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The fuzzer's own alarm may cut a dial short, and a busy loopback may refuse one now and
    // then; a server that is not there refuses every try.
    int error = 0;
    for (int attempt = 0; attempt < 5; ++attempt) {
      if (attempt > 0) {
        close(socket);
        socket = ::socket(AF_INET, SOCK_STREAM, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(10 * attempt));
      }
      if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return;
      error = errno;
    }
    Require(false, "a server to connect to", url + ": " + std::strerror(error));
  }
  Connection(const Connection&) = delete;
  ~Connection() { close(socket); }

  void Send(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent <= 0) return;
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
  }
  void EndSending() { shutdown(socket, SHUT_WR); }

  /// At least `count` more bytes in `received`; false once the server has ended or is silent.
  bool Receive(std::size_t count) {
    while (received.size() < count) {
      pollfd ready{socket, POLLIN, 0};
      if (poll(&ready, 1, kPatienceMs) <= 0) return false;
      std::array<char, 16384> buffer{};
      const ssize_t got = recv(socket, buffer.data(), buffer.size(), 0);
      if (got <= 0) return false;
      received.append(buffer.data(), static_cast<std::size_t>(got));
    }
    return true;
  }

  std::string received;

 private:
  static constexpr int kPatienceMs = 100;
  int socket;
};

std::string Frame(std::string_view payload) {
  // Final text frame, masked with a key of zeros, which leaves the payload as it is.
  std::string frame = "\x81";
  if (payload.size() < 126) {
    frame += static_cast<char>(0x80 | payload.size());
  } else if (payload.size() < 65536) {
    frame += '\xFE';
    frame += static_cast<char>(payload.size() >> 8);
    frame += static_cast<char>(payload.size() & 0xFF);
  } else {
    frame += '\xFF';
    for (int shift = 56; shift >= 0; shift -= 8)
      frame += static_cast<char>(payload.size() >> shift);
  }
  return frame.append(4, '\0').append(payload);
}

/// The next message from the server, which neither masks nor splits its frames.
std::optional<std::string> NextMessage(Connection& connection) {
  std::string& bytes = connection.received;
  if (!connection.Receive(2)) return std::nullopt;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  std::size_t header = 2;
  std::uint64_t length = byte(1) & 0x7F;
  if (length >= 126) {
    const std::size_t digits = length == 126 ? 2 : 8;
    if (!connection.Receive(2 + digits)) return std::nullopt;
    length = 0;
    for (std::size_t i = 0; i < digits; ++i) length = length << 8 | byte(2 + i);
    header += digits;
  }
  Require((byte(1) & 0x80) == 0 && (byte(0) & 0x80) != 0, "a whole unmasked frame", bytes);
  if (length > (64 << 20) || !connection.Receive(header + length)) return std::nullopt;
  const unsigned opcode = byte(0) & 0x0F;
  std::string message = bytes.substr(header, length);
  bytes.erase(0, header + length);
  // A ping or a close says nothing of the world.
  return opcode == 1 ? std::optional(message) : NextMessage(connection);
}

constexpr std::string_view kUpgrade =
    "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
    "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";

void PlayThroughFrames(const std::string& url, std::string_view lines, std::string_view input) {
  Connection connection(url);
  connection.Send(kUpgrade);
  std::size_t end = std::string::npos;
  while ((end = connection.received.find("\r\n\r\n")) == std::string::npos) {
    if (!connection.Receive(connection.received.size() + 1)) return;
  }
  Require(connection.received.starts_with("HTTP/1.1 101"), "an upgrade", connection.received);
  connection.received.erase(0, end + 4);

  std::istringstream messages{std::string(lines)};
  for (std::string line; std::getline(messages, line);) {
    connection.Send(Frame(line));
    // Changes of a subscription may come before the answer.
    for (std::optional<std::string> reply; (reply = NextMessage(connection));) {
      RequireReply(*reply, input);
      if (std::holds_alternative<std::vector<Answer>>(*DecodeServerMessage(*reply))) break;
    }
  }
}

void PlayRawBytes(const std::string& url, std::string_view bytes, std::string_view input) {
  Connection connection(url);
  connection.Send(bytes);
  connection.EndSending();
  while (connection.Receive(connection.received.size() + 1)) continue;
  Require(!Leaks(connection.received, input), "secret kept", connection.received);
}

/// Whoever signed in: the service keeps notes on him.
std::string SignedInUser(const Rows& changes) {
  for (const auto& [row, value] : changes) {
    const std::optional<Path> path = ParsePath(row.substr(1, row.size() - 2));
    if (path && IsWithin(*path, {"_accounts", "*"})) return (*path)[1];
  }
  return "";
}

void Play(std::string input) {
  boost::replace_all(input, "$key", kKey);
  boost::replace_all(input, "$me", kMe);
  boost::replace_all(input, "$victim", kVictim);

  Rows changes;
  std::mutex lock;
  if (input.starts_with("WS\n") || input.starts_with("RAW ")) {
    static const Rows kRunningWorld = MakeWorld(SystemTime());
    ServerOptions options;
    options.listen.address = "127.0.0.1:0";
    options.rate = 20;
    {
      const Server server(
          [&] { return std::make_unique<MemoryStore>(kRunningWorld, changes, lock); }, options);
      if (input.starts_with("WS\n")) {
        PlayThroughFrames(server.Url(), std::string_view(input).substr(3), input);
      } else {
        PlayRawBytes(server.Url(), std::string_view(input).substr(4), input);
      }
    }
  } else {
    static const Rows kWorld = MakeWorld(FixedTime());
    Service service(std::make_unique<MemoryStore>(kWorld, changes, lock), FixedTime);
    Session session;
    std::istringstream lines(input);
    for (std::string line; std::getline(lines, line);) {
      if (std::optional<Batch> batch = DecodeBatch(line)) {
        Handle(service, session, std::move(*batch), input);
      }
    }
  }
  const std::string userId = SignedInUser(changes);
  for (const auto& [row, value] : changes) {
    // A row's path has two slashes more than the longest path that can be parsed.
    const Path path = ParsePath(row.substr(1, row.size() - 2)).value();
    Require(MayChange(path, value, userId), "only his own", row + " = " + value);
  }
}

}  // namespace
}  // namespace hasol

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  hasol::Play(std::string(data, size));
  return 0;
}
