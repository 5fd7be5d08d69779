/*
 * Runs the game's start from the title to the first battle and checks that what the screen says
 * agrees with what the database holds. Each test prepares the database or the faults, passes the
 * title, and then reads texts, nodes and stored values. The database outlives a start, so many
 * tests quit and start again to see what the next start makes of it. Faults reach the game through
 * options.interpose, which has to be set before the start that is to suffer them. Where two
 * players compete, a second TestPlayer works on the same data folder.
 */
#include <fstream>

#include "platform/engine.h"
#include "platform/input_field.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "scenes/wiring.h"
#include "support/faulty_backend.h"
#include "support/flow_test.h"

namespace hasol {
namespace {

class StartUp : public FlowTest {
 protected:
  // The argument brings its own leading slash: User("/username") is the name's node below the
  // account, and User() is the whole account.
  std::string User(const char* below = "") { return "users/" + UserId() + below; }
  /// What the battle has earned, as the record should hold it.
  StoredValues Earnings() {
    const DataManager& data = *FindManagers(GetEngine())->dataMgr;
    return {{"14_gold", std::to_string(data.gold)},
            {"13_player_exp", std::to_string(data.playerExp)},
            {"47_dead_enemy", std::to_string(data.totalDeadEnemy)}};
  }
  // Passes the title only when no game is running, which is also so before the first start; a
  // later call therefore goes on in the same dialog. Typing adds to what the field still holds, so
  // offering "달빛" and then "2" sends "달빛2". An empty name types nothing and only presses the
  // button.
  static void OfferName(TestPlayer& player, const std::string& name) {
    if (player.HasQuit()) player.PassTitle();
    player.WaitFor("userNameInput", 30);
    player.Tap("userNameInput");
    if (!name.empty()) player.Type(name);
    player.Tap("createButton");
  }

