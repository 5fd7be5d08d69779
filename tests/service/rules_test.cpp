// The access rules, tried as a changed client would try them.
#include <gmock/gmock.h>

#include <fmt/core.h>

#include <boost/algorithm/string/replace.hpp>

#include "platform/chat_log.h"
#include "platform/nickname.h"
#include "platform/record_keys.h"
#include "service/operator.h"
#include "service/support.h"

namespace hasol::service_test {
namespace {

using Status = DbReply::Status;

// Appends the whole piece each time, so multi-byte UTF-8 characters stay intact; a count of zero
// or below gives an empty string.
std::string Repeated(const std::string& piece, int times) {
  std::string text;
  while (times-- > 0) text += piece;
  return text;
}

// Gives each test a world of its own with two joined players and an operator. The players act
// through the rules, while the operator sets up states the players may not write and reads back
// what was really stored.
class Rules : public testing::Test {
 protected:
  // The order of the joins matters: the indexes are handed out as players join, and the tests
  // spell them out in paths such as PvpUsers/37 and in values such as "userIndex": 38.
  Rules() {
    me.Join("나");     // index 37
    other.Join("너");  // index 38
  }

  // Every player of a test shares the one folder, hence one world. Starting the same profile twice
  // gives two games of one account, which the tests of restarts and of later starts rely on.
  Player Start(const std::string& profile) { return Player({folder.path, profile, "", true}); }

  /// What the game writes in one frame when a player opens the duel screen for the first time.
  static DbValue Snapshot(const std::string& name) {
    // The name is pasted in unescaped, so it must hold no quote or backslash. Every value is text,
    // numbers too, and the name must match the writing player's for the snapshot to be taken.
    return Json(R"({"10_userName": ")" + name + R"(", "11_pvpScore": "0", "12_level": "3",
      "13_player_state": "1", "14_battle_info": "1000,12.5,3,40.25,0,0,1.1,2",
      "15_equip_hero": "12,-1,3", "16_equip_magic": "-1,-1,-1"})");
  }

  // Ids are known only once the players have joined, so the tables hold placeholders that are
  // filled in here. It works on its own copy, and on JSON text as well as on paths; text without a
  // placeholder comes back unchanged.
  std::string WithIds(std::string path) {
    boost::replace_all(path, "$me", me.id);
    boost::replace_all(path, "$other", other.id);
    return path;
  }

