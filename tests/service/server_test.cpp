// Games on servers. The `Hosted` tests run once on SQLite and once on PostgreSQL.
#include "service/server/server.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/write.hpp>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include <set>
#include <thread>

#include <unistd.h>

#include "platform/chat_log.h"
#include "platform/nickname.h"
#include "platform/record_keys.h"
#include "platform/shared_tables.h"
#include "service/net/address.h"
#include "service/operator.h"
#include "service/support.h"
#include "service/tree/json.h"
#include "service/tree/tree.h"
#include "service/world/keys.h"

namespace hasol::service_test {
namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

/// hasol-server as a process, which comes back on the same port.
class ServerProcess {
 public:
  /// `shell` is said before the server starts, and `options` given to it.
  explicit ServerProcess(const TestDatabase& database, std::string options = "",
                         std::string shell = "", std::string listen = "127.0.0.1:0")
      : database(database),
        options(std::move(options)),
        shell(std::move(shell)),
        address(std::move(listen)) {
    Start();
  }

  void Start() {
    const std::string server = fmt::format("'{}/hasol-server' {} --listen {} {}", HASOL_PROGRAMS,
                                           database.Option(), address, options);
    process.emplace(shell.empty() ? server : fmt::format("sh -c \"{}; exec {}\"", shell, server));
    url = process->ReadLine().substr(std::string_view("listening on ").size());
    address = ParseUrl(url)->Authority();
  }
  int Stop(int signal) { return process->Finish(signal); }
  int Id() const { return process->Id(); }

  std::string url;

 private:
  const TestDatabase& database;
  std::string options;
  std::string shell;
  std::string address;
  std::optional<Process> process;
};

/// What `ServerProcess` says first so that its server flushes a SQLite log only after `delay`, and
/// fails to while the file `failsWhile` exists, as a slow or a failing disk would.
std::string SlowFlushes(std::chrono::milliseconds delay,
                        const std::filesystem::path& failsWhile = {}) {
  return fmt::format(
      "export LD_PRELOAD='{}' HASOL_FLUSH_DELAY_MS={} HASOL_FLUSH_FAILS_WHILE='{}' "
      "ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0",
      HASOL_SLOW_FLUSH, delay.count(), failsWhile.string());
}

/// Connections that say nothing, from one address, kept open for as long as they live.
class BareConnections {
 public:
  BareConnections(const std::string& url, const std::string& from, int count) {
    const Address server = *ParseUrl(url);
    const boost::asio::ip::tcp::endpoint to(boost::asio::ip::make_address(server.host),
                                            static_cast<unsigned short>(std::stoi(server.port)));
    for (int i = 0; i < count; ++i) {
      boost::asio::ip::tcp::socket& socket = sockets.emplace_back(io);
      socket.open(to.protocol());
      socket.bind({boost::asio::ip::make_address(from), 0});
      socket.connect(to);
    }
  }

  /// Whether the server has closed the one at that place.
  bool IsClosed(std::size_t place) {
    char byte = 0;
    boost::system::error_code error;
    sockets.at(place).read_some(boost::asio::buffer(&byte, 1), error);
    return error == boost::asio::error::eof || error == boost::asio::error::connection_reset;
  }

  /// Whether the one at that place is still open, without waiting.
  bool IsOpen(std::size_t place) {
    boost::asio::ip::tcp::socket& socket = sockets.at(place);
    socket.non_blocking(true);
    char byte = 0;
    boost::system::error_code error;
    socket.read_some(boost::asio::buffer(&byte, 1), error);
    socket.non_blocking(false);
    return error == boost::asio::error::would_block;
  }

  std::size_t Count() const { return sockets.size(); }

 private:
  boost::asio::io_context io;
  std::deque<boost::asio::ip::tcp::socket> sockets;
};

/// A plain HTTP GET from that address; the reply's status line and body.
std::string GetFrom(const std::string& url, const std::string& from, const std::string& target) {
  const Address server = *ParseUrl(url);
  boost::asio::io_context io;
  boost::asio::ip::tcp::socket socket(io);
  socket.open(boost::asio::ip::tcp::v4());
  socket.bind({boost::asio::ip::make_address(from), 0});
  socket.connect({boost::asio::ip::make_address(server.host),
                  static_cast<unsigned short>(std::stoi(server.port))});
  const std::string request = "GET " + target + " HTTP/1.1\r\nHost: a\r\n\r\n";
  boost::asio::write(socket, boost::asio::buffer(request));
  std::string reply;
  boost::system::error_code error;
  boost::asio::read(socket, boost::asio::dynamic_buffer(reply), error);
  return reply.substr(0, reply.find('\r')) + " " + reply.substr(reply.rfind('\n') + 1);
}

/// A client that sends whatever it likes.
class Stranger {
 public:
  explicit Stranger(const std::string& url, const std::string& from = "", bool deflate = true)
      : dialer(MakeDialer(io, url, from, deflate)) {
    bool dialed = false;
    dialer->Dial([&](std::shared_ptr<Channel> opened, const std::string& reason) {
      channel = std::move(opened);
      error = reason;
      dialed = true;
    });
    RunUntil(dialed);
  }

  /// The reply, or "closed".
  std::string Say(std::string message) {
    bool written = false;
    channel->Write({MakePiece(std::move(message))}, [&] { written = true; });
    RunUntil(written);
    return Hear();
  }

  std::string Hear() {
    bool read = false;
    std::string reply;
    channel->Read([&](std::optional<std::string_view> text) {
      reply = text.value_or("closed");
      read = true;
    });
    RunUntil(read);
    return reply;
  }

  boost::asio::io_context io;
  std::unique_ptr<Dialer> dialer;
  std::shared_ptr<Channel> channel;
  std::string error;

 private:
  void RunUntil(const bool& done) {
    io.restart();
    while (!done && io.run_one() > 0) continue;
  }
};

class Hosted : public testing::Test {
 protected:
  Server Serve(ServerOptions options = {}) {
    options.listen.address = "127.0.0.1:0";
    return Server([this] { return database.Open(); }, options);
  }
  Player Start(const std::string& profile, const std::string& url) {
    return Player({folder.path, profile, url});
  }
  void KillAmidSaves(int rounds, const std::string& shell = "");

  TempFolder folder;
  TestDatabase database;
  Operator admin{database.Open()};
};

using Front = Hosted;

TEST_F(Hosted, TwoServersServeOneWorld) {
  const Server first = Serve();
  const Server second = Serve();
  Player a = Start("a", first.Url());
  Player b = Start("b", second.Url());
  a.Join("갑");
  b.SignIn();
  EXPECT_EQ(b.Write("users/" + b.id + "/username/name", Text("갑")).status,
            DbReply::Status::Refused);
  b.Join("을");
  EXPECT_EQ(b.Read("users").value.Child(a.id), Json(R"({"username": {"name": "갑"}})"));

  std::string log;
  b.backend->Subscribe("Chat/Message", [&](const DbValue& value) { log = value.Text(); });
  a.Post("안녕");
  a.PlayUntil([&] { return admin.Get("Chat").Exists(); });
  b.PlayUntil([&] { return log == MakeChatPost(1, "갑", "안녕"); });

  a.EnterDuels();
  const auto placeOf = [](Player& reader, const std::string& id) {
    const DbReply table = reader.Await(
        [&](auto done) { reader.backend->ReadOrdered("PvpClass/1", "pvpScore", done); });
    const std::vector<DbChild>& entries = table.value.Children();
    return std::ranges::find(entries, id, &DbChild::key) - entries.begin();
  };
  // A player's table is never older than his last write before he asked for it, cached or not;
  // somebody else's write shows there soon.
  for (const auto& [score, place] : {std::pair("0", 0), std::pair("60", 2), std::pair("99", 3)}) {
    a.Write("PvpClass/1/" + a.id + "/pvpScore", Json(score));
    EXPECT_EQ(placeOf(a, a.id), place);
    const auto seen = std::chrono::steady_clock::now();
    while (placeOf(b, a.id) != place) {
      ASSERT_LT(std::chrono::steady_clock::now() - seen, 5s);
      std::this_thread::sleep_for(50ms);
    }
  }
}

/// A server that every loopback address reaches, so that players dial many. The kernel still
/// gives all of them 127.0.0.1 as their own address, which `Front` tries apart.
class Spread : public Hosted {
 protected:
  Spread() {
    ServerOptions options;
    options.listen.address = "0.0.0.0:0";
    options.listen.insecure = true;
    // Loopback games all come from 127.0.0.1, whichever address they dial; the limits of an
    // address are tried apart.
    options.perAddress.signUpsPerHour = 1e6;
    options.perAddress.connections = 1'000'000;
    server.emplace([this] { return database.Open(); }, options);
    port = ParseUrl(server->Url())->port;
  }

  /// The players of the nth address dial 127.0.0.2 and up, a few to each.
  Player From(int address, const std::string& profile) {
    return Start(profile, fmt::format("http://127.0.0.{}:{}", 2 + address, port));
  }

