// The embedded service as a game meets it.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "platform/chat_log.h"
#include "platform/shared_tables.h"
#include "service/operator.h"
#include "service/support.h"
#include "support/full_disk.h"

namespace hasol::service_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Contents(const fs::path& file) {
  return (std::stringstream() << std::ifstream(file).rdbuf()).str();
}

// The players and operators of a test open the same folder, so they meet in one world. The options
// capture this, so a backend must not outlive the fixture.
class Embedded : public testing::Test {
 protected:
  BackendOptions Options(const std::string& profile = "a", bool lockstep = true) {
    // The clock reads the fixture's now at each call, so a test moves the service's time by
    // assigning to now.
    return {folder.path, profile, "", lockstep, [this] { return now; }};
  }
  Operator Admin() { return Operator(folder.path); }

  TempFolder folder;
  // One second before midnight in Korea, so that adding a second crosses into the next day.
  std::chrono::sys_seconds now = *ParseKoreanTime("2026-02-28 23:59:59");
};

TEST_F(Embedded, QuittingSavesTheLastFrameAndTheNextStartIsTheSameUser) {
  Player first(Options("a", false));
  first.Join("하솔");
  // The write must be kept but its reply dropped: the callback fails the test if it runs, even
  // from the Poll after Close.
  first.backend->Write(first.Record("14_gold"), Text("7"), [](auto&) { FAIL(); });
  EXPECT_TRUE(first.backend->Close());
  first.backend->Poll();

  Player second(Options("a", false));
  second.SignIn();
  EXPECT_EQ(second.id, ProfileUserId(folder.path, "a"));
  EXPECT_EQ(second.Read(first.Record("14_gold")).value, Text("7"));
  // The founding rivals take 12 classes × 3 = 36 indices, so the first player to join has 37, and
  // signing in again must not draw another.
  EXPECT_EQ(second.Read("users/" + first.id + "/userIndex/index").value, Json("37"));

  const fs::path keyFile = ProfileFolder(folder.path, "a") / "key";
  EXPECT_EQ(fs::status(keyFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // The operator's dump of the whole tree must not show even the first 16 characters of the
  // profile's key.
  EXPECT_THAT(Admin().GetJson(""), Not(HasSubstr(Contents(keyFile).substr(0, 16))));
}

TEST_F(Embedded, AFramesRequestsAreAnsweredInOrderAtTheNextPoll) {
  Player player(Options());
  player.Join("하솔");
  std::vector<std::string> replies;
  const auto note = [&](const DbReply& reply) {
    replies.push_back(reply.Ok() ? reply.value.Text() : "no");
  };
  player.backend->Write(player.Record("14_gold"), Text("1"));
  player.backend->Read(player.Record("14_gold"), note);
  // A player may not write here. The refusal is answered in its turn as "no" and does not hold up
  // the requests behind it.
  player.backend->Write("Event/event_num", Json("1"), note);
  player.backend->Write(player.Record("14_gold"), Text("2"));
  player.backend->Read(player.Record("14_gold"), note);
  player.backend->Commit();
  // Commit alone delivers nothing; the callbacks run in Poll. The first read then gives "1",
  // although "2" was written later in the same frame.
  EXPECT_THAT(replies, ElementsAre());
  player.backend->Poll();
  EXPECT_THAT(replies, ElementsAre("1", "no", "2"));
  EXPECT_EQ(Admin().Get(player.Record("14_gold")), Text("2"));
}

TEST_F(Embedded, WritesWaitForTheCableAndForTheDisk) {
  Player player(Options());
  player.Join("하솔");
  Operator admin = Admin();

  player.backend->SetReachable(false);
  player.backend->Write(player.Record("14_gold"), Text("1"));
  player.backend->Commit();
  EXPECT_FALSE(player.backend->Reachable());
  EXPECT_FALSE(admin.Get(player.Record("14_gold")).Exists());

  player.backend->SetReachable(true);
  bool answered = false;
  {
    // The disk is full until this scope ends. The loop inside waits for the backend to notice,
    // which shows as being unreachable.
    const FullDisk full;
    player.backend->Write(player.Record("15_special"), Text("2"), [&](auto&) { answered = true; });
    player.PlayUntil([&] { return !player.backend->Reachable(); });
  }
  // A write that finds the disk full is neither answered nor dropped: it waits, and is answered
  // once there is room again.
  EXPECT_FALSE(answered);
  player.PlayUntil([&] { return answered; });
  EXPECT_TRUE(player.backend->Reachable());
  EXPECT_EQ(admin.Get(player.Record("14_gold")), Text("1"));
  EXPECT_EQ(admin.Get(player.Record("15_special")), Text("2"));

  player.backend->SetReachable(false);
  player.backend->Write(player.Record("14_gold"), Text("3"));
  // Close reports false because the last write is still held back by the cable, where it reports
  // true once all is saved.
  EXPECT_FALSE(player.backend->Close());
}

TEST_F(Embedded, PostsMadeAtOnceBothArriveAndAreSeenByAnIdleGame) {
  Player a(Options("a"));
  Player b(Options("b"));
  Player idle(Options("c", false));
  a.Join("갑");
  b.Join("을");
  idle.SignIn();
  std::optional<std::string> log;
  idle.backend->Subscribe("Chat/Message", [&](const DbValue& value) { log = value.Text(); });
  // Waits for the subscription's first value, the empty log, so that what comes later is news of
  // the posts.
  idle.PlayUntil([&] { return log == ""; });

  a.Post("하나");
  b.Post("둘");
  for (int frame = 0; frame < 3; ++frame) {
    // Both commit before either polls, so their posts are under way together. Neither may
    // overwrite the other, and the log must hold both.
    for (Player* player : {&a, &b}) player->backend->Commit();
    for (Player* player : {&a, &b}) player->backend->Poll();
  }
  idle.PlayUntil(
      [&] { return log == MakeChatPost(1, "갑", "하나") + MakeChatPost(1, "을", "둘"); });
}

TEST_F(Embedded, TheDayCounterRisesAtMidnightInKoreaUnlessSwitchedOff) {
  Player player(Options());
  player.SignIn();
  const auto dayAfter = [&](std::chrono::seconds passed) {
    now += passed;
    return player.Read("SysDate/SysDateVal").value.Text();
  };
  EXPECT_EQ(dayAfter(0s), "1");
  EXPECT_EQ(dayAfter(1s), "2");
  EXPECT_EQ(player.Get("/time"), "2026-03-01 00:00:00");
  // Setting the clock back over midnight does not lower the counter, and crossing the same
  // midnight again does not raise it twice.
  EXPECT_EQ(dayAfter(-1s), "2");
  EXPECT_EQ(dayAfter(1s), "2");
  // Nobody reads the counter during these 72 hours, yet all three midnights count: 2 + 3 = 5.
  EXPECT_EQ(dayAfter(72h), "5");
  Admin().SetJson("SysDate/automatic", "0");
  EXPECT_EQ(dayAfter(24h), "5");
}

TEST_F(Embedded, WebCouponsAreFoundByTheirEncodedCode) {
  Admin().SetJson("WebCoupons", R"({"가 %": 3, "eleven": 11, "a": {"b": 1}})");
  Player player(Options());
  // The escapes are the UTF-8 bytes of 가, a space and a percent sign, which together make the
  // first code set above.
  EXPECT_EQ(player.Get("/coupon/find/%EA%B0%80%20%25"), "3");
  // Some of these are near misses: "eleven" and "a" are in the table but give no coupon, "a%2Fb"
  // must not reach the 1 nested under "a", "%F" is a cut-off escape and "%FF" is not UTF-8.
  for (const char* unknown : {"x", "", "eleven", "a", "a%2Fb", "%00", "%F", "%FF"}) {
    EXPECT_EQ(player.Get(std::string("/coupon/find/") + unknown), "false") << unknown;
  }
  // An unknown route has no answer at all, unlike an unknown coupon, which is answered "false".
  EXPECT_EQ(player.Get("/other"), std::nullopt);
}

TEST_F(Embedded, ANewWorldHasThreeRivalsInEachClassAndIsFoundedOnce) {
  Operator admin = Admin();
  for (int duelClass = 1; duelClass <= 12; ++duelClass) {
    const DbValue directory = admin.Get("PvpClass/" + std::to_string(duelClass));
    ASSERT_EQ(directory.Children().size(), 3u);
    for (const DbChild& entry : directory.Children()) {
      const DbValue snapshot = admin.Get("PvpUsers/" + entry.value.Child("userIndex").Text());
      EXPECT_TRUE(IsWholeSnapshot(snapshot) && IsWholeDirectoryEntry(entry.value)) << entry.key;
      EXPECT_EQ(snapshot.Child("10_userName"), entry.value.Child("userName"));
    }
  }
  EXPECT_EQ(admin.Get("PvpClass/1/rival36/userIndex"), Json("36"));
  EXPECT_EQ(admin.Get("PvpUsers/36/14_battle_info"), Text("135,45,3,225,0,450,1,1"));
  // Opening the world again must not bring back a rival who was removed, as founding it a second
  // time would.
  admin.Remove("PvpUsers/36");
  EXPECT_FALSE(Admin().Get("PvpUsers/36").Exists());
}

TEST_F(Embedded, TheOperatorPrunesWhatTheSharedTablesTookBeforeTheyWereChecked) {
  Operator admin = Admin();
  for (int index = 100; index < 300; ++index) {
    admin.SetJson(fmt::format("PvpUsers/{}", index), R"({"10_userName": "쓰레기"})");
    admin.SetJson(
        fmt::format("PvpClass/1/junk{}", index),
        fmt::format(R"({{"userIndex": {}, "userName": "쓰레기", "pvpScore": 0}})", index));
  }
  admin.SetJson("StageRank/all_rank/junk", R"({"userName": "쓰레기"})");
  const DbValue rivals = admin.Get("PvpClass/2");
  // The operator writes this entry just as it wrote the junk, so it can survive only by being
  // whole, not by who wrote it.
  admin.SetJson("StageRank/all_rank/honest",
                R"({"userIndex": 40, "userName": "하솔팬", "userState": 1, "userLevel": 3,
                    "storyScore": 1, "stageScore": 4, "equipInfo": "-1.-1.-1/-1.-1.-1/-1.-1.-1",
                    "pvpClass": 1})");

  const Operator::Pruned pruned = admin.PruneSharedTables();
  EXPECT_EQ(pruned.directoryEntries, 200);
  EXPECT_EQ(pruned.rankingEntries, 1);
  // The 200 junk entries, 100 to 299, are gone, and the class is back to its three founding
  // rivals.
  EXPECT_EQ(admin.Get("PvpClass/1").Children().size(), 3u);
  EXPECT_EQ(admin.Get("PvpClass/2"), rivals);
  EXPECT_TRUE(admin.Get("StageRank/all_rank/honest").Exists());
  // The snapshots themselves are the players' own, and stay.
  EXPECT_EQ(admin.Get("PvpUsers/100/10_userName"), Text("쓰레기"));
}

TEST_F(Embedded, BadInputIsReportedAndNothingIsReplaced) {
  const auto fails = [](const BackendOptions& options, const char* message) {
    EXPECT_THAT([&] { OpenBackend(options); }, ThrowsMessage<ServiceError>(HasSubstr(message)));
  };
  for (const char* name : {"", "..", "a/b"}) fails(Options(name), "profile's name");

  // Opened once without complaint, so that there is a sound database and a key to damage below.
  OpenBackend(Options());
  const fs::path database = folder.path / "hasol.db";
  // The folder asked for lies beneath a regular file, so it can't be created.
  fails({database / "below"}, "cannot be written");

  const std::string sound = Contents(database);
  // Empty, foreign, cut in half, and last a file whose first 8192 bytes are intact, which a look
  // at its beginning alone would pass. The subtraction needs a sound file of at least 8192 bytes.
  for (const std::string& damaged :
       {std::string(), std::string("no database at all"), sound.substr(0, sound.size() / 2),
        sound.substr(0, 8192) + std::string(sound.size() - 8192, 'x')}) {
    std::ofstream(database) << damaged;
    fails(Options(), "is damaged");
    // The damaged file must stay as it was, not be replaced by a fresh world. EXPECT_TRUE keeps a
    // mismatch from printing the whole file.
    EXPECT_TRUE(Contents(database) == damaged);
  }

  const fs::path key = ProfileFolder(folder.path, "a") / "key";
  // The database is still damaged here, so the complaint about the key has to come before the one
  // about the database.
  std::ofstream(key) << "short";
  fails(Options(), "the key");
  EXPECT_EQ(Contents(key), "short");
}

}  // namespace
}  // namespace hasol::service_test
