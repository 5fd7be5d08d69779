/*
 * Gives the service's tests databases and programs that clean up after themselves, and a player
 * who turns the backend's callbacks into plain calls. A test database lives in a temporary folder
 * as SQLite, or in PostgreSQL, where a script run as a child process creates it and prints its
 * address. The player's requests go through `Await`, which plays frames until the reply is there,
 * except for a chat post, which is sent on by later frames. A player must sign in before any call
 * that builds a path from his id.
 */
#include "service/support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <thread>
#include <utility>

#include "platform/chat_log.h"
#include "service/server/postgres_store.h"
#include "service/tree/json.h"
#include "service/tree/path.h"
#include "service/tree/sqlite_store.h"

namespace hasol {

// GoogleTest finds this by the namespace of its argument, so it must stay in that of `DbValue`.
// Failed expectations then show values as JSON.
void PrintTo(const DbValue& value, std::ostream* out) { *out << ToJson(value); }

namespace service_test {

using namespace std::chrono_literals;

DbValue Json(const std::string& json) { return ParseJson(json).value(); }

DbValue Text(std::string text) { return DbValue(std::move(text)); }

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "hasol-test-XXXXXX";
  // `mkdtemp` writes the folder's real name over the X's in place, so it needs a string of our own
  // that it may change.
  path = mkdtemp(pattern.data());
}

TempFolder::~TempFolder() { std::filesystem::remove_all(path); }

// The shell prints its process id and then `exec` puts the program in its place under the same id,
// so the first line read is the id to signal. `output` must be initialized before `id`, which
// reads from it. The `e` closes the pipe in programs started later.
Process::Process(const std::string& command)
    : output(popen(("echo $$; exec " + command).c_str(), "re")), id(std::stoi(ReadLine())) {}

Process::~Process() {
  if (output) Finish(SIGKILL);
}

std::string Process::ReadLine() {
  std::string line;
  // `c` is an `int` so that `EOF` stays distinct from a byte of 0xFF. The end of the output gives
  // an empty string, just as an empty line does.
  for (int c = std::fgetc(output); c != EOF && c != '\n'; c = std::fgetc(output)) {
    line += static_cast<char>(c);
  }
  return line;
}

int Process::Finish(int signal) {
  kill(id, signal);
  // `pclose` waits for the program to end. Clearing `output` first keeps the destructor from
  // killing and closing a second time.
  const int status = pclose(std::exchange(output, nullptr));
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {

/// Returns what the command prints.
std::string TellPostgres(const std::string& command) {
  Process script("'" HASOL_POSTGRES_SCRIPT "' " + command + " \"$HASOL_TEST_POSTGRES\"");
  // Read before `Finish`, which closes the pipe.
  std::string line = script.ReadLine();
  if (script.Finish() != 0) throw std::runtime_error("PostgreSQL failed at: " + command);
  return line;
}

}  // namespace

TestDatabase::TestDatabase() {
  if (std::getenv("HASOL_TEST_POSTGRES")) postgresUrl = TellPostgres("database");
}

// Each call opens another connection to the same database, which is how tests play several
// servers.
std::unique_ptr<Store> TestDatabase::Open() const {
  return postgresUrl.empty() ? OpenSqliteStore(folder.path) : OpenPostgresStore(postgresUrl);
}

std::string TestDatabase::Option() const {
  return postgresUrl.empty() ? "--data '" + folder.path.string() + "'"
                             : "--postgres '" + postgresUrl + "'";
}

void TestDatabase::Crash() const {
  if (!postgresUrl.empty()) TellPostgres("crash");
}

void Player::PlayUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  // `done` is asked before anything else, so a condition that already holds plays no frame. The
  // first frame runs without a pause.
  for (int frame = 0; !done(); ++frame) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
    if (frame > 0) std::this_thread::sleep_for(1ms);
    backend->Commit();
    backend->Poll();
  }
}

DbReply Player::Await(const std::function<void(Backend::OnReply)>& ask) {
  std::optional<DbReply> reply;
  // The handler writes to a local variable, which works because `PlayUntil` does not return before
  // the reply has come.
  ask([&](const DbReply& arrived) { reply = arrived; });
  PlayUntil([&] { return reply.has_value(); });
  return *reply;
}

DbReply Player::Read(const std::string& path) {
  return Await([&](auto done) { backend->Read(path, done); });
}

DbReply Player::Write(const std::string& path, const DbValue& value) {
  return Await([&](auto done) { backend->Write(path, value, done); });
}

DbReply Player::Merge(const std::string& path, const DbValue& children) {
  return Await([&](auto done) { backend->Merge(path, children, done); });
}

DbReply Player::RaiseCounter() {
  // A missing counter counts as 0, so the first player gets 1. `Join` uses the value in the reply
  // as his index.
  const auto next = [](const DbValue& last) { return DbValue(AsInteger(last).value_or(0) + 1); };
  return Await([&](auto done) { backend->Transact("UserStamp/UserStampVal", next, done); });
}

std::optional<std::string> Player::Get(const std::string& target) {
  std::optional<std::string> body;
  Await([&](auto done) {
    backend->Get(target, [&body, done](std::optional<std::string> arrived) {
      body = std::move(arrived);
      // The body has a type of its own and is kept aside. The empty reply only tells `Await` to
      // stop waiting.
      done({});
    });
  });
  return body;
}

void Player::SignIn() {
  id = Await([&](auto done) {
         backend->Authenticate([this, done](auto code) { backend->SignIn(code.value(), done); });
       }).value.Text();
  ASSERT_FALSE(id.empty());
}

void Player::Join(const std::string& nickname) {
  SignIn();
  name = nickname;
  ASSERT_TRUE(Write("users/" + id + "/username/name", Text(name)).Ok());
  ASSERT_TRUE(Write("users/" + id + "/userIndex/index", RaiseCounter().value).Ok());
  ASSERT_TRUE(Write(Record("63_block"), Text("0")).Ok());
  ASSERT_TRUE(Write(Record("64_random_val"), Text("1")).Ok());
}

void Player::Post(const std::string& text) {
  // The post is made once, outside the function, so it stays the same however often the function
  // is applied to a log.
  backend->Transact("Chat/Message", [post = MakeChatPost(1, name, text)](const DbValue& log) {
    return DbValue(AppendChatPost(log.Text(), post));
  });
}

void Player::EnterDuels() {
  // The index that `Join` stored names the player's place under `PvpUsers`, while the class list
  // is keyed by his id.
  const std::string index = Read("users/" + id + "/userIndex/index").value.Text();
  const DbValue snapshot = DbValue::Branch({
      {"10_userName", Text(name)},
      {"11_pvpScore", Text("0")},
      {"12_level", Text("30")},
      {"13_player_state", Text("1")},
      {"14_battle_info", Text("5000,120,10,600,0,0,1.5,2")},
      {"15_equip_hero", Text("3,-1,-1")},
      {"16_equip_magic", Text("-1,-1,-1")},
  });
  ASSERT_TRUE(Write("PvpUsers/" + index, snapshot).Ok());
  const DbValue entry = DbValue::Branch({{"userIndex", DbValue(std::stoll(index))},
                                         {"userName", Text(name)},
                                         {"pvpScore", DbValue(std::int64_t{0})}});
  ASSERT_TRUE(Write("PvpClass/1/" + id, entry).Ok());
}

}  // namespace service_test
}  // namespace hasol