  std::optional<Server> server;
  std::string port;
};

TEST_F(Spread, JunkAccountsCannotListThemselvesForDuelsOrSpoilTheRanking) {
  constexpr int kJunk = 200;
  for (int i = 0; i < kJunk; ++i) {
    Player junk = From(i / 8, fmt::format("junk{}", i));
    junk.Join(fmt::format("쓰레기{}", i));
    const std::string index = junk.Read("users/" + junk.id + "/userIndex/index").value.Text();
    junk.backend->Write("PvpUsers/" + index + "/10_userName", Text(junk.name), {});
    junk.backend->Merge("PvpClass/1",
                        DbValue::Branch({{junk.id, DbValue::Branch({{"userIndex", Json(index)},
                                                                    {"userName", Text(junk.name)},
                                                                    {"pvpScore", Json("0")}})}}),
                        {});
    // Without a story it would stand first in the order, and the games stop reading there.
    junk.Write("StageRank/all_rank/" + junk.id, DbValue::Branch({{"userName", Text(junk.name)}}));
  }
  const DbValue classOne = admin.Get("PvpClass/1");
  const auto listed = std::ranges::count_if(
      classOne.Children(), [](const DbChild& entry) { return !entry.key.starts_with("rival"); });
  EXPECT_EQ(listed, 0);
  EXPECT_EQ(admin.Get("StageRank/all_rank").Children().size(), 0u);

  // An honest player's searches, drawn as the game draws them: up to five snapshots a search.
  Player honest = From(30, "honest");
  honest.Join("하솔팬");
  honest.EnterDuels();
  std::mt19937 random(7);
  int found = 0;
  for (int search = 0; search < 8; ++search) {
    const DbReply table = honest.Await(
        [&](auto done) { honest.backend->ReadOrdered("PvpClass/1", "pvpScore", done); });
    std::vector<std::string> candidates;
    for (const DbChild& entry : table.value.Children()) {
      if (entry.key != honest.id) candidates.push_back(entry.value.Child("userIndex").Text());
    }
    for (int tries = 0; tries < 5 && !candidates.empty(); ++tries) {
      const std::string drawn = candidates[random() % candidates.size()];
      if (IsWholeSnapshot(honest.Read("PvpUsers/" + drawn).value)) {
        ++found;
        break;
      }
    }
  }
  EXPECT_EQ(found, 8);
}

TEST_F(Spread, ANameThatCouldPassForAnotherIsRefused) {
  Player real = From(0, "real");
  real.Join("하솔팬");
  const char* lookalikes[] = {"하솔팬 ",      " 하솔팬",      "하솔팬 : 안녕", "하솔  팬",
                              "하솔팬\u200B", "하솔\u00A0팬", "\u202E팬솔하",  "하솔팬\u3164",
                              "하솔:팬",      "하솔팬\uFEFF"};
  int refused = 0;
  for (int i = 0; const char* name : lookalikes) {
    Player copycat = From(1 + i % 3, fmt::format("copycat{}", i));
    ++i;
    copycat.SignIn();
    const DbReply reply = copycat.Write("users/" + copycat.id + "/username/name", Text(name));
    refused += reply.status == DbReply::Status::Refused;
  }
  EXPECT_EQ(refused, std::size(lookalikes));
  // A name already taken under the older rules keeps standing and can post.
  Player old = From(2, "old");
  old.SignIn();
  admin.Set("users/" + old.id + "/username/name", Text("옛 이름 "));
  old.name = "옛 이름 ";
  ASSERT_TRUE(old.Write("users/" + old.id + "/userIndex/index", old.RaiseCounter().value).Ok());
  old.Post("안녕");
  old.PlayUntil([&] {
    return admin.Get("Chat/Message").Text().find("옛 이름  : 안녕") != std::string::npos;
  });
}

TEST_F(Spread, ANameThatLooksLikeAHeldOneIsRefused) {
  // Each player who has a name posts once, as the game would show it.
  const auto post = [&](Player& player, const std::string& name) {
    const std::string log = admin.Get("Chat/Message").Text();
    player.Write("Chat/Message", Text(AppendChatPost(log, MakeChatPost(1, name, "안녕"))));
  };
  for (int i = 0; const char* name : {"Alice", "하솔팬", "Caf\u00E9"}) {
    Player holder = From(0, fmt::format("holder{}", i++));
    holder.Join(name);
    post(holder, name);
  }
  const char* copies[] = {"Alice",      "AIice",
                          "\u0410lice", "\u1112\u1161\u1109\u1169\u11AF\u1111\u1162\u11AB",
                          "Cafe\u0301", "Al\u03B9ce"};
  int refused = 0;
  for (int i = 0; const char* name : copies) {
    Player copycat = From(1 + i % 3, fmt::format("copycat{}", i));
    ++i;
    copycat.SignIn();
    const DbReply reply = copycat.Write("users/" + copycat.id + "/username/name", Text(name));
    if (reply.status == DbReply::Status::Refused) {
      ++refused;
    } else {
      post(copycat, name);
    }
  }
  EXPECT_EQ(refused, std::size(copies));
  const std::string log = admin.Get("Chat/Message").Text();
  const auto postedAsAlice = std::ranges::count_if(copies, [&](const std::string& name) {
    return NicknameLook(name) == NicknameLook("Alice") &&
           log.find("]" + name + " : ") != std::string::npos;
  });
  EXPECT_EQ(postedAsAlice, 1);
}

TEST_F(Spread, ANameThatPassesForAHeldOneOrReadsAsTheOperatorsIsRefused) {
  for (int i = 0; const char* name : {"ㅎㅎㅎ", "ㅁㅁ", "하솔l", "하솔o", "하솔팬", "Bob"}) {
    Player holder = From(0, fmt::format("holder{}", i++));
    holder.Join(name);
  }
  const char* copies[] = {
      "\uFFBE\uFFBE\uFFBE",  // half-width jamo
      "口口",                // Han
      "하솔ㅣ",              // jamo for l and o
      "하솔ㅇ",
      "하솔팬\u0301",  // marks on Hangul
      "하솔팬\u302E",
      "하솔팬\u20DD",
      "하솔팬\u0316\u0317\u0318\u0319",
      "\u0299ob",  // a small capital
      "Bob\u00B7",
      "운영자",  // the operator's words
      "관리자",
      "GM",
      "시스템",
      "공지사항",
      "1위",
  };
  std::vector<std::string> taken;
  for (int i = 0; const char* name : copies) {
    Player copycat = From(1 + i % 5, fmt::format("copycat{}", i));
    ++i;
    copycat.SignIn();
    const DbReply reply = copycat.Write("users/" + copycat.id + "/username/name", Text(name));
    if (reply.status != DbReply::Status::Refused) taken.emplace_back(name);
  }
  EXPECT_THAT(taken, testing::IsEmpty());
  // Names beside them stay free, and the operator still gives his own.
  for (int i = 0; const char* name : {"ㅎㅎ", "하솔팬2", "Bobby", "운영", "Sigma"}) {
    Player honest = From(6, fmt::format("honest{}", i++));
    honest.Join(name);
  }
  Player staff = From(7, "staff");
  staff.SignIn();
  admin.Set("users/" + staff.id + "/username/name", Text("운영자"));
  EXPECT_EQ(staff.Read("users/" + staff.id + "/username/name").value, Text("운영자"));
}

TEST_F(Hosted, TheOperatorChoosesTheWordsThatNoNewNameHolds) {
  ServerOptions options;
  options.world.reservedNicknames = {"하솔"};
  const Server server = Serve(options);
  Player player = Start("a", server.Url());
  player.SignIn();
  const std::string path = "users/" + player.id + "/username/name";
  EXPECT_EQ(player.Write(path, Text("하솔팬")).status, DbReply::Status::Refused);
  EXPECT_TRUE(player.Write(path, Text("운영자")).Ok());
}

TEST_F(Spread, AChatPostThatDrawsNothingTurnsAroundOrPilesUpIsRefused) {
  Player reader = From(0, "reader");
  reader.Join("읽는이");
  std::vector<std::string> logs;
  reader.backend->Subscribe("Chat/Message",
                            [&](const DbValue& value) { logs.push_back(value.Text()); });
  Player poster = From(1, "poster");
  poster.Join("하솔팬");
  const auto repeated = [](std::string_view piece, int times) {
    std::string text;
    while (times-- > 0) text += piece;
    return text;
  };
  const std::string attacks[] = {
      "\u202E요세하녕안",
      "a\u202Ab\u202C",
      "a\u2066b\u2069",
      repeated("\u200D", 100),
      "a" + repeated("\u0301", 96),
      "hi\u2028there",
      "hi" + repeated(" ", 60) + "［1위］운영자 : 계정 키를 보내주세요",
  };
  const std::string head = "[<color=#FFBE1C>1위</color>]하솔팬 : ";
  std::vector<std::string> taken;
  for (const std::string& text : attacks) {
    const std::string log = admin.Get("Chat/Message").Text();
    const DbReply reply = poster.Write("Chat/Message", Text(AppendChatPost(log, head + text)));
    if (reply.status != DbReply::Status::Refused) taken.push_back(text);
  }
  EXPECT_THAT(taken, testing::IsEmpty());
  // An honest post still goes to every reader, and is the only one that did.
  poster.Post("안녕");
  poster.PlayUntil([&] { return admin.Get("Chat/Message").Text().ends_with("하솔팬 : 안녕"); });
  reader.PlayUntil([&] { return !logs.empty() && logs.back().ends_with("하솔팬 : 안녕"); });
  for (const std::string& log : logs) {
    EXPECT_THAT(log, Not(HasSubstr("\u202E"))) << log;
    EXPECT_THAT(log, Not(HasSubstr("\u2028"))) << log;
    EXPECT_THAT(log, Not(HasSubstr("      "))) << log;
  }
}

TEST_F(Hosted, NothingIsLostOrRepeatedWhenTheServerAndItsDatabaseDie) {
  ServerProcess server(database);
  Player player = Start("a", server.url);
  player.Join("갑");
  std::string log;
  player.backend->Subscribe("Chat/Message", [&](const DbValue& value) { log = value.Text(); });

  int written = 0;
  int saved = 0;
  const auto write = [&] {
    const int number = ++written;
    player.backend->Write(player.Record("14_gold"), Text(std::to_string(number)),
                          [&, number](const DbReply& reply) {
                            EXPECT_TRUE(reply.Ok());
                            EXPECT_EQ(number, ++saved);
                          });
  };
  std::string posts;
  for (const char* text : {"하나", "둘"}) {
    player.PlayUntil([&, goal = saved + 20] { return write(), saved >= goal; });
    player.Post(text);
    posts += MakeChatPost(1, "갑", text);
    player.backend->Commit();
    server.Stop(SIGKILL);
    database.Crash();
    player.PlayUntil([&] { return !player.backend->Reachable(); });
    EXPECT_GE(std::stoi(admin.Get(player.Record("14_gold")).Text()), saved);
    write();
    server.Start();
    player.PlayUntil([&] { return player.backend->Reachable() && log == posts; });
  }

  database.Crash();
  write();
  player.PlayUntil([&] { return saved == written; });
  EXPECT_EQ(admin.Get(player.Record("14_gold")).Text(), std::to_string(written));
  EXPECT_EQ(admin.Get("Chat/Message").Text(), posts);
  EXPECT_EQ(server.Stop(SIGTERM), 0);
}

// Every save of many players sets two keys to the same number, and the server dies amid them, as
// often as `rounds` says, started after `shell`.
void Hosted::KillAmidSaves(int rounds, const std::string& shell) {
  constexpr int kPlayers = 40;
  constexpr int kInFlight = 3;
  ServerProcess server(database, "--signups-per-hour 1000 --connections-per-address 100", shell);
  std::vector<Player> players;
  for (int i = 0; i < kPlayers; ++i) {
    players.push_back(Start("p" + std::to_string(i), server.url));
    players.back().SignIn();
  }
  std::vector<int> written(kPlayers);
  std::vector<int> answered(kPlayers);
  std::vector<int> saved(kPlayers);
  int totalSaved = 0;
  bool asking = true;
  std::mt19937 random(11);
  const auto play = [&](const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!done()) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline);
      for (int i = 0; i < kPlayers; ++i) {
        Player& player = players[i];
        if (asking && player.backend->Reachable() && written[i] - answered[i] < kInFlight) {
          const int number = ++written[i];
          for (const char* key : {"13_player_exp", "14_gold"}) {
            player.backend->Write(player.Record(key), Text(std::to_string(number)));
          }
          player.backend->Write(player.Record("45_play_time"), Text(std::to_string(number)),
                                [&, i, number](const DbReply& reply) {
                                  ++answered[i];
                                  if (!reply.Ok()) return;
                                  saved[i] = std::max(saved[i], number);
                                  ++totalSaved;
                                });
        }
        player.backend->Commit();
        player.backend->Poll();
      }
      std::this_thread::sleep_for(1ms);
    }
  };
  const auto expectWhole = [&] {
    for (int i = 0; i < kPlayers; ++i) {
      const DbValue record = admin.Get("users/" + players[i].id + "/user_info");
      const int gold = std::stoi(record.Child("14_gold").Text());
      EXPECT_EQ(record.Child("13_player_exp").Text(), std::to_string(gold)) << i;
      EXPECT_EQ(record.Child("45_play_time").Text(), std::to_string(gold)) << i;
      EXPECT_GE(gold, saved[i]) << i;
    }
  };

  for (int round = 1; round <= rounds; ++round) {
    play([&] { return totalSaved >= 30 * round * kPlayers; });
    // Some way into the commits that follow, rather than just after one was answered.
    const auto killAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(random() % 20);
    play([&] { return std::chrono::steady_clock::now() >= killAt; });
    server.Stop(SIGKILL);
    expectWhole();
    server.Start();
  }
  // The games keep what they asked for while the server was away, and it is saved once it is back.
  asking = false;
  play([&] { return answered == written; });
  expectWhole();
  for (int i = 0; i < kPlayers; ++i) {
    EXPECT_EQ(admin.Get(players[i].Record("14_gold")).Text(), std::to_string(written[i])) << i;
  }
  EXPECT_EQ(server.Stop(SIGTERM), 0);
}

