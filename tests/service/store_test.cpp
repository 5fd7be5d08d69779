// The tree and the service on a store; run once on SQLite and once on PostgreSQL.
#include <gmock/gmock.h>

#include <fmt/core.h>
#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "platform/chat_log.h"
#include "service/operator.h"
#include "service/support.h"
#include "service/tree/json.h"
#include "service/tree/sqlite_store.h"
#include "service/tree/tree.h"
#include "service/world/keys.h"
#include "service/world/service.h"

namespace hasol::service_test {
namespace {

using Kind = Request::Kind;
using Outcome = Answer::Outcome;
using testing::ElementsAre;
namespace fs = std::filesystem;

// GoogleTest makes a new fixture for each test, so each starts with an empty database. The
// operator and the service hold separate connections to it, and what one of them writes the other
// must find in the database.
class Stored : public testing::Test {
 protected:
  /// Carries out a batch of the connection that has this session.
  std::vector<Outcome> Run(Session& session, const Batch& batch) {
    // The session that the job ends with is copied back, so that the next batch goes on from it
    // and a test can read `userId` after a sign-in.
    Job job{session, batch};
    service.Execute(std::array{&job});
    session = job.session;
    std::vector<Outcome> outcomes;
    for (const Answer& answer : job.answers) outcomes.push_back(answer.outcome);
    return outcomes;
  }