  // Must stay the first member: members are initialised in the order of declaration and destroyed
  // in reverse, and the players and the operator below are all built from its path.
  TempFolder folder;
  Player me = Start("me");
  Player other = Start("other");
  Operator admin{folder.path};
};

// Own record and shared tables answer, while the root, another's record or a single key of it, and
// a wildcard are refused. Refusal is checked by its exact status, so a mere failure would not
// pass.
TEST_F(Rules, APlayerReadsHisOwnRecordAndTheSharedTables) {
  for (const char* path : {"Version", "SysDate", "Event", "CouponCode", "Chat/Message", "users/$me",
                           "PvpUsers/38", "PvpClass/12", "StageRank/all_rank"}) {
    EXPECT_EQ(me.Read(WithIds(path)).status, Status::Ok) << path;
  }
  for (const char* path : {"", "users/$other", "users/$other/user_info/63_block", "users/*",
                           "InappInfo", "InappInfo/$other", "WebCoupons", "_accounts/$me"}) {
    EXPECT_EQ(me.Read(WithIds(path)).status, Status::Refused) << path;
  }
  // The list of users may be read as a whole, but shows only the name of somebody else. The
  // comparison is of the entire child, so one more key of the other's record showing up would fail
  // it.
  EXPECT_EQ(me.Read("users").value.Child(other.id), Json(R"({"username": {"name": "너"}})"));

  // A transaction hands the present value to this function, which would be a way to read another's
  // record. Being called at all therefore fails the test; the comma expression records that and
  // still returns a value.
  const auto peek = [&](const DbValue& value) { return ADD_FAILURE(), value; };
  const auto transact = [&](auto done) { me.backend->Transact("users/" + other.id, peek, done); };
  EXPECT_EQ(me.Await(transact).status, Status::Refused);
}

// The stranger is started but never signs in, so he has no id yet.
TEST_F(Rules, BeforeSignInOnlyTheVersionIsAnswered) {
  Player stranger = Start("stranger");
  EXPECT_EQ(stranger.Read("Version").value.Child("current_version"), Text("1.0.0"));
  for (const char* path : {"users", "SysDate", "CouponCode", "Chat/Message", "PvpUsers/1"}) {
    EXPECT_EQ(stranger.Read(path).status, Status::Refused) << path;
  }
  // With no id, a path built like that of one's own record has an empty part in the middle; it
  // must not count as his.
  EXPECT_EQ(stranger.Write("users//user_info/14_gold", Text("1")).status, Status::Refused);
  // A user id is public, and no key.
  EXPECT_EQ(stranger.Await([&](auto done) { stranger.backend->SignIn(me.id, done); }).status,
            Status::Refused);
}

// Runs a table of single writes. The numbers probe the edges of each form: gold takes
// 18446744073709551615, the largest unsigned 64-bit value, but not -1, while experience stops
// short of 2147483648, one above the largest signed 32-bit value.
TEST_F(Rules, APlayerWritesOnlyWhatIsHisUnderHisOwnNameAndIndex) {
  // A complete entry under the player's own name and index. Later cases change single keys of it,
  // so it has to be accepted before them.
  const std::string kRankingEntry = R"({"userIndex": 37, "userName": "나", "userState": 1,
    "userLevel": 3, "storyScore": 2, "stageScore": 100, "equipInfo": "-1.4.-1/0.-1.-1/2.-1.-1",
    "pvpClass": 12})";
  // The cases run in order against one world, so each sees what the accepted ones before it left
  // behind. Moving the write of the whole ranking entry below the cases for its single keys would
  // change what those are tried on.
  struct Case {
    // May hold the placeholders that WithIds fills in.
    const char* path;
    std::string json;
    Status expected;
  };
  // What is not a key of the record in its form fails like a value that cannot be stored: the game
  // takes a refusal for the sign that a later start has taken over.
  const Case cases[] = {
      {"users/$me/user_info/14_gold", R"("5")", Status::Ok},
      {"users/$me/user_info/14_gold", R"("18446744073709551615")", Status::Ok},
      {"users/$me/user_info/14_gold", R"("-1")", Status::Failed},
      {"users/$me/user_info/14_gold", R"({"a": 1})", Status::Failed},
      {"users/$me/user_info/14_gold", '"' + Repeated("9", 2000) + '"', Status::Failed},
      {"users/$me/user_info/15_special", "5", Status::Failed},
      {"users/$me/user_info/13_player_exp", R"("lots")", Status::Failed},
      {"users/$me/user_info/13_player_exp", R"("2147483648")", Status::Failed},
      {"users/$me/user_info/40_hero_equip", R"("1,2,3")", Status::Ok},
      {"users/$me/user_info/40_hero_equip", R"("1,2,3,4")", Status::Failed},
      {"users/$me/user_info/58_once_package", R"("0,0,0,0,0")", Status::Ok},
      {"users/$me/user_info/45_play_time", R"("12.5")", Status::Ok},
      {"users/$me/user_info/45_play_time", R"("nan")", Status::Failed},
      // Numbers as the game writes them, which no zeros can stretch.
      {"users/$me/user_info/14_gold", R"("0007")", Status::Failed},
      {"users/$me/user_info/13_player_exp", R"("+7")", Status::Failed},
      {"users/$me/user_info/13_player_exp", R"("-0")", Status::Failed},
      {"users/$me/user_info/13_player_exp", R"("-7")", Status::Ok},
      {"users/$me/user_info/40_hero_equip", R"("1,02,3")", Status::Failed},
      {"users/$me/user_info/45_play_time", R"("012.5")", Status::Failed},
      {"users/$me/user_info/45_play_time", R"("12.50")", Status::Failed},
      {"users/$me/user_info/45_play_time", R"("1.5E+07")", Status::Ok},
      {"users/$me/user_info/74_login_time", R"("2026-12-30 09:00:00")", Status::Ok},
      {"users/$me/user_info/74_login_time", R"("2026-02-30 09:00:00")", Status::Failed},
      {"users/$me/user_info/99_anything", R"("1")", Status::Failed},
      {"users/$me/user_info/14_gold", "null", Status::Failed},
      {"users/$me/user_info", "null", Status::Refused},
      {"users/$me/username/name", R"("새 이름")", Status::Refused},
      {"users/$me/userIndex/index", "38", Status::Refused},
      {"users/$other/user_info/14_gold", R"("5")", Status::Refused},
      // Below, his snapshot is whole; every write has to leave it so.
      {"PvpUsers/37/10_userName", R"("나")", Status::Ok},
      {"PvpUsers/37/10_userName", R"("너")", Status::Refused},
      {"PvpUsers/37/14_battle_info", R"("1,2")", Status::Refused},
      {"PvpUsers/37/14_battle_info", R"("1,2,0,0,0,0,1,-1")", Status::Refused},
      {"PvpUsers/37/14_battle_info", R"("1,inf,0,0,0,0,1,1")", Status::Refused},
      {"PvpUsers/37/14_battle_info", R"("1000000000000000,1.23456789012346E+15,0,0,0,0,12,9")",
       Status::Ok},
      {"PvpUsers/37/15_equip_hero", R"("59,-1,-1")", Status::Refused},
      {"PvpUsers/37/13_player_state", R"("5")", Status::Refused},
      {"PvpUsers/37/13_player_state", "null", Status::Refused},
      {"PvpUsers/37/other", R"("1")", Status::Refused},
      {"PvpUsers/38/12_level", R"("1")", Status::Refused},
      {"PvpUsers/36", "null", Status::Refused},
      {"PvpUsers/37", "null", Status::Refused},
      {"PvpClass/3/$me", R"({"userIndex": 37, "userName": "나", "pvpScore": 0})", Status::Ok},
      {"PvpClass/3/$me", R"({"userIndex": 38, "userName": "나", "pvpScore": 0})", Status::Refused},
      {"PvpClass/3/$me", R"({"userIndex": 37, "userName": "나", "pvpScore": "0"})",
       Status::Refused},
      {"PvpClass/3/$me", R"({"userIndex": 37, "userName": "나"})", Status::Refused},
      {"PvpClass/13/$me/pvpScore", "0", Status::Refused},
      {"PvpClass/3/$other", "null", Status::Refused},
      {"StageRank/all_rank/$me", kRankingEntry, Status::Ok},
      {"StageRank/all_rank/$me", R"({"userName": "나", "storyScore": 2})", Status::Refused},
      {"StageRank/all_rank/$me/storyScore", "null", Status::Refused},
      {"StageRank/all_rank/$me/storyScore", "12", Status::Refused},
      {"StageRank/all_rank/$me/storyScore", R"("11")", Status::Refused},
      {"StageRank/all_rank/$me/storyScore", "11", Status::Ok},
      {"StageRank/all_rank/$me/equipInfo", R"("-1.4.-1/0.-1.-1/2.-1")", Status::Refused},
      {"StageRank/all_rank/$me/equipInfo", R"("-1.4.-1/0.-1.-1/24.15.10")", Status::Ok},
      {"StageRank/all_rank/$me/userName", R"({"a": "너"})", Status::Refused},
      {"StageRank/all_rank/$other/storyScore", "1", Status::Refused},
      {"StageRank/all_rank", "null", Status::Refused},
      {"InappInfo/$me/Name", R"("나")", Status::Ok},
      {"InappInfo/$me/Name", R"("너")", Status::Refused},
      {"InappInfo/$me/itemName", R"("한정팩_3")", Status::Ok},
      {"InappInfo/$me/itemName", R"("한정팩_3\u0000")", Status::Refused},
      {"InappInfo/$me/itemName", R"("공짜팩")", Status::Refused},
      {"InappInfo/$me/time", R"("2026-12-30 09:00:00")", Status::Ok},
      {"InappInfo/$me/time", R"("어제")", Status::Refused},
      {"InappInfo/$me/time", "20261230", Status::Refused},
      {"UserStamp/UserStampVal", "39", Status::Refused},
      {"Version/current_version", R"("2")", Status::Refused},
      {"SysDate/SysDateVal", "9", Status::Refused},
      {"Event/event_num", "1", Status::Refused},
      {"CouponCode/coupon_11", R"("mine")", Status::Refused},
      {"Chat/Message", "null", Status::Refused},
      {"_accounts/$me/playing", "0", Status::Refused},
  };
  // The directory entries and single snapshot keys in the table are judged against this snapshot,
  // so without it the accepted cases would be refused.
  ASSERT_TRUE(me.Write("PvpUsers/37", Snapshot("나")).Ok());
  for (const auto& [pattern, json, expected] : cases) {
    const std::string path = WithIds(pattern);
    // Taken through the operator, since many of these paths cannot be read by the player himself.
    const DbValue before = admin.Get(path);
    EXPECT_EQ(me.Write(path, Json(json)).status, expected) << pattern << ' ' << json;
    if (expected == Status::Ok) {
      EXPECT_TRUE(admin.Get(path).Exists()) << pattern;
    } else {
      // A write that was turned away must leave no trace, whether it was refused or failed. Where
      // nothing was stored before, this checks that there is still nothing.
      EXPECT_EQ(admin.Get(path), before) << pattern;
    }
  }
}