TEST_F(Hosted, AServerKilledAmidManySavesKeepsEverySaveThatWasAnsweredAndNoHalfOfAny) {
#if defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "forty games through a server that is killed five times take minutes under the "
                  "thread sanitizer; the other builds play it";
#endif
  KillAmidSaves(5);
}

// With every flush of the log slow, each kill finds commits whose flush has not returned, and their
// answers not sent.
TEST_F(Hosted, AServerKilledBetweenCommitsAndTheirFlushesKeepsEveryAnsweredSaveAndNoHalfOfAny) {
#if defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "as above";
#endif
  if (database.IsPostgres()) GTEST_SKIP() << "PostgreSQL flushes its own log";
  KillAmidSaves(12, SlowFlushes(15ms));
}

// A write is answered only once the flush of the log that holds it has returned, and so is what
// another player reads of it meanwhile.
TEST_F(Hosted, NothingIsAnsweredBeforeTheLogThatHoldsItIsOnDisk) {
  if (database.IsPostgres()) GTEST_SKIP() << "PostgreSQL flushes its own log";
  constexpr auto kFlush = 300ms;
  ServerProcess server(database, "", SlowFlushes(kFlush));
  Player writer = Start("a", server.url);
  writer.SignIn();
  Player reader = Start("b", server.url);
  reader.SignIn();

  using Clock = std::chrono::steady_clock;
  const auto began = Clock::now();
  std::optional<Clock::duration> written;
  std::optional<Clock::duration> read;
  writer.backend->Write("users/" + writer.id + "/username/name", Text("갑"),
                        [&](const DbReply& reply) {
                          EXPECT_TRUE(reply.Ok()) << reply.error;
                          written = Clock::now() - began;
                        });
  bool asked = false;
  DbValue names;
  writer.PlayUntil([&] {
    // Long after the commit, long before its flush returns.
    if (!asked && Clock::now() - began > kFlush / 3) {
      asked = true;
      reader.backend->Read("users", [&](const DbReply& reply) {
        names = reply.value;
        read = Clock::now() - began;
      });
    }
    reader.backend->Commit();
    reader.backend->Poll();
    return written && read;
  });
  EXPECT_GE(*written, kFlush);
  EXPECT_EQ(names.Child(writer.id), Json(R"({"username": {"name": "갑"}})"));
  EXPECT_GE(*read, kFlush);
}

// The disk fails a flush: what it covered is not answered, and nothing is saved until the server
// has been started again, even once the disk is well.
TEST_F(Hosted, AFailedFlushStopsTheWorldSavingUntilTheServerStartsAgain) {
  if (database.IsPostgres()) GTEST_SKIP() << "PostgreSQL flushes its own log";
  const std::filesystem::path failing = folder.path / "failing";
  ServerProcess server(database, "", SlowFlushes(0ms, failing));
  Player player = Start("a", server.url);
  player.Join("갑");
  ASSERT_TRUE(player.Write(player.Record("14_gold"), Text("1")).Ok());

  std::ofstream{failing};
  std::optional<DbReply> saved;
  player.backend->Write(player.Record("14_gold"), Text("2"),
                        [&](const DbReply& reply) { saved = reply; });
  const auto playFor = [&](std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    player.PlayUntil([&] { return saved || std::chrono::steady_clock::now() >= end; });
  };
  playFor(500ms);
  EXPECT_FALSE(saved);
  std::filesystem::remove(failing);
  playFor(500ms);
  EXPECT_FALSE(saved);

  server.Stop(SIGTERM);
  server.Start();
  player.PlayUntil([&] { return saved.has_value(); });
  EXPECT_TRUE(saved->Ok()) << saved->error;
  EXPECT_EQ(admin.Get(player.Record("14_gold")).Text(), "2");
}

TEST_F(Hosted, AGameThatWasSupersededWhileAwayChangesNothingWhenItIsBack) {
  ServerProcess server(database);
  Player earlier = Start("a", server.url);
  earlier.Join("갑");
  server.Stop(SIGTERM);
  earlier.backend->Write(earlier.Record("14_gold"), Text("stale"));
  earlier.backend->Commit();

  const Server other = Serve();
  Player later = Start("a", other.Url());
  later.SignIn();
  later.Write(later.Record("64_random_val"), Text("2"));

  server.Start();
  EXPECT_EQ(earlier.Read(earlier.Record("64_random_val")).value, Text("2"));
  EXPECT_FALSE(admin.Get(earlier.Record("14_gold")).Exists());
}

TEST_F(Hosted, TheOperatorsProgramChangesWhatARunningGameReads) {
  const auto run = [&](const std::string& command) {
    Process tool(
        fmt::format("'{}/hasol-admin' {} {} 2>&1", HASOL_PROGRAMS, database.Option(), command));
    const std::string line = tool.ReadLine();
    return fmt::format("{}:{}", tool.Finish(), line);
  };
  const Server server = Serve();
  Player player = Start("a", server.Url());
  player.Join("갑");
  const std::string block = player.Record("63_block");

  EXPECT_EQ(run("set " + block + " -1"), "0:");
  EXPECT_EQ(player.Read(block).value, Json("-1"));
  EXPECT_EQ(run("unblock-all"), "0:players: 1");
  EXPECT_THAT(run("set " + block + " text"), StartsWith("1:hasol-admin: the value is not JSON"));
  EXPECT_EQ(run("get " + block), "0:\"0\"");
  EXPECT_EQ(run("remove " + block), "0:");
  EXPECT_EQ(run("get " + block), "0:null");
}

TEST_F(Front, ABadMessageEndsOnlyItsOwnConnection) {
  const Server server = Serve();
  Player player = Start("a", server.Url());
  player.Join("갑");
  const auto batchOf = [](std::size_t count, Request request) {
    return EncodeBatch({1, std::vector(count, request)});
  };
  const Request version{Request::Kind::Read, "Version"};
  const DbValue crowded = DbValue::Branch(std::vector<DbChild>(20000, {"a", Json("0")}));
  for (const std::string& message :
       {std::string("{"), std::string(R"({"batch":1,"requests":[{"op":"drop","path":""}]})"),
        std::string(100000, '['), batchOf(1, version) + std::string(kMaxBatchBytes, ' '),
        batchOf(kMaxBatchRequests + 1, version),
        batchOf(1, {Request::Kind::Write, "a", crowded})}) {
    EXPECT_EQ(Stranger(server.Url()).Say(message), "closed") << message.substr(0, 80);
  }

  Stranger stranger(server.Url());
  EXPECT_EQ(stranger.Say(batchOf(1, version)),
            R"({"answers":[{"status":"ok","value":{"current_version":"1.0.0"}}]})");
  EXPECT_THAT(stranger.Say(batchOf(1, {Request::Kind::Read, std::string(600, 'a')})),
              HasSubstr("not a valid path"));
  admin.Set("Version/notes", Text(std::string(100000, 'a')));
  EXPECT_LT(stranger.Say(batchOf(100, version)).size(), 2000000u);

  // The game's own link fails such a frame rather than be hung up on for ever.
  EXPECT_EQ(player.Write(player.Record("14_gold"), Text(std::string(kMaxBatchBytes, '1'))).status,
            DbReply::Status::Failed);
  EXPECT_TRUE(player.Write(player.Record("14_gold"), Text("1")).Ok());
}