  // Declared first, because the two members below open connections to it as they are built. It is
  // also destroyed last, so its folder goes only after they have closed.
  TestDatabase database;
  Operator admin{database.Open()};
  Service service{database.Open(), SystemTime};
};

TEST_F(Stored, ValuesComeBackAsTheyWereWrittenInKeyOrder) {
  // The keys stand in the order expected back, by bytes: "10" comes before "2", and "a" before "a
  // b" and "a-b", although a space and a hyphen sort before the slash that ends a key in a stored
  // path. The values try the smallest 64-bit integer, a 2.0 that must not become 2, a NUL
  // character, and quotes and wildcards that would do harm if pasted into a statement.
  const std::string json =
      R"({"'; DROP TABLE tree; --":"%_\\\"\u0000","1":-9223372036854775808,"10":2.0,)"
      R"("2":"2","a":{"b":true},"a b":"","a-b":1.5,"가":"😀"})";
  admin.SetJson("t", json);
  // In turn: JSON that breaks off, an empty key, a key with the path separator in it, and a key
  // with a NUL. Each must throw and leave the value written above as it was.
  for (const char* bad : {"{", R"({"": 1})", R"({"a/b": 1})", R"({"\u0000": 1})"}) {
    EXPECT_THROW(admin.SetJson("t", bad), ServiceError) << bad;
  }
  // A new operator on a new connection reads what the database holds, not what `admin` might
  // remember.
  EXPECT_EQ(Operator(database.Open()).GetJson("t"), json);
  EXPECT_EQ(admin.GetJson("/t/a/"), R"({"b":true})");
  // The percent sign is an ordinary key here. Taken as a wildcard it would find the children of
  // `t` instead of nothing.
  EXPECT_EQ(admin.GetJson("t/%"), "null");
}

TEST_F(Stored, AWriteReplacesItsSubtreeAndNothingElse) {
  // The neighbours are chosen by their bytes: the full stop comes just before the slash and 0 just
  // after it. The rows under `/t/a/` therefore lie right between those of `a.` and `a0`, and a
  // range one step too wide at either end would take one of them along.
  admin.SetJson("t", R"({"a": {"x": 1, "y": {"z": 2}}, "a0": 3, "a.": 4})");
  admin.SetJson("t/a", R"({"y": 5})");
  EXPECT_EQ(admin.GetJson("t"), R"({"a":{"y":5},"a.":4,"a0":3})");
  // `a0` holds a plain value, so there is nothing below it to remove, and the 3 must stay. The
  // write after it does replace a plain value: the 5 at `y` gives way to a branch.
  admin.Remove("t/a0/below");
  admin.SetJson("t/a/y/below", "6");
  EXPECT_EQ(admin.GetJson("t"), R"({"a":{"y":{"below":6}},"a.":4,"a0":3})");
  // This takes the last child of `y`, which leaves `y` empty and then `a` too. Branches without
  // children do not exist, so both vanish.
  admin.Remove("t/a/y/below");
  EXPECT_EQ(admin.GetJson("t"), R"({"a.":4,"a0":3})");
  EXPECT_THROW(admin.Remove("/"), ServiceError);
}

TEST_F(Stored, ATransactionIsSeenWholeOrNotAtAllAndWritersTakeTurns) {
  // Runs on two threads at once, each with its own writing and reading connection. Were two
  // writers to read the same count, one raise would be lost and the sum would fall short of 40.
  const auto count = [&] {
    const std::unique_ptr<Store> store = database.Open();
    const std::unique_ptr<Store> onlooker = database.Open();
    for (int i = 0; i < 40; ++i) {
      Tree tree(*store, Tree::Mode::Write);
      const DbValue next(AsInteger(tree.Get({"t", "a"})).value_or(0) + 1);
      tree.Set({"t", "a"}, next);
      tree.Set({"t", "b"}, next);
      // Only the 20 even rounds commit, which makes 40 for the two threads. In an odd round the
      // tree is destroyed without a commit, and its writes must go with it.
      if (i % 2 == 0) tree.Commit();
      // Read while this round's tree is still alive, so in odd rounds there are uncommitted writes
      // that the onlooker must not see. A differing pair would mean half a transaction was
      // visible.
      const DbValue seen = ReadSubtree(*onlooker, {"t"});
      EXPECT_EQ(seen.Child("a"), seen.Child("b"));
    }
  };
  {
    // The threads are joined at the closing brace, so the sum is read after both are done.
    const std::jthread first(count);
    const std::jthread second(count);
  }
  EXPECT_EQ(admin.GetJson("t"), R"({"a":40,"b":40})");
}

TEST_F(Stored, ARepeatedBatchIsAnsweredAgainButNotCarriedOutAgain) {
  Session session;
  const auto run = [&](const Batch& batch) { return Run(session, batch); };
  run({1, {{Kind::SignIn, NewKey()}}});
  const std::string user = "users/" + session.userId;
  const std::string gold = user + "/user_info/14_gold";
  const DbValue post = Text(MakeChatPost(1, "나", "한 번"));
  const Batch batch{2,
                    {{Kind::Write, user + "/username/name", Text("나")},
                     {Kind::Write, gold, Text("1")},
                     {Kind::Write, "Event", Text("1")},
                     {Kind::Swap, "Chat/Message", post}}};
  // The refused write to `Event` does not stop the requests around it. The second run must give
  // this same list, although a swap really carried out again would find the post already there.
  const auto expected = ElementsAre(Outcome::Ok, Outcome::Ok, Outcome::Refused, Outcome::Ok);

  EXPECT_THAT(run(batch), expected);
  // The gift changes the gold between the two runs. If the repeat were carried out, the gold would
  // be back at "1".
  admin.Set(gold, Text("gift"));
  EXPECT_THAT(run(batch), expected);
  EXPECT_EQ(admin.Get(gold), Text("gift"));
  EXPECT_EQ(admin.Get("Chat/Message"), post);

  // A copy that was held up in another server comes after its successor.
  run({3, {{Kind::Write, gold, Text("2")}}});
  // Number 2 arrives after number 3 has been carried out. Its answers are not checked, only that
  // it does not set the gold back from "2" to "1".
  run(batch);
  EXPECT_EQ(admin.Get(gold), Text("2"));
}

TEST_F(Stored, ABatchThatFailsItsRulesLeavesNothingAndTheOthersOfItsGroupCommit) {
  std::array<Session, 3> sessions;
  for (std::size_t i = 0; i < sessions.size(); ++i) {
    Run(sessions[i], {1, {{Kind::SignIn, NewKey()}}});
    const std::string user = "users/" + sessions[i].userId;
    admin.Set(user + "/username/name", Text("선수" + std::to_string(i)));
    admin.Set(user + "/userIndex/index", DbValue(static_cast<std::int64_t>(i + 1)));
  }
  const auto gold = [&](std::size_t i) {
    return "users/" + sessions[i].userId + "/user_info/14_gold";
  };
  // Carries out one batch for each session as a single group, and returns the outcomes by session.
  const auto execute = [&](const std::function<Batch(std::size_t)>& batchOf) {
    std::vector<Job> jobs;
    for (std::size_t i = 0; i < sessions.size(); ++i) jobs.push_back({sessions[i], batchOf(i)});
    // Pointers are taken only once `jobs` is full, since a `push_back` may move the elements and
    // leave earlier pointers dangling.
    std::vector<Job*> group;
    for (Job& job : jobs) group.push_back(&job);
    service.Execute(group);
    std::vector<std::vector<Outcome>> outcomes;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
      sessions[i] = jobs[i].session;
      outcomes.emplace_back();
      for (const Answer& answer : jobs[i].answers) outcomes.back().push_back(answer.outcome);
    }
    return outcomes;
  };