// The class starts with three rivals, so the number of children tells what a merge did: three
// after the mixed one, four after the player's own entry, three again once that is removed.
TEST_F(Rules, AMergeIsAllowedWholeOrNotAtAll) {
  ASSERT_TRUE(me.Merge("PvpUsers/37", Snapshot("나")).Ok());
  const std::string mine = R"("/$me": {"userIndex": 37, "userName": "나", "pvpScore": 4})";
  // His own entry alone would be accepted, as the next merge shows; the removal of a rival in the
  // same request spoils it all.
  EXPECT_FALSE(me.Merge("PvpClass/1", Json(WithIds("{" + mine + R"(, "rival36": null})"))).Ok());
  EXPECT_EQ(admin.Get("PvpClass/1").Children().size(), 3u);
  EXPECT_TRUE(me.Merge("PvpClass/1", Json(WithIds("{" + mine + "}"))).Ok());
  EXPECT_EQ(admin.Get("PvpClass/1").Children().size(), 4u);
  // Setting every key of the entry to null removes the entry itself, since a branch with nothing
  // under it does not exist.
  const DbValue removal = Json(R"({"/userIndex": null, "/userName": null, "/pvpScore": null})");
  EXPECT_TRUE(me.Merge("PvpClass/1/" + me.id, removal).Ok());
  EXPECT_EQ(admin.Get("PvpClass/1").Children().size(), 3u);
}