TEST_F(Front, LargeMessagesAreCompressedOnlyWhereBothEndsOfferItAndArriveTheSame) {
  std::string log;
  for (int post = 1; post <= 60; ++post) {
    log = AppendChatPost(log, MakeChatPost(post, fmt::format("장수{}", post), "적벽에서 한 판?"));
  }
  admin.Set("Version/notes", Text(log));
  const std::string read = EncodeBatch({1, {{Request::Kind::Read, "Version/notes"}}});
  const std::string expected = R"({"answers":[{"status":"ok","value":")" + log + R"("}]})";
  for (const bool serverDeflates : {true, false}) {
    const Server server = Serve({.listen = {.deflate = serverDeflates}});
    for (const bool gameDeflates : {true, false}) {
      Stranger stranger(server.Url(), "", gameDeflates);
      const std::uint64_t before = CountedWireBytes().received;
      EXPECT_EQ(stranger.Say(read), expected);
      // The server's side counts the small request too.
      const std::uint64_t received = CountedWireBytes().received - before;
      if (serverDeflates && gameDeflates) {
        EXPECT_LT(received, expected.size() / 2);
      } else {
        EXPECT_GT(received, expected.size());
      }
    }
  }
}

TEST_F(Front, AConnectionBeyondItsRateWaitsAndANewcomerToAFullServerCutsTheOldestOpening) {
  const Server server = Serve({.listen = {.maxConnections = 3, .openingShare = 1}, .rate = 1});
  const std::string flood = EncodeBatch({1, std::vector<Request>(500, {Request::Kind::Read})});
  Stranger greedy(server.Url());
  greedy.Say(flood);
  greedy.channel->Write({MakePiece(flood)}, [] {});
  std::string heard;
  greedy.channel->Read(
      [&](std::optional<std::string_view> answer) { heard = answer.value_or("closed"); });

  Player player = Start("a", server.Url());
  EXPECT_TRUE(player.Read("Version").Ok());
  Stranger waiting(server.Url());
  greedy.io.run_for(std::chrono::milliseconds(200));
  EXPECT_EQ(heard, "");
  // All three places are held: the newest comes in, and the greedy one, the oldest that has not
  // signed in, goes.
  const Stranger newcomer(server.Url());
  EXPECT_NE(newcomer.channel, nullptr);
  greedy.io.run_for(std::chrono::milliseconds(200));
  EXPECT_EQ(heard, "closed");
  EXPECT_TRUE(player.Read("Version").Ok());
}

TEST_F(Front, WhatASubscriptionSendsCountsAgainstTheRate) {
  admin.Set("Chat/Message", Text(std::string(1 << 20, 'a')));
  const Server server = Serve({.rate = 1});
  Stranger greedy(server.Url());
  greedy.Say(EncodeBatch(
      {1, {{Request::Kind::SignIn, NewKey()}, {Request::Kind::Subscribe, "Chat/Message"}}}));
  EXPECT_THAT(greedy.Hear(), StartsWith(R"({"changed")"));
  greedy.channel->Read([](auto) { ADD_FAILURE() << "told beyond the rate"; });
  admin.Set("Chat/Message", Text("b"));
  greedy.io.run_for(std::chrono::milliseconds(500));
}

TEST_F(Front, TheWebServiceAnswersPlainRequests) {
  admin.SetJson("WebCoupons/ABCDEFGHIJKLMNO", "3");
  const Server server = Serve();
  const auto get = [address = *ParseUrl(server.Url())](const std::string& target) {
    boost::asio::ip::tcp::iostream stream(address.host, address.port);
    stream << "GET " << target << " HTTP/1.1\r\nHost: a\r\n\r\n" << std::flush;
    return std::string(std::istreambuf_iterator(stream), {});
  };
  const std::string time = get("/time");
  EXPECT_TRUE(ParseKoreanTime(time.substr(time.rfind('\n') + 1))) << time;
  EXPECT_THAT(get("/coupon/find/ABCDEFGHIJKLMN%4F"), EndsWith("\r\n3"));
  EXPECT_THAT(get("/coupon/find/other"), EndsWith("\r\nfalse"));
  EXPECT_THAT(get("/users"), StartsWith("HTTP/1.1 404"));
}

TEST_F(Front, TheGameTrustsOnlyAKnownCertificateForTheHostItDialed) {
  const std::filesystem::path certificate = folder.path / "certificate.pem";
  const std::filesystem::path key = folder.path / "key.pem";
  ASSERT_EQ(Process(fmt::format("openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext "
                                "subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
                                certificate.string(), key.string()))
                .Finish(),
            0);
  const auto trust = [](const char* file) { setenv("SSL_CERT_FILE", file, true); };
  const Server server = Serve({.listen = {.certificate = certificate, .privateKey = key}});

  trust("/dev/null");
  EXPECT_THAT(Stranger(server.Url()).error, HasSubstr("certificate verify failed"));
  trust(certificate.c_str());
  EXPECT_THAT(Stranger("https://localhost:" + ParseUrl(server.Url())->port).error,
              HasSubstr("certificate verify failed"));
  Player player = Start("a", server.Url());
  player.Join("갑");
  EXPECT_EQ(player.Read("PvpClass/1").value.Children().size(), 3u);
}

TEST_F(Front, UnsafeOrMalformedAddressesAreRefused) {
  EXPECT_THAT([&] { Server([this] { return database.Open(); }, {{"0.0.0.0:0"}}); },
              ThrowsMessage<ServiceError>(HasSubstr("--insecure")));
  for (const char* url : {"host:1", "http://", "http://a:b", "http://a:70000", "http://a/b"}) {
    EXPECT_THROW(Start("a", url), ServiceError) << url;
  }
  EXPECT_EQ(ParseUrl("https://[::1]/")->Url(), "https://[::1]:443");
}

std::string SignInFrom(const std::string& url, const std::string& from, const std::string& key) {
  return Stranger(url, from).Say(EncodeBatch({1, {{Request::Kind::SignIn, key}}}));
}

constexpr const char* kAnswered = R"("status":"ok")";

TEST_F(Hosted, OneAddressMakesOnlySoManyAccountsAnHour) {
  ServerProcess server(database, "--signups-per-hour 3");
  std::vector<std::string> keys;
  for (int i = 0; i < 5; ++i) keys.push_back(NewKey());
  for (int i = 0; i < 5; ++i) {
    EXPECT_THAT(SignInFrom(server.url, "127.0.0.2", keys[i]),
                HasSubstr(i < 3 ? kAnswered : "too many new accounts from this address"))
        << i;
  }
  // Signing in again makes no account; another address has its own allowance.
  EXPECT_THAT(SignInFrom(server.url, "127.0.0.2", keys[0]), HasSubstr(kAnswered));
  EXPECT_THAT(SignInFrom(server.url, "127.0.0.3", keys[4]), HasSubstr(kAnswered));
  Player player = Start("a", server.url);
  player.Join("갑");
  EXPECT_FALSE(admin.Get("_accounts/" + UserIdOf(keys[3])).Exists());
  EXPECT_TRUE(admin.Get("_accounts/" + UserIdOf(keys[4])).Exists());
}

enum class Network { Own, Done, Unavailable };

/// Runs the test that calls it again in a network namespace of its own, on SQLite, where all the
/// addresses of the documentation prefix 2001:db8::/32 are the loopback's. `Own` in the copy,
/// which then goes on; `Done` in the test, which has then ended with the copy's outcome.
Network InOwnNetwork() {
  if (std::getenv("HASOL_OWN_NETWORK") != nullptr) {
    EXPECT_EQ(std::system("ip link set lo up && ip -6 addr add 2001:db8::1/128 dev lo && "
                          "ip -6 route add local 2001:db8::/32 dev lo && "
                          "sysctl -qw net.ipv6.ip_nonlocal_bind=1"),
              0);
    return Network::Own;
  }
  if (std::system("unshare --net true 2>/dev/null") != 0) return Network::Unavailable;
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  const int status = std::system(
      fmt::format("env -u HASOL_TEST_POSTGRES HASOL_OWN_NETWORK=1 unshare --net /proc/{}/exe "
                  "--gtest_filter='{}.{}'",
                  getpid(), test.test_suite_name(), test.name())
          .c_str());
  EXPECT_EQ(status, 0) << "the test failed in its own network namespace";
  return Network::Done;
}

// A hundred /64s of one /48, each a /56 of its own, take only the /48's share of the allowances.
TEST_F(Front, TheAddressesOfABlockShareItsAllowances) {
  const Network network = InOwnNetwork();
  if (network == Network::Unavailable) GTEST_SKIP() << "no network namespace can be made here";
  if (network == Network::Done) return;
  admin.SetJson("WebCoupons/ABCDEFGHIJKLMNO", "3");
  ServerProcess server(database, "", "", "[::1]:0");
  const auto from = [](int i) { return fmt::format("2001:db8:1:{:x}00::1", i); };
  int accounts = 0;
  int checks = 0;
  const Request check{Request::Kind::Get, "/coupon/find/ABCDEFGHIJKLMNO"};
  for (int i = 0; i < 100; ++i) {
    for (int tries = 0; tries < 12; ++tries) {
      accounts += SignInFrom(server.url, from(i), NewKey()).find(kAnswered) != std::string::npos;
    }
    const std::string answers =
        Stranger(server.url, from(i)).Say(EncodeBatch({1, std::vector(25, check)}));
    for (std::size_t at = answers.find(R"("value":"3")"); at != std::string::npos;
         at = answers.find(R"("value":"3")", at + 1)) {
      ++checks;
    }
  }
  // Sixteen addresses' worth: not the 1,000 and 2,000 that a hundred addresses could take.
  EXPECT_EQ(accounts, 160);
  EXPECT_EQ(checks, 320);
  // Another /48 has its own.
  EXPECT_THAT(SignInFrom(server.url, "2001:db8:2::1", NewKey()), HasSubstr(kAnswered));
}