  // Tests hand this to Suffering() once and change its fields afterwards, even while a game runs,
  // so the wrapper has to see this object itself and not a copy.
  Faults faults;
};

TEST_F(StartUp, ANewPlayerGetsTheIntroAnIndexAndARecordAndLaterGoesStraightIn) {
  // The counter of indexes given out: the new player has to get 41 + 1 = 42 below.
  Database().Set("UserStamp/UserStampVal", DbValue(std::int64_t{41}));
  PassTitle();
  Wait(17);
  EXPECT_TRUE(IsShown("intro"));
  EXPECT_FALSE(CanTap("tab_0"));
  // Nothing of the account may exist before a name is accepted, so a player who leaves during the
  // intro leaves no trace.
  EXPECT_FALSE(Database().Get(User()).Exists());

  OfferName(*this, "청풍");
  Wait(0.5);
  EXPECT_EQ(Text("userNameTxt"), "청풍");
  EXPECT_EQ(Text("expTxt"), "0 / 250");
  EXPECT_EQ(Database().GetJson(User("/userIndex/index")), "42");
  // A sample of a new record's values. 76_reset_val begins at 5, the value on which the migration
  // test below ends, so a new account has no step left to run.
  const StoredValues expected = {{"23_skill_level", "1,1,1,0,0,0,0,0,0,0"},
                                 {"40_hero_equip", "-1,-1,-1"},
                                 {"48_castle_max", "0,0,0,0,0,0,0,0,0,0"},
                                 {"58_once_package", "0,0,0,0,0,0,0,0"},
                                 {"60_last_match", "36"},
                                 {"66_pvp_score", ""},
                                 {"76_reset_val", "5"},
                                 {"78_castle_num", "1"}};
  for (const auto& [key, text] : expected) EXPECT_EQ(Stored(key), text) << key;
  // The time itself is not known here, so only its form is checked.
  EXPECT_TRUE(ParseKoreanTime(Stored("74_login_time")));

  PassTitle();
  EXPECT_FALSE(IsShown("intro"));
  EXPECT_EQ(Text("userNameTxt"), "청풍");
}

TEST_F(StartUp, AnotherVersionEndsOnTheVersionPanel) {
  // A single trailing blank makes it another version: the two texts have to be equal, with no
  // trimming.
  Database().Set("Version/current_version",
                 DbValue(std::string(Engine::ApplicationVersion()) + ' '));
  PassTitle();
  Wait(30);
  EXPECT_TRUE(IsShown("versionPanel"));
  EXPECT_FALSE(IsShown("userNameInput"));
  EXPECT_FALSE(IsShown("storeButton")) << "no store page is set";
  Tap("quitButton");
  EXPECT_TRUE(HasQuit());

  // The stream is a temporary and closes at the end of this statement, so the settings are on disk
  // before the next start reads them.
  std::ofstream(DataFolder() / "settings.toml") << "store_link = 'https://store.test'";
  PassTitle();
  WaitFor("storeButton", 30);
  Tap("storeButton");
  EXPECT_EQ(OpenedLinks(), std::vector<std::string>{"https://store.test"});
  EXPECT_TRUE(IsShown("versionPanel"));
}

TEST_F(StartUp, WithoutNetworkThePlayerIsToldSoAndSignedInWhenItComes) {
  Launch();
  // Cut after the launch but before the start button, so it is the sign-in that meets the missing
  // network.
  Network(false);
  WaitFor("startButton");
  Tap("startButton");
  Wait(5);
  EXPECT_TRUE(Shows("연결 끊김")) << ScreenText();
  // Nothing is tapped after this: the game has to notice the network and go on by itself.
  Network(true);
  WaitFor("userNameInput", 30);
}

TEST_F(StartUp, AFailedReadOfTheIdentityOrTheRecordStartsNothingAndWritesNothing) {
  Start();
  Quit();
  // Writing an empty value removes the mark that a start leaves in the record. The same seed draws
  // the same mark again, so with the old one in place a start that wrongly went through could
  // write it and still pass the comparison below.
  Database().Set(User("/user_info/64_random_val"), DbValue());
  const DbValue before = Database().Get(User());
  options.interpose = Suffering(faults);
  // The empty path fails the read of the whole account, the other one only the read of the record.
  for (const char* below : {"", "/user_info"}) {
    faults.failedRead = User(below);
    PassTitle();
    Wait(3);
    EXPECT_TRUE(Shows("데이터 베이스 오류")) << below;
    Quit();
    EXPECT_TRUE(Database().Get(User()) == before) << below;
  }
}

TEST_F(StartUp, ARefusedSignInSaysUnderItsPanelThatTheGameCouldNotConnect) {
  options.interpose = Suffering(faults);
  faults.refusedSignIn = "too many new accounts from this address";
  PassTitle();
  WaitFor("retrySignInButton");
  // The line under the panel says where the start stopped, not what was under way before.
  EXPECT_EQ(Text("debugTxt"), "접속하지 못했습니다.");
  EXPECT_TRUE(Shows("이 주소에서 새 계정을 너무 많이 만들었습니다."));

  // Still refused: the second failure has to leave the same line and not one about a sign-in under
  // way.
  Tap("retrySignInButton");
  Wait(0.1);
  EXPECT_EQ(Text("debugTxt"), "접속하지 못했습니다.");
  faults.refusedSignIn.reset();
  Tap("retrySignInButton");
  WaitFor("userNameInput", 30);
  EXPECT_FALSE(IsShown("signInPanel"));
}

TEST_F(StartUp, ATimeReplyThatIsNoDateAndTimeStoresNothing) {
  Start();
  const std::string first = Stored("74_login_time");
  options.interpose = Suffering(faults);
  // In turn a text that is no time, a date without its time, a day that February does not have,
  // and an empty reply. The stored time has to survive each of them.
  for (const char* body : {"Bad Gateway", "2024-03-05", "2024-02-30 12:00:00", ""}) {
    faults.webBody = body;
    Restart();
    EXPECT_EQ(Stored("74_login_time"), first) << body;
  }
  // A proper reply is stored exactly as it came, which also shows that the replies above did reach
  // the game and were turned down.
  faults.webBody = "2024-03-05 09:00:00";
  Restart();
  EXPECT_EQ(Stored("74_login_time"), faults.webBody);
}

TEST_F(StartUp, ANicknameMustBeValidAndOnlyOneOfTwoPlayersWinsIt) {
  OfferName(*this, "");
  EXPECT_TRUE(Shows("닉네임을 입력하세요"));
  // A forbidden sign, a blank at the end, a colon between blanks, and a zero-width space that the
  // eye cannot see.
  for (const char* lookalike : {"a<", "달빛 ", "달빛 : 안녕", "달\u200B빛"}) {
    OfferName(*this, lookalike);
    EXPECT_TRUE(Shows("쓸 수 없습니다")) << lookalike;
  }
  EXPECT_FALSE(Database().Get(User("/username")).Exists());
  Quit();

  // The rival takes the name after this player's test has found it free.
  TestPlayer rival(DataFolder(), "달빛", "rival");
  OfferName(*this, "달빛");
  rival.Start();
  Wait(0.5);
  // Losing the name must leave the dialog usable, or the player could not offer another one.
  EXPECT_TRUE(IsEnabled("createButton"));
  EXPECT_EQ(Text("debugTxt"), "아이디 중복입니다. 재입력하세요.");

  OfferName(*this, "2");
  Wait(0.5);
  EXPECT_EQ(Text("userNameTxt"), "달빛2");
}

TEST_F(StartUp, ANameTypedInItsPartsIsSentComposedAndRefusedWhenItLooksLikeAHeldOne) {
  TestPlayer holder(DataFolder(), "Caf\u00E9", "holder");
  holder.Start();
  // An e followed by a combining accent is two code points; composed, it is the single U+00E9 that
  // the holder has. The field shows the composed form afterwards, so the "2" typed below is added
  // to that.
  OfferName(*this, "Cafe\u0301");
  Wait(0.5);
  EXPECT_EQ(Text("debugTxt"), "아이디 중복입니다. 재입력하세요.");
  EXPECT_EQ(Text("userNameInput"), "Caf\u00E9");

  OfferName(*this, "2");
  Wait(0.5);
  EXPECT_EQ(Database().Get(User("/username/name")), DbValue("Caf\u00E92"));
}

TEST_F(StartUp, ARefusedNicknameIsToldWhyAndNothingIsWritten) {
  TestPlayer holder(DataFolder(), "Alice", "holder");
  holder.Start();
  const std::pair<const char*, const char*> cases[] = {
      {"\u0410lice", "함께 쓸 수 없는 문자가 섞여"},  // a Cyrillic А
      {"하솔팬\u0301", "한글에 붙인 부호"},
      {"운영자", "운영자의 것으로 보일 수 있는"},
      {"GM하솔", "운영자의 것으로 보일 수 있는"},
      {"AIice", "똑같아 보입니다"},  // a capital I
      {"Alice", "이미 사용 중인 닉네임"},
  };
  for (const auto& [name, reason] : cases) {
    OfferName(*this, name);
    Wait(0.5);
    EXPECT_TRUE(Shows(reason)) << name << ": " << ScreenText();
    // Each case has its own reason, and the one about invisible characters would be wrong for all
    // of them.
    EXPECT_FALSE(Shows("보이지 않는 문자")) << name;
    EXPECT_TRUE(IsEnabled("createButton")) << name;
    Wait(3);  // until the notice has gone
    // Typing adds to the field, so without this the next case would be sent as the tail of the
    // name just refused.
    Find("userNameInput").Get<InputField>()->SetText("");
  }
  EXPECT_FALSE(Database().Get(User("/username")).Exists());
}

TEST_F(StartUp, AnAccountWhoseCreationBrokeOffIsCompletedAndKeepsWhatItHas) {
  // The account has a name and one value of its record, but no index and nothing else. The start
  // has to fill in the rest, such as the 3 castle tickets, without touching the value that is
  // there.
  Database().Set(User("/username/name"), DbValue("청풍"));
  Store({{"15_special", "1234567"}});
  Start();
  EXPECT_EQ(Text("specialTxt"), "1,234,567");
  EXPECT_EQ(Stored("15_special"), "1234567");
  EXPECT_EQ(Stored("49_castle_ticket"), "3");
  EXPECT_TRUE(Database().Get(User("/userIndex/index")).Exists());
}

TEST_F(StartUp, APlayerWhoseNicknameTheOperatorRemovedChoosesANewOneAndKeepsHisAccount) {
  StartWith({{"15_special", "1234567"}});
  // Kept for the comparison at the end: choosing a new name must neither give the account another
  // index nor move the counter that indexes are drawn from.
  const DbValue index = Database().Get(User("/userIndex/index"));
  const DbValue counter = Database().Get("UserStamp/UserStampVal");
  Quit();
  Database().Remove(User("/username"));

  PassTitle();
  WaitFor("userNameInput", 30);
  EXPECT_EQ(Text("debugTxt"), "운영자가 닉네임을 지웠습니다. 새 닉네임을 정해 주십시오.");
  OfferName(*this, "새바람");
  ASSERT_TRUE(WaitUntil([&] { return !IsShown("loadingPanel"); }, 10)) << ScreenText();
  EXPECT_EQ(Text("userNameTxt"), "새바람");
  EXPECT_EQ(Text("specialTxt"), "1,234,567");
  EXPECT_EQ(Database().Get(User("/userIndex/index")), index);
  EXPECT_EQ(Database().Get("UserStamp/UserStampVal"), counter);
}

TEST_F(StartUp, AFailedIndexStepSaysSoAndTheSameNicknameCanBeTriedAgain) {
  faults.failedTransact = true;
  options.interpose = Suffering(faults);
  OfferName(*this, "청풍");
  Wait(0.5);
  EXPECT_EQ(Text("debugTxt"), "닉네임을 만들지 못했습니다. 다시 시도해 주세요.");
  EXPECT_TRUE(IsEnabled("createButton"));

  faults.failedTransact = false;
  // Only the button is tapped, because the field still holds the refused attempt's name.
  Tap("createButton");
  ASSERT_TRUE(WaitUntil([&] { return !IsShown("loadingPanel"); }, 10)) << ScreenText();
  EXPECT_EQ(Text("userNameTxt"), "청풍");
}

TEST_F(StartUp, AValueThatCannotBeUsedIsNamedAndNothingIsWritten) {
  Start();
  Quit();
  const DbValue sound = Database().Get(User());
  // Each value is out of its range, is no number, or, for 22_upgrade_level, has seven entries
  // where the game keeps six. A list that is too short is no damage, as the next test shows.
  const StoredValues damages = {
      {"10_player_state", "5"},      {"12_player_class_level", "7"},
      {"13_player_exp", "many"},     {"14_gold", "-1"},
      {"18_cur_story", "12"},        {"22_upgrade_level", "0,0,0,0,0,0,0"},
      {"42_weapon_equip", "0,16,0"}, {"45_play_time", "nan"},
      {"65_pvp_class", "0"},         {"78_castle_num", "12"}};
  for (const auto& [key, text] : damages) {
    // The sound account is put back first, so that each round has exactly one damaged value and
    // the message can only name that one.
    Database().Set(User(), sound);
    Store({{key, text}});
    const DbValue damaged = Database().Get(User());
    PassTitle();
    Wait(3);
    EXPECT_TRUE(Shows(key)) << ScreenText();
    EXPECT_FALSE(CanTap("tab_0"));
    Quit();
    EXPECT_TRUE(Database().Get(User()) == damaged) << key;
  }
}

TEST_F(StartUp, LargeAmountsAndShortListsLoadAndIncomeSaturates) {
  // This is 2^64 - 1, so one more coin would wrap an unsigned 64-bit sum to 0. The contribution
  // below is 7 short of 2147483647, and adding 100 has to stop there.
  StartWith({{"14_gold", "18446744073709551615"},
             {"16_contri", "2147483640"},
             {"11_player_level", "100"},
             {"13_player_exp", "12345"},
             {"22_upgrade_level", "2,5"},
             {"46_ads_num", "7"}});
  DataManager& data = *FindManagers(GetEngine())->dataMgr;
  data.AddGold(1);
  data.AddContri(100);
  // Only the three largest units are shown, and a group loses its leading zero: 1844 6744 0737
  // 0955 1615 ends after 737억.
  EXPECT_EQ(Text("goldTxt"), "1844경6744조737억");
  EXPECT_EQ(Text("contriTxt"), "2,147,483,647");
  EXPECT_EQ(Text("expTxt"), "1만2345 / 9만3800");
  EXPECT_EQ(data.upgradeLv, (std::array{2, 5, 0, 0, 0, 0}));
  EXPECT_EQ(data.viewAdsNum, 7);
}

TEST_F(StartUp, AnOldRecordIsMigratedOnceAndItsCompensationIsSavedWithTheStep) {
  StartWith({{"76_reset_val", "1"},
             {"21_max_stage", "150"},
             {"58_once_package", "0,0,1,1,0"},
             {"59_month_package", "0,1,2,3"},
             {"70_coupon_list", "1,0,0,0,0,1"},
             {"15_special", "5"},
             {"18_cur_story", "3"},
             {"19_max_story", "4"}});
  // The compensation is 2000 on top of the 5 that were there. The coupon list grows from six
  // entries to ten and keeps its first mark but not its sixth.
  const StoredValues expected = {{"76_reset_val", "5"},
                                 {"15_special", "2005"},
                                 {"21_max_stage", "100"},
                                 {"59_month_package", "0,0,0,0"},
                                 {"70_coupon_list", "1,0,0,0,0,0,0,0,0,0"},
                                 {"78_castle_num", "3"}};
  for (const auto& [key, text] : expected) EXPECT_EQ(Stored(key), text) << key;
  // The amount is already stored at this point but not yet announced, so a player who quits before
  // the notice still has it.
  EXPECT_FALSE(Shows("2000"));
  Wait(3);
  EXPECT_TRUE(Shows("2000"));

  Quit();
  // With only the castle number missing, the next start works it out again as 3, and with
  // 76_reset_val at 5 the 2000 are not paid a second time.
  Database().Set(User("/user_info/78_castle_num"), DbValue());
  Start();
  EXPECT_EQ(Stored("15_special"), "2005");
  EXPECT_EQ(Stored("78_castle_num"), "3");
}

TEST_F(StartUp, TheTimerSavesPlayTimeAndEndsABlockedGameAfterTenMinutes) {
  Start();
  Store({{"63_block", "1"}});
  // Just short of the ten minutes: the play time last saved is nine whole minutes, 9 * 60 = 540.
  // The six seconds that follow carry the game past 600.
  Wait(595);
  EXPECT_FALSE(HasQuit());
  EXPECT_EQ(Stored("45_play_time"), "540");
  Wait(6);
  EXPECT_TRUE(HasQuit());
}

TEST_F(StartUp, ACleanEndAndTheBackgroundSaveWhatTheBattleSavesOnlyNowAndThen) {
  // Each gives what the record should hold once it is done.
  const std::pair<const char*, std::function<StoredValues()>> endings[] = {
      {"the exit dialog",
       [this] {
         Back();
         Tap("exitButton");
         EXPECT_TRUE(HasQuit());
         return Earnings();
       }},
      {"closing the window",
       [this] {
         // Read before the ending, unlike in the other two cases, so the battle must earn nothing
         // between this line and the save.
         StoredValues earned = Earnings();
         Quit();
         return earned;
       }},
      {"the background",
       [this] {
         Pause(true);
         return Earnings();
       }},
  };
  constexpr double kPlayed = 40;
  StartWith({{"39_quest_level", "1"}});  // Whose gold waits for the next save of gold.
  for (const auto& [way, end] : endings) {
    Restart();
    // Play time adds up over all starts, so each round measures only its own share, which has to
    // lie between 40 and 42 seconds.
    const double playedBefore = std::stod(Stored("45_play_time"));
    Wait(kPlayed);
    const StoredValues earned = end();
    for (const auto& [key, text] : earned) EXPECT_EQ(Stored(key), text) << way << ": " << key;
    // The start's last frames and the taps of the ending add a little.
    const double played = std::stod(Stored("45_play_time")) - playedBefore;
    EXPECT_GE(played, kPlayed) << way;
    EXPECT_LT(played, kPlayed + 2) << way;
  }
  // Without a single fallen enemy the comparisons above could pass on zeros alone.
  EXPECT_NE(Stored("47_dead_enemy"), "0");
}

TEST_F(StartUp, ASecondStartOfTheAccountStopsTheFirstWhichWritesNothingMore) {
  Start();
  // Given no name or identity of its own, unlike the rivals above, this player signs in to the
  // same account.
  TestPlayer later(DataFolder());
  // Another seed draws another mark, and by that the first game sees that the account has been
  // taken over.
  later.options.seed = 2;
  later.Start();
  ASSERT_TRUE(WaitUntil([&] { return IsShown("stopNoticePanel"); }, 2));
  DbManager& db = *FindManagers(GetEngine())->dbMgr;
  // Both writes are tried after the notice is up and before the game ends, the time in which the
  // first game could still spoil the second one's record.
  db.SaveContri(777);
  db.AddRankScore();
  Wait(1.1);
  EXPECT_TRUE(HasQuit());
  EXPECT_FALSE(Database().Get("StageRank/all_rank/" + UserId()).Exists());
  EXPECT_EQ(Stored("16_contri"), "0");
  later.Wait(5);
  EXPECT_FALSE(later.HasQuit());
}

TEST_F(StartUp, ASecondStartWithTheSameMarkStopsTheFirstAtItsNextSave) {
  Start();
  const std::string mark = Stored("64_random_val");
  TestPlayer later(DataFolder());
  // With the same seed both games hold the same mark, so the first cannot tell from it that it was
  // replaced and goes on until it tries to save.
  later.Start();
  ASSERT_EQ(Stored("64_random_val"), mark);
  FindManagers(GetEngine())->dbMgr->SaveContri(777);
  EXPECT_TRUE(WaitUntil([&] { return HasQuit(); }, 2));
}

}  // namespace
}  // namespace hasol