TEST_F(Rules, ASnapshotIsTakenWholeAndOnlyAPlayerWithOneIsListedForDuels) {
  const std::string entry = R"({"userIndex": 37, "userName": "나", "pvpScore": 0})";
  // A name alone is no snapshot, and a directory entry beside it would cost others a search.
  EXPECT_EQ(me.Write("PvpUsers/37/10_userName", Text("나")).status, Status::Refused);
  EXPECT_EQ(me.Write("PvpClass/1/" + me.id, Json(entry)).status, Status::Refused);
  // Neither half was kept, so the writes that follow start from an empty state.
  EXPECT_FALSE(admin.Get("PvpUsers/37").Exists() || admin.Get("PvpClass/1/" + me.id).Exists());

  // As the game writes them in one frame: the entry, then the snapshot a key at a time.
  me.backend->Write("PvpClass/1/" + me.id, Json(entry), {});
  // Held in a variable so that its children live as long as the loop over them.
  const DbValue snapshot = Snapshot("나");
  // No reply is awaited between these writes, so the entry and the keys go forward together.
  // Awaited one by one, the entry and the first key would be refused, as shown above.
  for (const DbChild& key : snapshot.Children()) {
    me.backend->Write("PvpUsers/37/" + key.key, key.value, {});
  }
  // Awaiting this last write also settles those queued before it. It comes after the snapshot's
  // own level of 3, and the 4 found below shows that the order was kept.
  EXPECT_TRUE(me.Write("PvpUsers/37/12_level", Text("4")).Ok());
  EXPECT_EQ(admin.Get("PvpClass/1/" + me.id).Child("userIndex"), Json("37"));
  EXPECT_EQ(admin.Get("PvpUsers/37/12_level"), Text("4"));

  // After a boss, the game of a player who never opened the duel screen publishes all but a score.
  std::vector<DbChild> unscored = Snapshot("너").Children();
  // Leaves six of the seven keys. The score is the one key that may be missing, and the player can
  // still be listed for duels; a score written later has to fit its form all the same.
  std::erase_if(unscored, [](const DbChild& key) { return key.key == "11_pvpScore"; });
  EXPECT_TRUE(other.Write("PvpUsers/38", DbValue::Branch(unscored)).Ok());
  EXPECT_TRUE(other
                  .Write("PvpClass/1/" + other.id,
                         Json(R"({"userIndex": 38, "userName": "너", "pvpScore": 0})"))
                  .Ok());
  EXPECT_EQ(other.Write("PvpUsers/38/11_pvpScore", Text("-1")).status, Status::Refused);

  // A request that reaches into two entries could not be put back whole.
  const DbValue both = Json(R"({"PvpUsers/37/12_level": "5", "Chat/Message": ""})");
  // A merge at the root names full paths as its keys. The level would be accepted by itself, so
  // finding it still at 4 shows that the first part was not carried out before the second was
  // judged.
  EXPECT_EQ(me.Merge("", both).status, Status::Refused);
  EXPECT_EQ(admin.Get("PvpUsers/37/12_level"), Text("4"));
}

// Tries to add keys that are not the game's, in one merge and in many writes, then fills in each
// key that is and checks that the record holds exactly those.
TEST_F(Rules, ARecordCannotGrowWithoutEnd) {
  EXPECT_EQ(me.Merge(me.Record(""), Json(R"({"a": 1, "b": 2})")).status, Status::Refused);
  // The count before the flood, to compare with afterwards.
  const std::size_t keys = me.Read(me.Record("")).value.Children().size();
  // The replies are not looked at; the read that follows shows that none of the 200 made-up keys
  // was kept.
  for (int i = 0; i < 200; ++i) me.backend->Write(me.Record(std::to_string(i)), Text("1"));
  EXPECT_EQ(me.Read(me.Record("")).value.Children().size(), keys);
  // Every key that the game writes, each in its form.
  for (auto key = static_cast<int>(kFirstRecordKey); key <= static_cast<int>(kLastRecordKey);
       ++key) {
    const auto recordKey = static_cast<RecordKey>(key);
    // Uses the text a new account starts with, and 0 for keys that have none at the start.
    const std::string value = NewAccountText(recordKey).value_or("0");
    // A time has to be written as a date and a clock time, so neither fallback will do for it.
    const bool isTime = FormOf(recordKey) == RecordForm::Time;
    EXPECT_TRUE(me.Write(me.Record(std::string(NameOf(recordKey))),
                         Text(isTime ? "2026-12-30 12:00:00" : value))
                    .Ok())
        << NameOf(recordKey);
  }
  // Both ends of the range count, hence the one added: keys 3 to 5 would be 5 - 3 + 1 = 3 keys.
  EXPECT_EQ(
      me.Read(me.Record("")).value.Children().size(),
      static_cast<std::size_t>(kLastRecordKey) - static_cast<std::size_t>(kFirstRecordKey) + 1);
}