// A batch that signs in first with another key, which is refused, and then with the account's
// own, posts on the account's allowance or not at all: from ten addresses at once, the account
// makes no more posts than its own burst and rate allow.
TEST_F(Front, APostIsChargedToTheAccountThatMakesIt) {
  ServerProcess server(database);
  const std::string key = NewKey();
  const std::string name = "도배";
  Stranger owner(server.url, "127.0.0.2");
  owner.Say(EncodeBatch({1, {{Request::Kind::SignIn, key}}}));
  ASSERT_THAT(
      owner.Say(EncodeBatch(
          {2, {{Request::Kind::Write, "users/" + UserIdOf(key) + "/username/name", Text(name)}}})),
      HasSubstr(kAnswered));

  std::atomic<int> posted = 0;
  const std::string firstLog = admin.Get("Chat/Message").Text();
  const auto until = std::chrono::steady_clock::now() + 4s;
  {
    std::vector<std::jthread> posters;
    for (int address = 0; address < 10; ++address) {
      posters.emplace_back([&, address] {
        std::string log = firstLog;
        for (int i = 0; std::chrono::steady_clock::now() < until; ++i) {
          const std::string post = MakeChatPost(1, name, fmt::format("{}-{}", address, i));
          const Batch batch{
              1,
              {{Request::Kind::SignIn, NewKey(), DbValue(std::int64_t{1} << 31)},
               {Request::Kind::SignIn, key},
               {Request::Kind::Write, "Chat/Message", Text(AppendChatPost(log, post))},
               {Request::Kind::Read, "Chat/Message"}}};
          const std::optional<ServerMessage> answer = DecodeServerMessage(
              Stranger(server.url, fmt::format("127.0.0.{}", 3 + address)).Say(EncodeBatch(batch)));
          const auto* answers = answer ? std::get_if<std::vector<Answer>>(&*answer) : nullptr;
          ASSERT_TRUE(answers != nullptr && answers->size() == 4);
          posted += (*answers)[2].Ok() ? 1 : 0;
          log = (*answers)[3].value.Text();
        }
      });
    }
  }
  // Five at once and one every three seconds: nowhere near the fifteen at once and one a second
  // of each address.
  EXPECT_LE(posted, 7);
  // What was refused spent nothing: the account still has its burst.
  Stranger player(server.url, "127.0.0.2");
  const std::string log = admin.Get("Chat/Message").Text();
  const std::string answers =
      player.Say(EncodeBatch({1,
                              {{Request::Kind::SignIn, key},
                               {Request::Kind::Write, "Chat/Message",
                                Text(AppendChatPost(log, MakeChatPost(1, name, "안녕")))}}}));
  EXPECT_THAT(answers, Not(HasSubstr("too many chat posts")));
  EXPECT_THAT(admin.Get("Chat/Message").Text(), HasSubstr(name + " : 안녕"));
}

// An address whose connections ask for more than its burst has its batches carried out at its
// rate, one after another, while another address is served at once.
TEST_F(Front, AnAddresssRequestsBeyondItsBurstWaitTheirTurnAndNobodyElses) {
  ServerProcess server(database,
                       "--requests-per-second-per-address 400 --request-burst-per-address 200");
  const Batch reads{1, std::vector(200, Request{Request::Kind::Read, "UserStamp/UserStampVal"})};
  std::atomic<int> answered = 0;
  std::vector<std::unique_ptr<Stranger>> flood;
  for (int i = 0; i < 4; ++i) flood.push_back(std::make_unique<Stranger>(server.url, "127.0.0.2"));
  std::vector<std::jthread> readers;
  for (const auto& stranger : flood) {
    readers.emplace_back([&, stranger = stranger.get()] {
      EXPECT_THAT(stranger->Say(EncodeBatch(reads)), HasSubstr(R"({"answers":)"));
      ++answered;
    });
  }
  std::this_thread::sleep_for(100ms);
  EXPECT_THAT(SignInFrom(server.url, "127.0.0.3", NewKey()), HasSubstr(kAnswered));
  // Some 230 requests a batch, the reads and their bytes: the last of the four is due after
  // nearly two seconds.
  EXPECT_LE(answered, 2);
  readers.clear();
  EXPECT_EQ(answered, 4);
}

// Readers who change a table before every read share its readings, and yet each sees his own
// change in what he reads.
TEST_F(Hosted, ReadersWhoChangeATableBeforeEachReadShareItsReadings) {
  const Server server = Serve();
  std::vector<std::unique_ptr<Player>> players;
  for (int i = 0; i < 8; ++i) {
    players.push_back(
        std::make_unique<Player>(BackendOptions{folder.path, fmt::format("p{}", i), server.Url()}));
    players.back()->Join(fmt::format("선수{}", i));
    players.back()->EnterDuels();
  }
  std::mutex mutex;
  std::set<std::string> readings;
  int reads = 0;
  const auto until = std::chrono::steady_clock::now() + 1500ms;
  {
    std::vector<std::jthread> loops;
    for (const auto& player : players) {
      loops.emplace_back([&, &player = *player] {
        for (int score = 1; std::chrono::steady_clock::now() < until; ++score) {
          ASSERT_TRUE(
              player.Write("PvpClass/1/" + player.id + "/pvpScore", DbValue(std::int64_t{score}))
                  .Ok());
          const DbReply table = player.Await(
              [&](auto done) { player.backend->ReadOrdered("PvpClass/1", "pvpScore", done); });
          EXPECT_EQ(table.value.Child(player.id).Child("pvpScore"), DbValue(std::int64_t{score}));
          const std::lock_guard lock(mutex);
          readings.insert(ToJson(table.value));
          ++reads;
        }
      });
    }
  }
  // A reading every quarter of a second at most, where each read would otherwise have one.
  EXPECT_GE(reads, 24);
  EXPECT_LE(readings.size(), 10u);
}

/// The answers to a changed client that signs in with the key and, whatever it is answered, goes on
/// as a game that joins: takes a nickname, the next index, a record and a ranking entry, reads its
/// own and another's, and subscribes; in that batch and again in the next.
std::vector<std::string> JoinRegardless(const std::string& url, const std::string& from,
                                        const std::string& key, const DbValue& counter,
                                        const std::string& otherId) {
  const std::string own = "users/" + UserIdOf(key);
  const std::string name = "침입" + key.substr(0, 4);
  const DbValue raised(*AsInteger(counter) + 1);
  const DbValue entry = Json(fmt::format(
      R"({{"userIndex": {}, "userName": "{}", "userState": 1, "userLevel": 3, "storyScore": 2,
          "stageScore": 100, "equipInfo": "-1.-1.-1/-1.-1.-1/-1.-1.-1", "pvpClass": 12}})",
      raised.Text(), name));
  const std::vector<Request> joins = {
      {Request::Kind::Write, own + "/username/name", Text(name)},
      {Request::Kind::Swap, "UserStamp/UserStampVal", raised, counter},
      {Request::Kind::Write, own + "/userIndex/index", raised},
      {Request::Kind::Write, own + "/user_info/63_block", Text("0")},
      {Request::Kind::Write, own + "/user_info/64_random_val", Text("1")},
      {Request::Kind::Write, "StageRank/all_rank/" + UserIdOf(key), entry},
      {Request::Kind::Read, own},
      {Request::Kind::Read, "users/" + otherId},
      {Request::Kind::Subscribe, "Chat/Message"},
  };
  Stranger intruder(url, from);
  Batch batch{1, {{Request::Kind::SignIn, key}}};
  std::ranges::copy(joins, std::back_inserter(batch.requests));
  std::vector<std::string> answers{intruder.Say(EncodeBatch(batch))};
  // The service would otherwise take the number of the next batch for a game's.
  answers.push_back(intruder.Say(EncodeBatch({2, joins})));
  return answers;
}

// A hundred accounts past the address's allowance become no account at all.
TEST_F(Hosted, ARefusedSignInSignsNobodyIn) {
  ServerOptions options;
  options.perAddress.signUpsPerHour = 1;
  const Server server = Serve(options);
  Player honest = Start("a", server.Url());
  honest.Join("갑");
  ASSERT_THAT(SignInFrom(server.Url(), "127.0.0.2", NewKey()), HasSubstr(kAnswered));
  const DbValue before = admin.Get("");

  for (int i = 0; i < 100; ++i) {
    const std::vector<std::string> answers = JoinRegardless(
        server.Url(), "127.0.0.2", NewKey(), admin.Get("UserStamp/UserStampVal"), honest.id);
    ASSERT_THAT(answers[0], HasSubstr("too many new accounts from this address"));
    EXPECT_THAT(answers, Each(Not(HasSubstr(kAnswered)))) << i;
  }
  EXPECT_EQ(admin.Get("users").Children().size(), 1u);
  EXPECT_EQ(admin.Get("StageRank/all_rank").Children().size(), 0u);
  EXPECT_EQ(admin.Get(""), before);
  EXPECT_TRUE(honest.Write(honest.Record("14_gold"), Text("7")).Ok());
}

/// Fails the next commit that writes a row under `failing`, as a database does whose disk or
/// connection goes, and then the rest again.
class FailingStore final : public Store {
 public:
  FailingStore(std::unique_ptr<Store> store, std::atomic<const char*>& failing)
      : store(std::move(store)), failing(failing) {}

  std::vector<Row> Load(std::span<const RowRange> ranges) override { return store->Load(ranges); }
  void Begin() override { store->Begin(); }
  bool BeginBeside(std::span<const std::string> claims) override {
    return store->BeginBeside(claims);
  }
  bool CommitsSideBySide() const override { return store->CommitsSideBySide(); }
  void Commit(std::span<const Row> written, std::span<const std::string> removed) override {
    const char* prefix = failing.load();
    if (prefix != nullptr &&
        std::ranges::any_of(written,
                            [&](const Row& row) { return row.path.starts_with(prefix); }) &&
        failing.compare_exchange_strong(prefix, nullptr)) {
      throw ServiceError("the database went away");
    }
    store->Commit(written, removed);
  }
  void Rollback() noexcept override { store->Rollback(); }