  // The middle one sets a ranking entry's score alone, which is refused once the rules see what
  // the batch has left of the entry.
  const std::string entry = "StageRank/all_rank/" + sessions[1].userId;
  const auto outcomes = execute([&](std::size_t i) {
    Batch batch{2, {{Kind::Write, gold(i), Text(std::to_string(i + 1))}}};
    if (i == 1) batch.requests.push_back({Kind::Write, entry + "/storyScore", Json("11")});
    return batch;
  });
  EXPECT_THAT(outcomes[1], ElementsAre(Outcome::Ok, Outcome::Refused));
  EXPECT_FALSE(admin.Get(entry).Exists());
  // The middle player's gold is checked too: his refused score leaves no entry, but the "2"
  // written by the same batch stays.
  for (std::size_t i = 0; i < sessions.size(); ++i) {
    EXPECT_EQ(admin.Get(gold(i)), Text(std::to_string(i + 1)));
  }

  // What the group committed is what the next group's rules see, and what another connection
  // changed in between too.
  admin.Set(gold(2), Text("7"));
  // Each swap expects the gold that the first group wrote: "1", "2" and "3". The third finds the
  // operator's "7" instead, so it conflicts and changes nothing.
  const auto swaps = execute([&](std::size_t i) {
    return Batch{3, {{Kind::Swap, gold(i), Text("10"), Text(std::to_string(i + 1))}}};
  });
  EXPECT_THAT(swaps, ElementsAre(ElementsAre(Outcome::Ok), ElementsAre(Outcome::Ok),
                                 ElementsAre(Outcome::Conflict)));
  EXPECT_EQ(admin.Get(gold(0)), Text("10"));
  EXPECT_EQ(admin.Get(gold(2)), Text("7"));
}

// Nothing else changes a row that nobody can claim, so such a transaction takes turns with all.
TEST_F(Stored, ATransactionWhoseClaimedRowIsMissingWaitsForThoseThatClaimOthers) {
  admin.SetJson("t", R"({"a": 1})");
  const std::unique_ptr<Store> store = database.Open();
  const std::unique_ptr<Store> other = database.Open();
  std::optional<Tree> holder;
  // Claims a row that exists. The `optional` lets the test end this transaction at a point of its
  // choosing, before it joins the thread that waits for it.
  holder.emplace(*store, std::array{Path{"t", "a"}});
  holder->Get({"t", "a"});
  std::jthread unclaimed([&] {
    Tree tree(*other, std::array{Path{"t", "nobody"}});
    // `b` is written only after the pause below, so reading 2 here proves that this transaction
    // waited for the holder to commit.
    EXPECT_EQ(tree.Get({"t", "b"}), Json("2"));
    tree.Set({"t", "c"}, Json("3"));
    tree.Commit();
  });
  // Gives the other thread time to reach its wait. Without the pause the holder might commit
  // first, and the test would pass without any waiting.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  holder->Set({"t", "b"}, Json("2"));
  holder->Commit();
  holder.reset();
  unclaimed.join();
  EXPECT_EQ(admin.GetJson("t"), R"({"a":1,"b":2,"c":3})");
}

// PostgreSQL is sent a transaction's statements together, a few at a time; SQLite keeps any bytes,
// where PostgreSQL refuses what is not UTF-8.
TEST_F(Stored, AStatementThatFailsAmongThoseSentWithItUndoesItsTransactionAndTheStoreGoesOn) {
  if (!database.IsPostgres()) GTEST_SKIP() << "nothing here fails on SQLite";
  admin.SetJson("t", R"({"a": 1})");
  const std::unique_ptr<Store> store = database.Open();
  // The byte 0xFF occurs nowhere in UTF-8, so PostgreSQL refuses any statement that carries this
  // path.
  const std::string bad = "/t/\xff/";
  const std::array<std::string, 1> claims{"/t/a/"};
  // The character 0 follows the slash, so this range holds all paths below `t` and no others.
  const std::array all{RowRange{"/t/", "/t0"}};
  // The good row comes first: if the failure of the second did not undo it, `b` would show up in
  // the check after the rollback.
  const std::array badRows{Row{"/t/b/", "2"}, Row{bad, "3"}};
  const std::vector<std::pair<std::string, std::function<void()>>> failures{
      {"its first reading",
       [&] {
         store->Begin();
         store->Load(std::array{RowRange{bad, bad + "0"}});
       }},
      {"its first reading, beside others",
       [&] {
         store->BeginBeside(claims);
         store->Load(std::array{RowRange{bad, bad + "0"}});
       }},
      {"its commit",
       [&] {
         store->BeginBeside(claims);
         store->Load(all);
         store->Commit(badRows, {});
       }},
      {"its commit, with nothing read", [&] {
         store->Begin();
         store->Commit(badRows, {});
       }}};
  // Each failure is tried on the same store, one after another. After the rollback the data must
  // be unchanged, and a new transaction must read its one row, with no late error or result left
  // over from the failed one.
  for (const auto& [where, fail] : failures) {
    EXPECT_THROW(fail(), ServiceError) << where;
    store->Rollback();
    EXPECT_EQ(admin.GetJson("t"), R"({"a":1})") << where;
    store->BeginBeside(claims);
    EXPECT_EQ(store->Load(all).size(), 1u) << where;
    store->Rollback();
  }
  store->Begin();
  store->Commit(std::array{Row{"/t/b/", "2"}}, {});
  EXPECT_EQ(admin.GetJson("t"), R"({"a":1,"b":2})");
}

TEST_F(Stored, ManyStartsLeaveFewReceiptsAndThePlayingOnesAmongThem) {
  // One key for all the sessions below makes them starts of the same player.
  const Request signIn{Kind::SignIn, NewKey()};
  const std::string id = UserIdOf(signIn.path);
  const std::string gold = "users/" + id + "/user_info/14_gold";
  const Batch save{2, {{Kind::Write, gold, Text("1")}}};
  Session playing;
  Run(playing, {1, {signIn, {Kind::Write, "users/" + id + "/user_info/64_random_val", Text("1")}}});
  Run(playing, save);
  // Twenty more sessions of the player sign in and save, and each could leave a receipt. The limit
  // of 8 checked afterwards means that most of the 21 sessions must have lost theirs.
  for (int start = 0; start < 20; ++start) {
    Session session;
    Run(session, {1, {signIn, {Kind::Write, gold, Text("2")}}});
  }
  EXPECT_LE(admin.Get("_accounts/" + id + "/receipts").Children().size(), 8u);
  // The playing session sends its second batch again. Its receipt must have outlived the twenty
  // starts: without it the batch would be carried out anew and put the gold back to "1".
  Run(playing, save);
  EXPECT_EQ(admin.Get(gold), Text("2"));
}

TEST_F(Stored, GamesSavingAtOnceOnSeveralServersLoseNothingAndOnePlayersTakeTurns) {
  constexpr int kRaises = 50;
  const std::string nickname = "셋";
  const std::string key = NewKey();
  const std::string user = "users/" + UserIdOf(key);
  const std::string gold = user + "/user_info/14_gold";
  Session founder;
  Run(founder, {1, {{Kind::SignIn, key}, {Kind::Write, user + "/username/name", Text(nickname)}}});
  Run(founder, {2, {{Kind::Write, gold, Text("0")}}});

  // A game on a server of its own raises gold by swaps, which a view that another game has
  // overtaken makes conflicts; a save lost between two games would make the sum fall short.
  const auto play = [&](const std::string& signInKey, const std::string& path, bool rename) {
    // Each game has a service with its own connection, so the games meet only in the database and
    // not in a service's memory.
    Service server{database.Open(), SystemTime};
    Session session;
    std::int64_t number = 0;
    const auto run = [&](std::vector<Request> requests) {
      // The number rises with every attempt, also after a conflict. A number used twice would
      // count as a repeat and be answered without being carried out.
      Job job{session, {++number, std::move(requests)}};
      server.Execute(std::array{&job});
      session = job.session;
      return job.answers;
    };
    run({{Kind::SignIn, signInKey}});
    DbValue seen;
    for (int raised = 0; raised < kRaises;) {
      // A game starts without having seen the gold, so its first swap expects nothing there. For
      // the founder's "0" that is a conflict, whose answer brings the "0", and the next attempt
      // swaps it for "1". The stranger has no gold yet, so his first swap succeeds.
      const DbValue next = Text(std::to_string(seen.Exists() ? std::stoi(seen.Text()) + 1 : 1));
      std::vector<Request> requests{{Kind::Swap, path, next, seen}};
      // Something beside his record makes it a commit that holds the world alone.
      if (rename) requests.push_back({Kind::Write, user + "/username/name", Text(nickname)});
      const Answer answer = run(std::move(requests)).front();
      // A failed assertion returns from `play`, so an unexpected outcome ends the loop instead of
      // repeating it forever.
      ASSERT_TRUE(answer.outcome == Outcome::Ok || answer.outcome == Outcome::Conflict);
      seen = answer.outcome == Outcome::Ok ? next : answer.value;
      // Adds 1 for a success and 0 for a conflict, so each game makes exactly 50 raises however
      // many attempts they take.
      raised += answer.outcome == Outcome::Ok;
    }
  };
  const std::string otherKey = NewKey();
  const std::string other = "users/" + UserIdOf(otherKey);
  // Two games of his commit beside another player's, and then beside commits that hold the world.
  {
    const std::jthread first(play, key, gold, false);
    const std::jthread second(play, key, gold, false);
    const std::jthread stranger(play, otherKey, other + "/user_info/14_gold", false);
  }
  EXPECT_EQ(admin.Get(gold), Text(std::to_string(2 * kRaises)));
  EXPECT_EQ(admin.Get(other + "/user_info/14_gold"), Text(std::to_string(kRaises)));
  {
    const std::jthread third(play, key, gold, false);
    const std::jthread renaming(play, key, gold, true);
  }
  // Two games raised it to 100 before, and these two add 50 each to make 200.
  EXPECT_EQ(admin.Get(gold), Text(std::to_string(4 * kRaises)));
}

TEST_F(Stored, APlayerCannotGiveTheServiceWorkThatNobodyElseShares) {
  Session session;
  Run(session, {1, {{Kind::SignIn, NewKey()}}});
  const std::pair<Request, Outcome> cases[] = {
      {{Kind::Read, "StageRank/all_rank", Text("storyScore")}, Outcome::Ok},
      {{Kind::Read, "StageRank/all_rank", Text("pvpScore")}, Outcome::Refused},
      {{Kind::Read, "users", Text("a")}, Outcome::Refused},
      {{Kind::Subscribe, "StageRank/all_rank"}, Outcome::Ok},
      {{Kind::Subscribe, "users"}, Outcome::Refused},
      {{Kind::Subscribe, "Version/a"}, Outcome::Refused},
  };
  for (const auto& [request, outcome] : cases) {
    // Number 2 serves all six cases although their outcomes differ, so the first answer must not
    // simply be given again for the others.
    EXPECT_THAT(Run(session, {2, {request}}), ElementsAre(outcome)) << request.path;
  }

  Batch guesses{3};
  Batch reads{4};
  for (int i = 0; i < 100; ++i) {
    guesses.requests.push_back({Kind::Get, "/coupon/find/" + std::to_string(i)});
    reads.requests.push_back({Kind::Read, "PvpUsers/" + std::to_string(i)});
  }
  // Only the last of the 100 guesses is checked, which leaves open from which one on they fail. As
  // many plain reads in one batch must all succeed, so it is not the number of requests alone that
  // counts.
  EXPECT_EQ(Run(session, guesses).back(), Outcome::Failed);
  EXPECT_THAT(Run(session, reads), testing::Each(Outcome::Ok));
}

TEST_F(Stored, ADatabaseOfTheEarlierFormatLearnsWhatItsNamesLookLikeAndKeepsThemAll) {
  admin.Set("users/a/username/name", Text("Alice"));
  admin.Set("users/b/username/name", Text("AIice"));
  {
    // What the earlier format holds: the names and their index, but not what they look like.
    const std::unique_ptr<Store> store = database.Open();
    const RowRange looks{"/_looks/", "/_looks0"};
    std::vector<std::string> removed{"/_service/looks/"};
    for (const Row& row : store->Load({&looks, 1})) removed.push_back(row.path);
    // The marker put in above and one row for each of the two names. Another count would mean that
    // the rows are laid out differently and that this no longer makes an earlier database.
    ASSERT_EQ(removed.size(), 3U);
    store->Begin();
    store->Commit({}, removed);
  }
  // Asks through a bare store, without an operator or a service, so that asking does not itself
  // bring the database up to date.
  const auto taken = [&](const std::string& name) {
    const std::unique_ptr<Store> store = database.Open();
    return Tree(*store, Tree::Mode::Read).IsNicknameTaken(name);
  };
  // The name begins with the Cyrillic letter that looks like a Latin A. With the looks removed
  // nothing ties it to Alice, but once an operator has been opened below, it counts as taken.
  EXPECT_FALSE(taken("\u0410lice"));

  Operator reopened(database.Open());
  EXPECT_TRUE(taken("\u0410lice"));
  EXPECT_FALSE(taken("Alicia"));
  EXPECT_EQ(reopened.Get("users/a/username/name"), Text("Alice"));
  EXPECT_EQ(reopened.Get("users/b/username/name"), Text("AIice"));
  // The look is held while either holds it.
  reopened.Remove("users/a/username/name");
  EXPECT_TRUE(taken("\u0410lice"));
  reopened.Remove("users/b/username/name");
  EXPECT_FALSE(taken("\u0410lice"));
}

// The writer leaves the copying of a log of a few thousand pages to a thread beside it.
TEST(SqliteLog, IsCopiedIntoTheDatabaseBesideTheWriter) {
  const TempFolder folder;
  const std::unique_ptr<Store> writer = OpenSqliteStore(folder.path, Durability::Process);
  const fs::path database = folder.path / "hasol.db";
  const std::uintmax_t empty = fs::file_size(database);
  constexpr int kCommits = 40;
  constexpr int kRowsEach = 50;
  const std::string value(3000, 'x');
  for (int commit = 0; commit < kCommits; ++commit) {
    std::vector<Row> rows;
    for (int i = 0; i < kRowsEach; ++i) {
      rows.push_back({fmt::format("/t/{}/{}/", commit, i), '"' + value + '"'});
    }
    writer->Begin();
    writer->Commit(rows, {});
  }
  // Some 2,000 pages, of which the database file itself holds all but the last commits' once
  // they are copied.
  const std::uintmax_t written = std::uintmax_t(kCommits) * kRowsEach * value.size();
  for (int waited = 0; fs::file_size(database) < empty + written / 2 && waited < 500; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_GE(fs::file_size(database), empty + written / 2);
  const RowRange all{"/t/", "/t0"};
  // Read by a second connection while the writer is still open: all 2,000 rows must be found,
  // whether copied yet or still in the log.
  EXPECT_EQ(OpenSqliteStore(folder.path)->Load({&all, 1}).size(),
            std::size_t(kCommits) * kRowsEach);
}

/// While it lives, the system refuses every write that SQLite makes to a file.
class RefusedWrites {
 public:
  RefusedWrites() {
    for (const char* call : kCalls) {
      // The calls are kept in the order of `kCalls`, since the destructor puts them back by index.
      // The replacement holds for every connection in the process that uses this VFS, so none
      // should write meanwhile unless it is meant to fail.
      kept.push_back(system->xGetSystemCall(system, call));
      system->xSetSystemCall(system, call, reinterpret_cast<sqlite3_syscall_ptr>(&Refuse));
    }
  }
  // A copy would put the calls back when it was destroyed, while the first object still lived.
  RefusedWrites(const RefusedWrites&) = delete;
  ~RefusedWrites() {
    for (std::size_t i = 0; i < kCalls.size(); ++i) {
      system->xSetSystemCall(system, kCalls[i], kept[i]);
    }
  }

 private:
  // Which of these SQLite writes with depends on how it was built, so all three are replaced.
  static constexpr std::array kCalls{"pwrite", "pwrite64", "write"};
  static ssize_t Refuse(int /*file*/, const void* /*data*/, std::size_t /*bytes*/, off_t /*at*/) {
    errno = EIO;
    return -1;
  }

  sqlite3_vfs* system = sqlite3_vfs_find("unix");
  std::vector<sqlite3_syscall_ptr> kept;
};

// The system refuses the writes of the log's frames that a commit gathered: the commit fails and
// leaves nothing that another connection could read, and the next one is saved.
TEST(SqliteLog, AGatheredCommitWhoseWritesTheSystemRefusesFailsAndLeavesNothing) {
  const TempFolder folder;
  const std::unique_ptr<Store> writer = OpenSqliteStore(folder.path);
  ASSERT_NE(writer->CommitWithoutFlush(), nullptr);
  const auto commit = [&](const std::string& path) {
    writer->Begin();
    // A failed commit is rolled back so that the next `Begin` finds no open transaction, and the
    // error is thrown on for the test to see.
    try {
      writer->Commit(std::vector<Row>{{path, R"("x")"}}, {});
    } catch (const ServiceError&) {
      writer->Rollback();
      throw;
    }
  };
  commit("/t/1/");
  {
    // The block ends the refusal before the third commit, which must then succeed on the same
    // connection.
    const RefusedWrites refused;
    EXPECT_THROW(commit("/t/2/"), ServiceError);
  }
  commit("/t/3/");
  const RowRange all{"/t/", "/t0"};
  std::vector<std::string> paths;
  for (const Row& row : OpenSqliteStore(folder.path)->Load({&all, 1})) paths.push_back(row.path);
  EXPECT_THAT(paths, ElementsAre("/t/1/", "/t/3/"));
}

TEST(OrderedRead, AscendsByTheChildWithTiesByKeyAndThoseWithoutItFirst) {
  const DbValue ordered = OrderedBy(Json(R"({"a": {"s": "1"}, "b": {"s": 10}, "c": {"s": 9.5},
      "d": {"s": 10}, "e": {"t": 0}, "f": {"s": -1}})"),
                                    "s");
  std::string keys;
  for (const DbChild& child : ordered.Children()) keys += child.key;
  // `e` has no `s` and comes first. Then the numbers ascend: -1 for `f`, 9.5 for `c`, and 10 for
  // both `b` and `d`, which their keys decide. The text "1" of `a` comes after all numbers.
  EXPECT_EQ(keys, "efcbda");
}

}  // namespace
}  // namespace hasol::service_test