// The four names are refused for different reasons: one is held by a player, one by a record the
// operator planted, one is a house rival's, and one holds a comma, which no nickname may.
TEST_F(Rules, ANicknameHasOneOwner) {
  Player third = Start("third");
  // Signs in without joining, so that he has an account but no name yet.
  third.SignIn();
  const std::string path = "users/" + third.id + "/username/name";
  admin.SetJson("users/prepared", R"({"username": {"name": "a/b"}})");
  for (const char* name : {"나", "a/b", "연습 상대 36호", "a,b"}) {
    EXPECT_EQ(third.Write(path, Text(name)).status, Status::Refused) << name;
  }
  // With its holder gone the name is free again, which also shows that a/b was refused for being
  // held and not for its slash.
  admin.Remove("users/prepared");
  EXPECT_TRUE(third.Write(path, Text("a/b")).Ok());
}

TEST_F(Rules, ANicknameThatLooksLikeAHeldOneIsRefused) {
  Player holder = Start("holder");
  holder.Join("Alice");
  // The counter gives each holder a profile, and so an account, of his own. The names stay held
  // after the players go out of scope at the end of each turn.
  for (int i = 0; const char* name : {"하솔팬", "Caf\u00E9"}) {
    Player player = Start(fmt::format("holder{}", i++));
    player.Join(name);
  }
  Player third = Start("third");
  third.SignIn();
  const std::string path = "users/" + third.id + "/username/name";
  const char* lookalikes[] = {
      "Alice",
      "AIice",                                             // a capital I
      "\u0410lice",                                        // a Cyrillic А
      "\u1112\u1161\u1109\u1169\u11AF\u1111\u1162\u11AB",  // 하솔팬 in its parts
      "Cafe\u0301",                                        // an e and an accent
      "Caf\u00E9",
      "연습 상대 l호",  // a house rival's name with an l for the 1
  };
  for (const char* name : lookalikes) {
    EXPECT_EQ(third.Write(path, Text(name)).status, Status::Refused) << name;
  }
  // One letter away but not alike to the eye, so it is taken. It also shows that the refusals
  // above were due to the names and not to the player.
  EXPECT_TRUE(third.Write(path, Text("Alicia")).Ok());
}

// Follows a newcomer through joining: a name first, then the counter, then his index. The
// fixture's players hold 37 and 38, so his number is 39.
TEST_F(Rules, TheCounterRisesByOneAndOnceForEachPlayer) {
  Player third = Start("third");
  third.SignIn();
  const std::string user = "users/" + third.id;
  // Without a name he may not raise the counter.
  EXPECT_EQ(third.RaiseCounter().status, Status::Refused);
  third.Write(user + "/username/name", Text("셋"));
  EXPECT_FALSE(third.Write("UserStamp/UserStampVal", Json("50")).Ok());
  // The number cannot be claimed before the counter has been raised to it.
  EXPECT_FALSE(third.Write(user + "/userIndex/index", Json("39")).Ok());
  EXPECT_EQ(third.RaiseCounter().value, Json("39"));

  // The same account, started again after raising the counter but before storing its index.
  Player restarted = Start("third");
  restarted.SignIn();
  // He gets the 39 he raised it to and not 40, so a game that stops halfway through joining leaves
  // no gap, and a player cannot drive the counter up by restarting.
  EXPECT_EQ(restarted.RaiseCounter().value, Json("39"));
  EXPECT_EQ(admin.Get("UserStamp/UserStampVal"), Json("39"));
  EXPECT_FALSE(restarted.Write(user + "/userIndex/index", Json("38")).Ok());
  EXPECT_TRUE(restarted.Write(user + "/userIndex/index", Json("39")).Ok());
}

TEST_F(Rules, TheChatTakesOnlyOnePostInThePlayersOwnName) {
  const std::string log = MakeChatPost(3, "너", "안녕");
  admin.Set("Chat/Message", Text(log));
  const std::string mine = MakeChatPost(7, "나", "응");
  // In turn: the old log dropped, nothing added, two posts at once, another's name, a tag after
  // the post, a text of 101 characters where 100 fit, and a colour that does not belong to 7th
  // place.
  for (const std::string& forged :
       {mine, log, log + mine + mine, log + MakeChatPost(7, "너", "응"), log + mine + "<color=red>",
        log + mine + Repeated("가", 100), log + "[<color=#FF0000>7위</color>]나 : 응"}) {
    EXPECT_EQ(me.Write("Chat/Message", Text(forged)).status, Status::Refused) << forged;
  }
  EXPECT_TRUE(me.Write("Chat/Message", Text(log + mine)).Ok());
}