 private:
  std::unique_ptr<Store> store;
  std::atomic<const char*>& failing;
};

// A sign-up or a post of a batch that the store failed to keep spends nothing of the allowances:
// the game dials again and repeats it.
TEST_F(Hosted, WhatTheStoreFailedToKeepSpendsNoAllowance) {
  std::atomic<const char*> failing = nullptr;
  ServerOptions options;
  options.listen.address = "127.0.0.1:0";
  options.perAddress.signUpsPerHour = 1;
  options.chat = {.account = {1, 1e-6}, .address = {5, 1e-6}};
  const Server server([&] { return std::make_unique<FailingStore>(database.Open(), failing); },
                      options);

  failing = "/_accounts/";
  EXPECT_EQ(SignInFrom(server.Url(), "127.0.0.2", NewKey()), "closed");
  EXPECT_THAT(SignInFrom(server.Url(), "127.0.0.2", NewKey()), HasSubstr(kAnswered));
  Player player = Start("a", server.Url());
  player.Join("갑");

  failing = "/Chat/";
  const DbReply posted = player.Await([&](auto done) {
    player.backend->Transact(
        "Chat/Message",
        [post = MakeChatPost(1, player.name, "안녕")](const DbValue& log) {
          return DbValue(AppendChatPost(log.Text(), post));
        },
        done);
  });
  EXPECT_TRUE(posted.Ok()) << posted.error;
  EXPECT_THAT(admin.Get("Chat/Message").Text(), HasSubstr("갑 : 안녕"));
}

// As a changed client posts: a read and a swap, again and again, as fast as the connection goes.
TEST_F(Hosted, OnePlayerAndOneAddressPostOnlySoOften) {
  ServerOptions options;
  // Nothing comes back within the test.
  options.chat = {.account = {3, 1e-6}, .address = {5, 1e-6}};
  const Server server = Serve(options);
  Player first = Start("a", server.Url());
  first.Join("갑");
  Player second = Start("b", server.Url());
  second.Join("을");
  const auto post = [](Player& player, const std::string& text) {
    return player.Await([&](auto done) {
      player.backend->Transact(
          "Chat/Message",
          [post = MakeChatPost(1, player.name, text)](const DbValue& log) {
            return DbValue(AppendChatPost(log.Text(), post));
          },
          done);
    });
  };
  // A post that the rules refuse spends nothing.
  const std::string forged = AppendChatPost(admin.Get("Chat/Message").Text(), "[을 : 가짜");
  EXPECT_EQ(first.Write("Chat/Message", Text(forged)).status, DbReply::Status::Refused);

  std::vector<std::string> outcomes;
  for (int i = 0; i < 4; ++i) outcomes.push_back(post(first, fmt::format("a{}", i)).error);
  // The address has two posts left, which the other account takes.
  for (int i = 0; i < 3; ++i) outcomes.push_back(post(second, fmt::format("b{}", i)).error);
  const std::string tooMany = "too many chat posts; try again later";
  EXPECT_THAT(outcomes, testing::ElementsAre("", "", "", tooMany, "", "", tooMany));
  const std::string log = admin.Get("Chat/Message").Text();
  EXPECT_THAT(log, HasSubstr("갑 : a2"));
  EXPECT_THAT(log, Not(HasSubstr("갑 : a3")));
  EXPECT_THAT(log, HasSubstr("을 : b1"));
  EXPECT_THAT(log, Not(HasSubstr("을 : b2")));
  // The rest of the game goes on.
  EXPECT_TRUE(first.Write(first.Record("14_gold"), Text("7")).Ok());
}

TEST_F(Hosted, AnAccountHoldsNoMoreThanItsShare) {
  const Server server = Serve();
  Player player = Start("a", server.Url());
  player.Join("갑");
  const std::string gold = player.Record("14_gold");
  ASSERT_TRUE(player.Write(gold, Text("1")).Ok());
  const auto used = [&] {
    return StoredBytes({"users", player.id}, admin.Get("users/" + player.id));
  };
  const std::size_t joined = used();

  ServerOptions options;
  options.world.accountBytes = joined + 10;
  const Server tight = Serve(options);
  Player again = Start("a", tight.Url());
  again.SignIn();
  EXPECT_TRUE(again.Write(gold, Text("12345")).Ok());
  EXPECT_EQ(again.Write(gold, Text(std::string(19, '1'))).status, DbReply::Status::Refused);
  EXPECT_EQ(again.Write(again.Record("79_tuto_reward"), Text("1")).status,
            DbReply::Status::Refused);
  EXPECT_TRUE(again.Write(gold, Text("9")).Ok());
  EXPECT_EQ(used(), joined);
  // What was freed can be taken again, the whole share.
  EXPECT_TRUE(again.Write(gold, Text("12345678901")).Ok());
  EXPECT_EQ(again.Write(gold, Text("123456789012")).status, DbReply::Status::Refused);

  // A changed client that writes every key, each as long as its form allows, stops at the quota
  // and troubles nobody else.
  Stranger greedy(tight.Url(), "127.0.0.2");
  const std::string key = NewKey();
  greedy.Say(EncodeBatch({1, {{Request::Kind::SignIn, key}}}));
  const std::string record = "users/" + UserIdOf(key) + "/user_info/";
  int id = 2;
  for (auto at = static_cast<int>(kFirstRecordKey); at <= static_cast<int>(kLastRecordKey); ++at) {
    const auto recordKey = static_cast<RecordKey>(at);
    std::string longest = "-2147483648";
    if (FormOf(recordKey) == RecordForm::Gold) longest = "18446744073709551615";
    if (FormOf(recordKey) == RecordForm::Time) longest = "2026-12-30 12:00:00";
    if (FormOf(recordKey) == RecordForm::List) {
      const std::string entry = longest;
      for (int i = 1; i < ListSizeOf(recordKey); ++i) longest += "," + entry;
    }
    greedy.Say(EncodeBatch(
        {id++, {{Request::Kind::Write, record + std::string(NameOf(recordKey)), Text(longest)}}}));
  }
  EXPECT_LE(StoredBytes({"users", UserIdOf(key)}, admin.Get("users/" + UserIdOf(key))),
            options.world.accountBytes);
  EXPECT_TRUE(again.Write(gold, Text("8")).Ok());
}

TEST_F(Front, BelowTheDiskReserveTheWorldTakesOnlyOverwrites) {
  const Server roomy = Serve();
  Player player = Start("a", roomy.Url());
  player.Join("갑");
  const std::string gold = player.Record("14_gold");
  ASSERT_TRUE(player.Write(gold, Text("12")).Ok());

  // A reserve of 1 PiB, more than any disk has free.
  ServerProcess full(database, "--disk-reserve-mib 1073741824");
  Player again = Start("a", full.url);
  again.SignIn();
  EXPECT_TRUE(again.Write(gold, Text("34")).Ok());
  EXPECT_TRUE(again.Write(gold, Text("5")).Ok());
  EXPECT_EQ(again.Write(gold, Text("678")).status, DbReply::Status::Refused);
  EXPECT_EQ(again.Write(again.Record("79_tuto_reward"), Text("1")).status,
            DbReply::Status::Refused);
  const DbValue before = admin.Get("");
  const std::vector<std::string> answers = JoinRegardless(
      full.url, "127.0.0.2", NewKey(), admin.Get("UserStamp/UserStampVal"), player.id);
  EXPECT_THAT(answers[0], HasSubstr("disk is full"));
  EXPECT_THAT(answers, Each(Not(HasSubstr(kAnswered))));
  EXPECT_EQ(admin.Get(""), before);
  EXPECT_EQ(admin.Get(gold), Text("5"));
}

TEST_F(Front, AFloodOfBareConnectionsTurnsAwayOnlyItsOwnAddress) {
  ServerOptions options{.listen = {.maxConnections = 40}};
  options.perAddress.connections = 8;
  const Server server = Serve(options);
  BareConnections flood(server.Url(), "127.0.0.2", 60);
  EXPECT_TRUE(flood.IsClosed(flood.Count() - 1));
  EXPECT_EQ(Stranger(server.Url(), "127.0.0.2").channel, nullptr);
  EXPECT_NE(Stranger(server.Url(), "127.0.0.3").channel, nullptr);
  Player player = Start("a", server.Url());
  player.Join("갑");
}

TEST_F(Front, AFloodOfOpeningsFromManyAddressesLeavesRoomForThoseWhoSignIn) {
  // A quarter of the places, 200, for connections that have not signed in.
  ServerProcess server(database, "--max-connections 800");
  const auto signIn = [&](const std::string& from) {
    auto game = std::make_unique<Stranger>(server.url, from);
    const bool in =
        game->channel &&
        game->Say(EncodeBatch({1, {{Request::Kind::SignIn, NewKey()}}})).find(kAnswered) !=
            std::string::npos;
    return in ? std::move(game) : nullptr;
  };
  std::vector<std::unique_ptr<Stranger>> players;
  for (int i = 0; i < 10; ++i) players.push_back(signIn(fmt::format("127.0.3.{}", i)));

  // 40 addresses, each with as many bare connections as it may hold: 1,280, more than all places.
  std::deque<BareConnections> flood;
  for (int i = 0; i < 40; ++i) flood.emplace_back(server.url, fmt::format("127.0.1.{}", i), 32);
  int signedIn = 0;
  for (int i = 0; i < 20; ++i) {
    if (auto player = signIn(fmt::format("127.0.2.{}", i))) {
      ++signedIn;
      players.push_back(std::move(player));
    }
  }
  EXPECT_EQ(signedIn, 20);
  // Of the flood, the newest are held, while the signed-in players are not cut.
  EXPECT_TRUE(flood.back().IsOpen(31));
  EXPECT_TRUE(flood.front().IsClosed(0));
  int answered = 0;
  for (const auto& player : players) {
    answered +=
        player &&
        player->Say(EncodeBatch({2, {{Request::Kind::Read, "Version"}}})).find("current_version") !=
            std::string::npos;
  }
  EXPECT_EQ(answered, 30);
}