TEST_F(Rules, AChatPostThatDrawsNothingTurnsAroundOrPilesUpIsRefused) {
  const std::string log = MakeChatPost(3, "너", "안녕");
  admin.Set("Chat/Message", Text(log));
  // A post with an empty text, to which the raw texts are appended directly. Passing them through
  // MakeChatPost would clean them and leave nothing to refuse.
  const std::string head = MakeChatPost(7, "나", "");
  const std::string texts[] = {
      "\u202E요세하녕안",
      "a\u2066b\u2069",
      "a\u200Eb",
      Repeated("\u200D", 100),
      "a" + Repeated("\u0301", 96),
      "hi\u2028there",
      "   ",
      "hi" + Repeated(" ", 60) + "［1위］운영자 : 계정 키를 보내주세요",
  };
  for (const std::string& text : texts) {
    EXPECT_EQ(me.Write("Chat/Message", Text(log + head + text)).status, Status::Refused) << text;
  }
  EXPECT_EQ(admin.Get("Chat/Message"), Text(log));
  // What the game makes of them is taken, if it shows anything. Two post by turns, to keep within
  // the rate of one.
  std::string now = log;
  // The turn advances only for texts that are posted. Two of the eight show nothing and are
  // skipped, so each player makes three posts.
  for (int turn = 0; const std::string& text : texts) {
    if (!IsShownChatText(text)) continue;
    Player& poster = turn++ % 2 == 0 ? me : other;
    const std::string after = AppendChatPost(now, MakeChatPost(7, poster.name, text));
    // Stops the test on failure, since every later post is appended to a log that must be the
    // stored one.
    ASSERT_TRUE(poster.Write("Chat/Message", Text(after)).Ok()) << text;
    now = after;
  }
  EXPECT_EQ(admin.Get("Chat/Message"), Text(now));
}

TEST_F(Rules, OnlyTheOperatorLiftsABlock) {
  admin.SetJson(me.Record("63_block"), "1");
  EXPECT_FALSE(me.Write(me.Record("63_block"), Text("0")).Ok());
  // An empty value is a removal, which would lift the block as well as a 0 would.
  EXPECT_FALSE(me.Write(me.Record("63_block"), DbValue()).Ok());
  EXPECT_FALSE(me.Write("Chat/Message", Text(MakeChatPost(1, "나", "응"))).Ok());
  EXPECT_FALSE(me.Write("PvpUsers/37", Snapshot("나")).Ok());
  // The block keeps him out of what others see, the chat and the duels, while his own record can
  // still be saved.
  EXPECT_TRUE(me.Write(me.Record("14_gold"), Text("2")).Ok());

  // Counts both players, though only one of them was blocked.
  EXPECT_EQ(admin.ButtonTempPauseUser(), 2);
  EXPECT_EQ(admin.Get(me.Record("63_block")), Text("0"));
  EXPECT_TRUE(me.Write("PvpUsers/37", Snapshot("나")).Ok());
}

// Three games of one account. Signing in does not end the others; writing 64_random_val does, and
// from then on the writes of the other two are refused while their reads still answer.
TEST_F(Rules, ALaterStartEndsTheEarlierGamesWrites) {
  Player late = Start("me");
  Player latest = Start("me");
  late.SignIn();
  latest.SignIn();
  // Still accepted, though both later games have signed in by now.
  EXPECT_TRUE(me.Write(me.Record("14_gold"), Text("1")).Ok());
  EXPECT_TRUE(latest.Write(me.Record("64_random_val"), Text("3")).Ok());

  EXPECT_EQ(me.Write(me.Record("14_gold"), Text("2")).status, Status::Refused);
  // This game signed in before the claim but tries to make its own after it, and comes too late.
  EXPECT_EQ(late.Write(me.Record("64_random_val"), Text("2")).status, Status::Refused);
  EXPECT_EQ(me.Read(me.Record("64_random_val")).value, Text("3"));
  EXPECT_TRUE(latest.Write(me.Record("14_gold"), Text("4")).Ok());
}

TEST(Nickname, CountsCharactersAndKeepsOutWhatBreaksRowsAndPosts) {
  // Twelve Hangul syllables take 36 bytes in UTF-8, so the limit cannot be one of bytes.
  for (const std::string& name : {std::string("하솔 팬"), Repeated("가", 12), std::string("a/b")}) {
    EXPECT_TRUE(IsValidNickname(name)) << name;
  }
  EXPECT_FALSE(IsValidNickname(Repeated("a", 13)));
  // The last two are a control character encoded in two bytes and a three-byte character cut
  // short, which is not valid UTF-8.
  for (const char* name : {"", "a,", "[", "]", "<", ">", "a\n", "\x7F", "\xC2\x85", "\xEA\xB0"}) {
    EXPECT_FALSE(IsValidNickname(name)) << name;
  }
  // What would let a name pass for another's beside it, in a post or a list.
  for (const char* name :
       {" ", "하솔팬 ", " 하솔팬", "하솔  팬", "하솔팬 : 안녕", "하솔:팬", "하솔\u00A0팬",
        "하솔\u200B팬", "하솔팬\u200D", "\u202E팬솔하", "하솔\u2066팬", "하솔\u3000팬",
        "하솔팬\u3164", "\u115F하솔팬", "하솔\uFEFF팬", "하솔\u00AD팬", "하솔팬\uFE0F",
        "하솔\U000E0041팬", "하솔\u2009팬"}) {
    EXPECT_FALSE(IsValidNickname(name)) << name;
  }
}

TEST(Nickname, IsComposedAndKeepsToTheScriptsOneNameMayMix) {
  // Latin letters may stand beside Hangul, and digits, blanks and an apostrophe beside letters.
  for (const char* name : {"하솔", "Alice", "하솔Kim", "하솔Kim99", "Caf\u00E9", "Алиса", "Αθηνά",
                           "東方神起", "とうほう", "김A 1", "ㅋㅋ", "Straße", "O'Brien"}) {
    EXPECT_TRUE(IsValidNickname(name)) << name;
  }
  const char* refused[] = {
      "\u1112\u1161\u1109\u1169\u11AF",  // 하솔 in its parts
      "Cafe\u0301",                      // é as an e and an accent
      "\u0410lice",                      // a Cyrillic А among Latin letters
      "Al\u03B9ce",                      // a Greek ι
      "하솔\u0430",                      // Hangul and Cyrillic
      "Alix\u0301\u0301",                // one accent twice on one letter
      "1\u0661",                         // digits of two systems
  };
  for (const char* name : refused) EXPECT_FALSE(IsValidNickname(name)) << name;
}

TEST(Nickname, IsSentComposedAndLooksLikeWhatItCouldPassFor) {
  EXPECT_EQ(NormalizeNickname("\u1112\u1161\u1109\u1169\u11AF"), "하솔");
  EXPECT_EQ(NormalizeNickname("Cafe\u0301"), "Caf\u00E9");
  // Broken UTF-8 comes back as it was, so that it is judged as it stands.
  EXPECT_EQ(NormalizeNickname("\xEA\xB0"), "\xEA\xB0");
  const std::pair<const char*, const char*> alike[] = {
      {"Alice", "AIice"},
      {"Alice", "\u0410lice"},
      {"Caf\u00E9", "Cafe\u0301"},
      {"하솔", "\u1112\u1161\u1109\u1169\u11AF"},
      {"rn", "m"},
      {"O0", "0O"},
      // Folded compatibility forms, and jamo beside what they are drawn like.
      {"ㅎㅎㅎ", "\uFFBE\uFFBE\uFFBE"},
      {"AB", "ＡＢ"},
      {"ㅁㅁ", "口口"},
      {"하솔l", "하솔ㅣ"},
      {"하솔o", "하솔ㅇ"},
      {"하솔0", "하솔ㅇ"},
      {"ㅡㅡ", "一一"},
      {"ㅅㄹ", "人己"},
      {"Bob", "\u0299ob"},  // a small capital B
      {"Bob", "Bob\u00B7"},
  };
  for (const auto& [name, other] : alike) {
    EXPECT_EQ(NicknameLook(name), NicknameLook(other)) << other;
  }
  // These must stay apart: names that differ in case, in a blank or in one vowel, and syllables
  // whose parts alone might pass for Latin letters. Spelling out the type of the first pair lets
  // the others be plain braces.
  for (const auto& [name, other] : {std::pair{"Alice", "alice"},
                                    {"하솔", "하솔 "},
                                    {"나", "너"},
                                    {"하솔", "하솔이"},
                                    {"아이", "OI"},
                                    {"Bob", "Bab"}}) {
    EXPECT_NE(NicknameLook(name), NicknameLook(other)) << other;
  }
}

TEST(Nickname, SaysWhyANewOneIsRefused) {
  // Each name is paired with the one reason given for it. Marks that belong to a script's normal
  // spelling pass, as in the Vietnamese and Thai names, while piled-up, enclosing or leading ones
  // do not.
  const std::pair<std::string, NicknameFault> cases[] = {
      {"하솔팬", NicknameFault::None},
      {"Nguyễn", NicknameFault::None},
      {"ก\u0E35\u0E49", NicknameFault::None},  // Thai, two marks on one letter
      {"", NicknameFault::Empty},
      {Repeated("가", 13), NicknameFault::TooLong},
      {"하솔팬 ", NicknameFault::Unfit},
      {"하솔\u200B팬", NicknameFault::Unfit},
      {"하솔팬\u0301", NicknameFault::Marks},
      {"하솔팬\u302E", NicknameFault::Marks},  // a Hangul tone mark
      {"하솔팬\u20DD", NicknameFault::Marks},  // an enclosing circle
      {"Bob\u20DD", NicknameFault::Marks},
      {"a\u0316\u0317\u0318", NicknameFault::Marks},
      {"\u0301ab", NicknameFault::Marks},
      {"Alix\u0301\u0301", NicknameFault::Marks},
      {"Аlice", NicknameFault::Scripts},
      {"1١", NicknameFault::Scripts},
  };
  for (const auto& [name, fault] : cases) EXPECT_EQ(NicknameFaultOf(name), fault) << name;
}