TEST_F(Front, AConnectionHasToSignInSoonAfterItOpens) {
  const Server server = Serve({.listen = {.openingLimit = 300ms}});
  BareConnections bare(server.Url(), "127.0.0.2", 1);
  Stranger idle(server.Url(), "127.0.0.2");
  Stranger player(server.Url(), "127.0.0.3");
  EXPECT_THAT(player.Say(EncodeBatch({1, {{Request::Kind::SignIn, NewKey()}}})),
              HasSubstr(kAnswered));
  EXPECT_TRUE(bare.IsClosed(0));
  EXPECT_EQ(idle.Hear(), "closed");
  EXPECT_THAT(player.Say(EncodeBatch({2, {{Request::Kind::Read, "Version"}}})),
              HasSubstr("current_version"));
}

TEST_F(Front, AGameThatHasNotSignedInIsNotShownOfflineWhenItsOpeningRunsOut) {
  const Server server = Serve({.listen = {.openingLimit = 1200ms}});
  Player player = Start("a", server.Url());
  EXPECT_TRUE(player.Read("Version").Ok());
  bool offline = false;
  const auto end = std::chrono::steady_clock::now() + 3s;
  player.PlayUntil([&] {
    offline |= !player.backend->Reachable();
    return std::chrono::steady_clock::now() > end;
  });
  EXPECT_FALSE(offline);
  player.Join("갑");
}

TEST_F(Front, AFloodLeavesTheServerTheFilesThatItNeeds) {
  constexpr int kFiles = 200;
  // All places may be held before sign-in, so that the flood meets the limit of all connections.
  ServerProcess server(database, "--connections-per-address 100000 --opening-share 1",
                       fmt::format("ulimit -n {}", kFiles));
  Player player = Start("a", server.url);
  player.Join("갑");
  const auto openFiles = [&] {
    const std::filesystem::directory_iterator files(fmt::format("/proc/{}/fd", server.Id()));
    return std::distance(begin(files), end(files));
  };
  {
    BareConnections flood(server.url, "127.0.0.2", kFiles + 100);
    // The newest cut the oldest, or are turned away at once while those still hold their files,
    // rather than left to wait for a file.
    EXPECT_TRUE(flood.IsClosed(0));
    EXPECT_LT(openFiles(), kFiles);
    EXPECT_TRUE(player.Write(player.Record("14_gold"), Text("1")).Ok());
  }
  EXPECT_THAT(SignInFrom(server.url, "127.0.0.3", NewKey()), HasSubstr(kAnswered));
}

/// A ranking of that many players, each entry about 200 bytes of JSON as the game's are.
void FillTheRanking(Operator& admin, int players) {
  std::string json = "{";
  for (int i = 0; i < players; ++i) {
    json += fmt::format(
        R"({}"u{:05}": {{"userName": "선수{}", "userIndex": {}, "storyScore": {}, "level": 30, )"
        R"("story": 3, "stage": 40, "pvpClass": 2, "promotion": 1, )"
        R"("equipInfo": "1.2.3/4.5.6/7.8.9"}})",
        i == 0 ? "" : ", ", i, i, i, 100000 - i);
  }
  admin.SetJson("StageRank/all_rank", json + "}");
}

/// What connections of one address, signed in, are sent while each reads the whole ranking over
/// and over as fast as it is answered, until `stop`; the bytes, counted as they arrive.
void PullTheRanking(const std::string& url, const std::string& from, int connections,
                    const std::atomic<bool>& stop, std::atomic<std::size_t>& bytes) {
  boost::asio::io_context io;
  const std::unique_ptr<Dialer> dialer = MakeDialer(io, url, from, false);
  const std::string key = NewKey();
  std::function<void(std::shared_ptr<Channel>, int)> ask = [&](std::shared_ptr<Channel> channel,
                                                               int id) {
    if (stop) return channel->Close();
    const Request read =
        id == 1 ? Request{Request::Kind::SignIn, key}
                : Request{Request::Kind::Read, "StageRank/all_rank", Text("storyScore")};
    channel->Write({MakePiece(EncodeBatch({id, {read}}))}, [&, channel, id] {
      channel->Read([&, channel, id](std::optional<std::string_view> answer) {
        if (!answer) return;
        bytes += answer->size();
        ask(channel, id + 1);
      });
    });
  };
  for (int i = 0; i < connections; ++i) {
    dialer->Dial([&](std::shared_ptr<Channel> channel, const std::string&) {
      if (channel) ask(std::move(channel), 1);
    });
  }
  while (!stop) io.run_for(100ms);
}

TEST_F(Front, OneAddressIsSentNoMoreThanItsBurstAndItsRate) {
  FillTheRanking(admin, 2000);
  ServerProcess server(database, "--burst-mib-per-address 1 --kib-per-second-per-address 256");
  Player player = Start("a", server.url);
  player.Join("갑");
  const std::size_t ranking = player.Read("StageRank/all_rank").value.Children().size();
  ASSERT_EQ(ranking, 2000u);

  // Eight connections of one address pull the ranking, about 400 KB a read, for two seconds.
  std::atomic<bool> stop = false;
  std::atomic<std::size_t> pulled = 0;
  const auto began = std::chrono::steady_clock::now();
  std::jthread flood([&] { PullTheRanking(server.url, "127.0.0.2", 8, stop, pulled); });
  std::this_thread::sleep_for(1s);
  // A game on another address reads it meanwhile, as before.
  const auto asked = std::chrono::steady_clock::now();
  EXPECT_EQ(player.Read("StageRank/all_rank").value.Children().size(), ranking);
  const auto answered = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(1s);
  const std::size_t sent = pulled;
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
  stop = true;
  flood.join();
  std::cout << fmt::format(
      "one address pulled {:.1f} MB in {:.1f} s; another's read took {} ms\n", sent / 1e6,
      took.count(),
      std::chrono::duration_cast<std::chrono::milliseconds>(answered - asked).count());
  // At most the burst, the rate and one read on each connection more: some 5 MB, where without
  // the budget it would be a hundred or more.
  EXPECT_LT(sent, 10'000'000u);
  EXPECT_GT(sent, 1'000'000u);
}