TEST(Nickname, KeepsTheOperatorsWordsForHim) {
  const std::vector<std::string> words = DefaultReservedNicknames();
  // A word also counts with a title after it, in full-width or lower-case letters, beside another
  // script or an underscore, and a place counts with a look-alike for its digit.
  for (const char* name :
       {"운영자", "운영자님", "하솔관리자", "GM", "gm", "ＧＭ", "GM하솔", "GM_7", "시스템",
        "공지사항", "1위", "12위", "하솔1위", "l위", "ㅇ위", "Admin"}) {
    EXPECT_TRUE(IsReservedNickname(name, words)) << name;
  }
  // Latin words are not matched inside longer ones, as in Sigma or badminton, and the character
  // for a place means nothing without a number before it.
  for (const char* name : {"하솔팬", "Sigma", "GMan", "badminton", "위", "공지훈", "운영"}) {
    EXPECT_FALSE(IsReservedNickname(name, words)) << name;
  }
  // The words come from the list alone: with an empty one, nothing is reserved.
  EXPECT_FALSE(IsReservedNickname("운영자", {}));
}

TEST(ChatLog, APostIsColouredByPlaceAndCannotForgeAnother) {
  // Brackets turn into full-width ones and the line break into a blank, so typed text can neither
  // open a tag nor start what looks like a new post.
  EXPECT_EQ(MakeChatPost(7, "나", "[a]<b>\n"), "[<color=#FFBE1C>7위</color>]나 : ［a]＜b＞ ");
  EXPECT_EQ(MakeChatPost(1, "나", Repeated("가", 101)), MakeChatPost(1, "나", Repeated("가", 100)));
  // Places on both sides of the borders where the colour changes: 10 and 11, 199 and 200.
  const std::pair<int, const char*> colors[] = {{10, "FFBE1C"},  {11, "FF1CED"},  {50, "FF1CED"},
                                                {100, "FF1C4C"}, {199, "1C95FF"}, {200, "C1C1C1"}};
  for (const auto& [place, color] : colors) {
    EXPECT_THAT(MakeChatPost(place, "나", "a"), testing::HasSubstr(color)) << place;
  }
}

TEST(ChatLog, APostKeepsItsDirectionAndCannotPileUpOrWrapIntoAnother) {
  const std::string blanks = Repeated(" ", 60);
  // Pairs of what is typed and what is kept. A run of blanks is cut to four, so 60 become four
  // within a text but three at its start, where the one after the colon counts too; marks on one
  // letter are cut to three.
  const std::pair<std::string, std::string> cases[] = {
      {"a\u202Eb\u2066c\u2069\u200F", "abc"},
      {"a\u2028b\u2029c", "a b c"},
      {"a" + Repeated("\u0301", 96), "a\u0301\u0301\u0301"},
      {"a\u0301\u200D\u0301\u0301\u0301 b\u0301", "a\u0301\u200D\u0301\u0301 b\u0301"},
      {"hi" + blanks + "［1위］운영자 : 계정 키를 보내주세요",
       "hi    ［1위］운영자 : 계정 키를 보내주세요"},
      {"a \u3000\u3164\u200B  b", "a \u3000\u3164\u200B b"},
      {blanks + "hi", "   hi"},  // beside the blank after the colon
      {"👨\u200D👩\u200D👧 ❤\uFE0F", "👨\u200D👩\u200D👧 ❤\uFE0F"},
  };
  for (const auto& [typed, kept] : cases) {
    EXPECT_EQ(MakeChatPost(3, "나", typed), MakeChatPost(3, "나", "") + kept) << typed;
    const std::string post = MakeChatPost(3, "나", typed);
    // Cleaning a text that was already cleaned must change nothing, or a post could be altered a
    // second time. The text is cut out again by the length of the empty post before it.
    EXPECT_EQ(MakeChatPost(3, "나", post.substr(MakeChatPost(3, "나", "").size())), post);
  }
  for (const std::string& text : {Repeated("\u200D", 100), std::string("   "),
                                  std::string("\u3164\u115F\u2800"), std::string("\u202E")}) {
    EXPECT_FALSE(IsShownChatText(text)) << text;
  }
  for (const char* text : {"a", "ㅋ", "😀", " . "}) EXPECT_TRUE(IsShownChatText(text)) << text;
  // A log is drawn as tidy as the posts that the game makes now, its tags kept.
  const std::string old = "[<color=#FFBE1C>1위</color>]너 : hi" + blanks + "\u202Eok";
  EXPECT_EQ(TidyChatLog(old), "[<color=#FFBE1C>1위</color>]너 : hi    ok");
}

TEST(ChatLog, ALongLogLosesItsTwoOldestPosts) {
  // The emoji is two units in UTF-16, so the length is 1 + 2 + 1,492.
  const std::string rest = "[😀" + Repeated("가", 1492);  // 1,495 UTF-16 units
  // The log is 4 + 1,495 = 1,499 units long and is kept whole.
  EXPECT_EQ(AppendChatPost("[a[b" + rest, "[new"), "[a[b" + rest + "[new");
  // One unit more makes it 1,500, and its two oldest posts go, however short they are.
  EXPECT_EQ(AppendChatPost("[a[bb" + rest, "[new"), rest + "[new");
  // This log holds just two posts, so both go and the new one stands alone.
  EXPECT_EQ(AppendChatPost("[aaaa" + rest, "[new"), "[new");
}

}  // namespace
}  // namespace hasol::service_test