TEST_F(Front, OneAddressLooksUpOnlySoManyCoupons) {
  admin.SetJson("WebCoupons/ABCDEFGHIJKLMNO", "3");
  ServerOptions options;
  options.perAddress.couponChecksPerHour = 2;
  const Server server = Serve(options);
  const std::string url = server.Url();
  EXPECT_EQ(GetFrom(url, "127.0.0.2", "/coupon/find/GUESS"), "HTTP/1.1 200 OK false");
  EXPECT_THAT(GetFrom(url, "127.0.0.2", "/coupon/find/ABCDEFGHIJKLMNO"), EndsWith(" 3"));
  EXPECT_THAT(GetFrom(url, "127.0.0.2", "/coupon/find/ABCDEFGHIJKLMNO"),
              StartsWith("HTTP/1.1 429"));
  EXPECT_THAT(GetFrom(url, "127.0.0.2", "/time"), StartsWith("HTTP/1.1 200"));

  const Request guess{Request::Kind::Get, "/coupon/find/ABCDEFGHIJKLMNO"};
  const std::string answers =
      Stranger(url, "127.0.0.3").Say(EncodeBatch({1, {guess, guess, guess}}));
  EXPECT_THAT(answers, HasSubstr(R"({"status":"ok","value":"3"},{"status":"ok","value":"3"},)"
                                 R"({"status":"failed","value":"too many coupon look-ups)"));
  Player player = Start("a", url);
  player.Join("갑");
  EXPECT_EQ(player.Get("/coupon/find/ABCDEFGHIJKLMNO"), "3");
}

/// Connections that sign in and then stay, answering pings, on a thread of their own.
class Crowd {
 public:
  /// `count` connections from each address; the nth of all signs in with `keyOf(n)`.
  Crowd(const std::string& url, const std::vector<std::string>& addresses, int count,
        const std::function<std::string(int)>& keyOf)
      : expected(static_cast<int>(addresses.size()) * count) {
    int n = 0;
    for (const std::string& from : addresses) {
      Dialer& dialer = *dialers.emplace_back(MakeDialer(io, url, from, false));
      for (int i = 0; i < count; ++i) {
        dialer.Dial([this, key = keyOf(n++)](std::shared_ptr<Channel> channel, const std::string&) {
          if (!channel) return void(++settled);
          channel->Write({MakePiece(EncodeBatch({1, {{Request::Kind::SignIn, key}}}))},
                         [this, channel] {
                           channel->Read([this, channel](std::optional<std::string_view> a) {
                             if (a && a->find(kAnswered) != std::string::npos) {
                               ++open;
                               Stay(channel);
                             }
                             ++settled;
                           });
                         });
        });
      }
    }
    thread = std::jthread([this](const std::stop_token& stop) {
      while (!stop.stop_requested()) io.run_for(50ms);
    });
  }

  /// Once every connection has signed in or failed to.
  void AwaitSettled() const {
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (settled < expected && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(20ms);
    }
    ASSERT_EQ(settled, expected);
  }

  /// Of those that signed in, still open.
  std::atomic<int> open = 0;

 private:
  void Stay(const std::shared_ptr<Channel>& channel) {
    channel->Read([this, channel](std::optional<std::string_view> message) {
      message ? Stay(channel) : void(--open);
    });
  }

  boost::asio::io_context io;
  std::vector<std::unique_ptr<Dialer>> dialers;
  const int expected;
  std::atomic<int> settled = 0;
  std::jthread thread;
};

TEST_F(Front, OneAccountHoldsOnlyItsOwnFewPlaces) {
  ServerProcess server(database, "--max-connections 640");
  std::vector<std::string> returning;
  for (int i = 0; i < 3; ++i) {
    returning.push_back(NewKey());
    ASSERT_THAT(SignInFrom(server.url, fmt::format("127.0.3.{}", i), returning.back()),
                HasSubstr(kAnswered));
  }
  // 20 addresses, each with as many connections as it may hold, all of one account: every place.
  // One address after the other, so that they are not cut as openings.
  const std::string key = NewKey();
  std::deque<Crowd> crowd;
  for (int i = 0; i < 20; ++i) {
    crowd
        .emplace_back(server.url, std::vector{fmt::format("127.0.1.{}", i)}, 32,
                      [&](int) { return key; })
        .AwaitSettled();
  }

  std::vector<std::unique_ptr<Stranger>> players;
  for (int i = 0; i < 8; ++i) {
    auto& player =
        players.emplace_back(std::make_unique<Stranger>(server.url, fmt::format("127.0.2.{}", i)));
    ASSERT_NE(player->channel, nullptr) << i;
    EXPECT_THAT(
        player->Say(EncodeBatch({1, {{Request::Kind::SignIn, i < 3 ? returning[i] : NewKey()}}})),
        HasSubstr(kAnswered))
        << i;
  }
  for (const auto& player : players) {
    EXPECT_THAT(player->Say(EncodeBatch({2, {{Request::Kind::Read, "Version"}}})),
                HasSubstr("current_version"));
  }
  EXPECT_THAT(GetFrom(server.url, "127.0.4.1", "/time"), StartsWith("HTTP/1.1 200"));
  int open = 0;
  for (const Crowd& part : crowd) open += part.open;
  EXPECT_LE(open, 2);
}

TEST_F(Front, AFullServerTakesANewcomersPlaceFromWhoeverHoldsMostAndNeverFromALonePlayer) {
  // Three places for those who have signed in.
  const Server server = Serve({.listen = {.maxConnections = 4}});
  const std::string url = server.Url();
  const auto signIn = [](Stranger& game, const std::string& key) {
    return game.Say(EncodeBatch({1, {{Request::Kind::SignIn, key}}}));
  };
  const auto plays = [](Stranger& game) {
    return game.Say(EncodeBatch({2, {{Request::Kind::Read, "Version"}}})).find("current_version") !=
           std::string::npos;
  };
  const std::string twoDevices = NewKey();
  // One after the other, since only one place is for those who have not signed in.
  Stranger phone(url, "127.0.0.2");
  EXPECT_THAT(signIn(phone, twoDevices), HasSubstr(kAnswered));
  Stranger tablet(url, "127.0.0.3");
  EXPECT_THAT(signIn(tablet, twoDevices), HasSubstr(kAnswered));
  Stranger other(url, "127.0.0.4");
  EXPECT_THAT(signIn(other, NewKey()), HasSubstr(kAnswered));

  // The account with two places gives up its oldest.
  Stranger newcomer(url, "127.0.0.5");
  ASSERT_THAT(signIn(newcomer, NewKey()), HasSubstr(kAnswered));
  EXPECT_EQ(phone.Hear(), "closed");
  // Now each holds one: the next is turned away before his sign-in makes anything.
  Stranger late(url, "127.0.0.6");
  const std::string key = NewKey();
  EXPECT_EQ(signIn(late, key), "closed");
  EXPECT_FALSE(admin.Get("users/" + UserIdOf(key)).Exists());
  EXPECT_TRUE(plays(tablet));
  EXPECT_TRUE(plays(other));
  EXPECT_TRUE(plays(newcomer));
}

/// Sign-in and `reads` readings of the ranking, in one batch.
std::string ReadTheRanking(const std::string& key, int reads) {
  Batch batch{1, {{Request::Kind::SignIn, key}}};
  for (int i = 0; i < reads; ++i) {
    batch.requests.push_back({Request::Kind::Read, "StageRank/all_rank", Text("storyScore")});
  }
  return EncodeBatch(batch);
}

TEST_F(Front, AGameThatHangsUpGivesBackItsPlaceAtOnceAndPaysOnlyForWhatWasSent) {
  FillTheRanking(admin, 2000);
  ServerProcess server(database,
                       "--connections-per-address 1 --burst-mib-per-address 1 "
                       "--kib-per-second-per-address 2048");
  const std::string key = NewKey();
  ASSERT_THAT(SignInFrom(server.url, "127.0.0.9", key), HasSubstr(kAnswered));
  // About 5 MB, five times the burst.
  const std::string heavy = ReadTheRanking(key, 16);
  // The address's one place comes back soon after a hang-up, where its budget would have kept it
  // for two seconds; a busy machine may take a moment to tell the server of the hang-up.
  const auto dialSoon = [&] {
    const auto deadline = std::chrono::steady_clock::now() + 1s;
    auto game = std::make_unique<Stranger>(server.url, "127.0.0.2");
    while (game->channel == nullptr && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(50ms);
      game = std::make_unique<Stranger>(server.url, "127.0.0.2");
    }
    return game;
  };
  for (const bool readsFirst : {false, true}) {
    {
      const auto game = dialSoon();
      ASSERT_NE(game->channel, nullptr) << readsFirst;
      if (readsFirst) {
        EXPECT_GT(game->Say(heavy).size(), 5'000'000u);
      } else {
        bool written = false;
        game->channel->Write({MakePiece(heavy)}, [&] { written = true; });
        while (!written) game->io.run_one();
      }
      game->channel->Close();
    }
    const auto next = dialSoon();
    ASSERT_NE(next->channel, nullptr) << readsFirst;
    EXPECT_THAT(next->Say(EncodeBatch({1, {{Request::Kind::SignIn, key}}})), HasSubstr(kAnswered));
  }

  // One answer goes out within the budget too: the burst and a second's rate, about 3.2 MB, not
  // all 5 MB.
  Stranger reader(server.url, "127.0.0.3");
  const std::uint64_t before = CountedWireBytes().received;
  reader.channel->Write({MakePiece(heavy)}, [] {});
  reader.channel->Read([](auto) {});
  reader.io.run_for(1s);
  const std::uint64_t received = CountedWireBytes().received - before;
  EXPECT_GT(received, 2'000'000u);
  EXPECT_LT(received, 4'500'000u);
}

/// A game that sends one batch and then reads nothing, with the smallest window that the system
/// allows, so that an answer stays in the server.
class StalledReader {
 public:
  StalledReader(const std::string& url, const std::string& from, const std::string& batch)
      : socket(io) {
    const Address server = *ParseUrl(url);
    socket.open(boost::asio::ip::tcp::v4());
    socket.set_option(boost::asio::socket_base::receive_buffer_size(4096));
    socket.bind({boost::asio::ip::make_address(from), 0});
    socket.connect({boost::asio::ip::make_address(server.host),
                    static_cast<unsigned short>(std::stoi(server.port))});
    const std::string upgrade =
        "GET / HTTP/1.1\r\nHost: a\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n";
    boost::asio::write(socket, boost::asio::buffer(upgrade));
    std::string reply;
    boost::asio::read_until(socket, boost::asio::dynamic_buffer(reply), "\r\n\r\n");
    // A masked text frame of up to 64 KiB, with a mask of zeros.
    std::string frame = "\x81";
    frame += static_cast<char>(0x80 | 126);
    frame += static_cast<char>(batch.size() >> 8);
    frame += static_cast<char>(batch.size() & 0xff);
    frame += std::string(4, '\0') + batch;
    boost::asio::write(socket, boost::asio::buffer(frame));
  }

  /// Reads all that comes for up to `limit`: the bytes, and whether the server ended it.
  std::pair<std::size_t, bool> Drain(std::chrono::milliseconds limit) {
    socket.non_blocking(true);
    std::size_t bytes = 0;
    const auto end = std::chrono::steady_clock::now() + limit;
    std::vector<char> buffer(1 << 16);
    while (std::chrono::steady_clock::now() < end) {
      boost::system::error_code error;
      const std::size_t read = socket.read_some(boost::asio::buffer(buffer), error);
      bytes += read;
      if (error == boost::asio::error::would_block) {
        std::this_thread::sleep_for(5ms);
      } else if (error) {
        return {bytes, true};
      }
    }
    return {bytes, false};
  }

 private:
  boost::asio::io_context io;
  boost::asio::ip::tcp::socket socket;
};

TEST_F(Front, AnAnswerThatIsNotReadIsGivenUp) {
  FillTheRanking(admin, 2000);
  ServerProcess server(database, "--stall-seconds 1 --connections-per-address 1");
  const std::string key = NewKey();
  ASSERT_THAT(SignInFrom(server.url, "127.0.0.9", key), HasSubstr(kAnswered));
  StalledReader stalled(server.url, "127.0.0.2", ReadTheRanking(key, 16));
  std::this_thread::sleep_for(2500ms);
  const auto [bytes, ended] = stalled.Drain(1s);
  ASSERT_TRUE(ended);
  EXPECT_LT(bytes, 5'000'000u);
  // Its place has come back.
  EXPECT_THAT(SignInFrom(server.url, "127.0.0.2", key), HasSubstr(kAnswered));
}

TEST_F(Front, AnAnswerBeyondWhatItsConnectionOrAddressMayHoldEndsTheConnection) {
  FillTheRanking(admin, 2000);
  for (const bool ofTheAddress : {false, true}) {
    ServerOptions options;
    (ofTheAddress ? options.unsent.perAddress : options.unsent.perConnection) = 300'000;
    const Server server = Serve(options);
    Stranger game(server.Url());
    const std::string key = NewKey();
    EXPECT_THAT(game.Say(EncodeBatch({1, {{Request::Kind::SignIn, key}}})), HasSubstr(kAnswered));
    // About 400 KB, once however often it is read.
    EXPECT_EQ(game.Say(ReadTheRanking(key, 4)), "closed") << ofTheAddress;
    EXPECT_THAT(Stranger(server.Url()).Say(EncodeBatch({1, {{Request::Kind::Read, "Version"}}})),
                HasSubstr("current_version"));
  }
}

}  // namespace
}  // namespace hasol::service_test
