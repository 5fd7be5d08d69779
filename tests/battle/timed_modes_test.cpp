// The gate-breaking battle and the duel, played from their sheets.
#include "battle/castle_manager.h"
#include "battle/field_test.h"
#include "online/pvp_manager.h"
#include "platform/slider.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "support/faulty_backend.h"

namespace hasol {
namespace {

const StoredValues kStrong{{"22_upgrade_level", "3000,0,0,0,0,0"}, {"11_player_level", "80"}};
/// Cannot be felled in thirty seconds by a rival of class 1 or an archer of level 1.
const StoredValues kSturdy{{"10_player_state", "2"}, {"11_player_level", "200"}};
const StoredValues kVeteran{
    {"10_player_state", "4"},       {"11_player_level", "250"},
    {"12_player_class_level", "6"}, {"22_upgrade_level", "19000,490,19000,500,300,500"},
    {"40_hero_equip", "55,44,30"},  {"41_magic_equip", "18,15,10"}};

StoredValues operator+(StoredValues values, const StoredValues& defaults) {
  values.insert(defaults.begin(), defaults.end());
  return values;
}

class TimedModeTest : public FieldTest {
 protected:
  void Begin(const StoredValues& values) {
    StartWith(values +
              StoredValues{{"53_tuto_num", "35"}, {"16_contri", "0"}, {"15_special", "0"}});
  }

  int Number(const std::string& key) { return std::stoi(Stored(key)); }
  DbValue Shared(const std::string& path) { return Database().Get(path); }

  void ExpectStageGoesOn() {
    for (const char* leftover : {"Castle_", "Arrow", "Rock", "MatchPlayer"}) {
      EXPECT_EQ(CountShown(leftover), 0) << leftover;
    }
    EXPECT_FALSE(IsShown("enemyCastleSlider") || IsShown("playerHpSlider"));
    const std::string battle = Text("battleNumTxt");
    EXPECT_TRUE(WaitUntil([&] { return Text("battleNumTxt") != battle; }, 10));
  }

  void Search() {
    Tap("rematchButton");
    ASSERT_TRUE(WaitUntil([&] { return IsEnabled("rematchButton"); }, 2));
  }

  /// Leaves one opponent in the class, with these eight battle values.
  void SetOnlyOpponent(int duelClass, const std::string& battleInfo) {
    Database().Set("PvpClass/" + std::to_string(duelClass),
                   DbValue::Branch(
                       {{"rival36", DbValue::Branch({{"userIndex", DbValue(std::int64_t{36})}})}}));
    Database().Set("PvpUsers/36/14_battle_info", DbValue(battleInfo));
  }

  void FightDuel() {
    Tap("startPvpButton");
    WaitFor("pvpRewardButton", 35);
  }

  Faults faults;
};

using CastleTest = TimedModeTest;
using DuelTest = TimedModeTest;

TEST_F(CastleTest, LevelsOpenWithTheStoryAndAStartNeedsATicket) {
  Begin({{"19_max_story", "2"}});
  Game().dataMgr->castleTicket = 0;
  Tap("castleButton");
  Tap("prevCastleButton");
  EXPECT_TRUE(Shows("제일 낮은 관문입니다."));
  Tap("nextCastleButton");
  Tap("nextCastleButton");
  EXPECT_TRUE(Shows("스토리를 더 진행하세요."));
  EXPECT_EQ(Text("castleTitleTxt") + Text("contriRewardTxt"), "두번째 관문x4");
  Tap("castleStartButton");
  EXPECT_TRUE(Shows("입장권이 부족합니다."));
  EXPECT_EQ(Stored("54_castle_total"), "0");

  Tap("tab_2");
  EXPECT_FALSE(IsShown("castlePanel"));
}

TEST_F(CastleTest, TheClockEndsItAndOnlyGatesBrokenInTimeArePaid) {
  Begin(kSturdy + StoredValues{{"22_upgrade_level", "100,0,0,0,0,0"},
                               {"11_player_level", "200"},
                               {"59_month_package", "9,0,0,0"},
                               {"53_tuto_num", "26"}});
  const int tickets = Number("49_castle_ticket"), merit = Number("16_contri");
  Tap("castleButton");
  EXPECT_EQ(Text("contriRewardTxt"), "x4") << "the pass doubles it";
  Tap("castleStartButton");
  EXPECT_EQ(Number("49_castle_ticket"), tickets - 1);
  EXPECT_EQ(Stored("54_castle_total"), "1");
  EXPECT_EQ(Stored("53_tuto_num"), "27");
  Game().battleMgr->view.playerHpSlider->Refill(1e9f);
  ASSERT_TRUE(WaitUntil([&] { return Text("breakTxt") == "4개"; }, 20));
  EXPECT_EQ(CountShown("Enemy_1_"), 5);

  ASSERT_TRUE(WaitUntil([&] { return Number("16_contri") > merit; }, 30));
  EXPECT_EQ(Text("remainTimeTxt"), "0초");
  const int gates = std::stoi(Text("breakTxt"));
  const int heard = TimesHeard("sfx/castle_break");
  WaitFor("castleRewardButton");
  EXPECT_GT(TimesHeard("sfx/castle_break"), heard);
  EXPECT_EQ(Text("breakResultTxt"), "돌파 성문 수 : " + std::to_string(gates) + "개");
  EXPECT_EQ(Number("16_contri"), merit + 4 * gates);
  EXPECT_EQ(Number("48_castle_max"), gates);

  WaitFor("castleStartButton", 4);
  EXPECT_EQ(Text("castleMaxTxt"), std::to_string(gates) + "개");
  ExpectStageGoesOn();
}

TEST_F(CastleTest, AFallEndsItAtOnceAndFormerArchersDoNotShootInWaves) {
  Begin(kStrong +
        StoredValues{{"19_max_story", "3"}, {"78_castle_num", "3"}, {"48_castle_max", "0,0,7"}});
  Tap("castleButton");
  Tap("castleStartButton");
  WaitFor("castleRewardButton", 12);
  EXPECT_EQ(Text("contriResultTxt"), "보상 공적 : 0");
  EXPECT_EQ(Stored("48_castle_max").substr(0, 5), "0,0,7");
  Tap("castleRewardButton");
  ExpectStageGoesOn();

  // The waves of story 1 hold the archers' kind too.
  const auto isUnderFire = [&] { return CountShown("Arrow") > 0 || IsShown("castleResultPanel"); };
  EXPECT_FALSE(WaitUntil(isUnderFire, 40));
}

TEST_F(CastleTest, EveryLevelReturnsToTheStageAlsoInFever) {
  Begin(kVeteran + StoredValues{{"19_max_story", "11"},
                                {"49_castle_ticket", "11"},
                                {"58_once_package", "0,0,0,0,1"}});
  Tap("castleButton");
  bool hadFever = false;
  for (int level = 1; level <= kCastleCount; ++level) {
    SCOPED_TRACE(level);
    ASSERT_TRUE(WaitUntil([&] { return !Battle().isBossFight; }, 25));
    Game().castleMgr->ButtonStartCastleBattle();
    ASSERT_TRUE(WaitUntil([&] { return !Battle().isCastleFight; }, 34));
    hadFever = hadFever || Battle().isFever;
    ExpectStageGoesOn();
    WaitFor("nextCastleButton");
    Tap("nextCastleButton");
  }
  EXPECT_TRUE(hadFever);
  EXPECT_TRUE(Shows("마지막 관문입니다."));
  EXPECT_EQ(Stored("54_castle_total"), "11");
}

TEST_F(TimedModeTest, NeitherStartsWhileOneRunsAndARefusalCostsNothing) {
  Begin(kSturdy + StoredValues{{"67_pvp_user", "1"}});
  const auto expectRefusals = [&](std::string_view notice) {
    const std::string tickets = Stored("49_castle_ticket") + ',' + Stored("50_pvp_ticket");
    Wait(1.5);
    Game().castleMgr->ButtonStartCastleBattle();
    Game().pvpMgr->ButtonStartPvpBattle();
    WaitFrames(2);
    EXPECT_TRUE(Shows(notice));
    EXPECT_EQ(Stored("49_castle_ticket") + ',' + Stored("50_pvp_ticket"), tickets);
  };
  Tap("castleButton");
  Tap("castleStartButton");
  expectRefusals("관문 돌파를 완료하세요");
  Back();
  EXPECT_TRUE(IsShown("castlePlayPanel"));

  Begin({});
  Tap("pvpButton");
  Tap("startPvpButton");
  expectRefusals("일기토를 완료하세요");

  Begin({});
  ASSERT_TRUE(WaitUntil([&] { return Battle().isBossFight; }, 90));
  expectRefusals("대장과의 전투를 완료하세요");
}

TEST_F(DuelTest, APlayerWhoFollowedTheGuideBeatsAHouseRival) {
  Begin(
      {{"53_tuto_num", "27"}, {"11_player_level", "10"}, {"22_upgrade_level", "100,50,100,0,0,0"}});
  const int merit = Number("16_contri");
  Tap("pvpButton");
  EXPECT_FALSE(IsEnabled("startPvpButton"));
  const std::string snapshot = "PvpUsers/" + std::to_string(Game().dataMgr->playerIndex);
  EXPECT_EQ(Shared(snapshot).Children().size(), 7);
  Search();
  EXPECT_EQ(Text("searchNumTxt"), "무료 (1/ 10)");
  EXPECT_TRUE(Shows("연습 상대"));

  FightDuel();
  EXPECT_EQ(Text("pvpResultTxt"), "승");
  const std::string score = Stored("66_pvp_score");
  EXPECT_EQ(Text("pvpWinPointTxt"), "승점 : " + score + "점 획득");
  EXPECT_EQ(Text("pvpContriResultTxt"),
            "보상 공적 : " + std::to_string(Number("16_contri") - merit));
  EXPECT_EQ(Shared(snapshot + "/11_pvpScore").Text(), score);
  EXPECT_EQ(Shared("PvpClass/1/" + UserId() + "/pvpScore").Text(), score);
  EXPECT_EQ(
      Stored("53_tuto_num") + ' ' + Stored("55_pvp_total") + ' ' + Stored("51_pvp_search_num"),
      "28 1 1");

  WaitFor("startPvpButton", 4);
  EXPECT_TRUE(IsEnabled("startPvpButton"));
  ExpectStageGoesOn();
}

TEST_F(DuelTest, HouseRivalsYieldToAPlayerOfTheirClassButNotToOneFarBelowIt) {
  // What a week, a month and three months of play give, without packs.
  const StoredValues kWeek{
      {"10_player_state", "1"},       {"11_player_level", "85"},
      {"12_player_class_level", "2"}, {"22_upgrade_level", "550,200,350,0,0,0"},
      {"40_hero_equip", "28,15,8"},   {"41_magic_equip", "6,3,1"}};
  const StoredValues kMonth{
      {"10_player_state", "2"},        {"11_player_level", "150"},
      {"12_player_class_level", "3"},  {"22_upgrade_level", "3300,490,2400,0,0,0"},
      {"40_hero_equip", "40,17,9"},    {"41_magic_equip", "12,11,10"},
      {"42_weapon_equip", "7,4,-1"},   {"28_weapon_level", "0,0,0,0,0,0,0,60"},
      {"31_armor_level", "0,0,0,0,60"}};
  const StoredValues kSeason{{"10_player_state", "3"},
                             {"11_player_level", "200"},
                             {"12_player_class_level", "4"},
                             {"22_upgrade_level", "10000,490,10000,0,0,0"},
                             {"40_hero_equip", "40,38,35"},
                             {"41_magic_equip", "14,12,11"},
                             {"42_weapon_equip", "11,8,-1"},
                             {"28_weapon_level", "0,0,0,0,0,0,0,0,0,0,0,100"},
                             {"31_armor_level", "0,0,0,0,0,0,0,0,100"}};
  const std::tuple<StoredValues, int, const char*> kCases[] = {
      {kWeek, 2, "승"},  {kWeek, 5, "패"},    {kMonth, 5, "승"},
      {kMonth, 8, "패"}, {kSeason, 10, "승"}, {kVeteran, 12, "승"}};
  for (const auto& [player, duelClass, result] : kCases) {
    const int middleRival = 38 - 3 * duelClass;
    Begin(player + StoredValues{{"67_pvp_user", "1"},
                                {"50_pvp_ticket", "1"},
                                {"65_pvp_class", std::to_string(duelClass)},
                                {"66_pvp_score", std::to_string(LowestScoreOf(duelClass) + 10)},
                                {"60_last_match", std::to_string(middleRival)}});
    Tap("pvpButton");
    FightDuel();
    EXPECT_EQ(Text("pvpResultTxt"), result) << duelClass;
  }
}

TEST_F(DuelTest, AClassChangeMovesTheDirectoryEntry) {
  Begin(kStrong + StoredValues{{"67_pvp_user", "1"}, {"66_pvp_score", "98"}});
  // Only beside a snapshot that can be fought.
  Game().pvpMgr->SetPvpBattleInfo();
  Game().dbMgr->SavePvpScore(Game().dataMgr->pvpScore);
  Game().dbMgr->AddPvpScore();
  const double attack = Battle().atk;
  Tap("pvpButton");
  Tap("startPvpButton");
  ASSERT_TRUE(WaitUntil([&] { return Shows("비장군으로 승급"); }, 30));
  WaitFor("pvpRewardButton");
  EXPECT_EQ(Stored("65_pvp_class") + ' ' + Stored("66_pvp_score"), "2 110");
  EXPECT_FALSE(Shared("PvpClass/1/" + UserId()).Exists());
  EXPECT_EQ(Shared("PvpClass/2/" + UserId() + "/pvpScore").Text(), "110");
  EXPECT_GT(Battle().atk, attack);

  SetOnlyOpponent(2, "1000000000,1E+09,50,1E+09,50,1E+09,12,9");
  Begin({{"66_pvp_score", "100"}, {"60_last_match", "36"}, {"59_month_package", "9,0,0,0"}});
  const int merit = Number("16_contri");
  Tap("pvpButton");
  FightDuel();
  EXPECT_EQ(Text("pvpResultTxt"), "패");
  EXPECT_EQ(Stored("65_pvp_class") + ' ' + Stored("66_pvp_score"), "1 90");
  EXPECT_FALSE(Shared("PvpClass/2/" + UserId()).Exists());
  EXPECT_EQ(Number("16_contri") - merit, 2 * Game().pvpMgr->GetPvpContriPoint());
  ExpectStageGoesOn();
}

TEST_F(DuelTest, WhenTheTimeIsUpTheFullerBarWinsAndATieIsAWin) {
  // Against bars this long, the blows of either side are lost in the rounding.
  const StoredValues kGiant{{"67_pvp_user", "1"},
                            {"10_player_state", "4"},
                            {"11_player_level", "190"},
                            {"12_player_class_level", "1"}};
  for (const auto& [health, result] : {std::pair{"2000000", "승"}, {"2100000", "패"}}) {
    Start();
    SetOnlyOpponent(1, health + std::string(",1,0,1,0,1,1,1"));
    Begin(kGiant);
    Tap("pvpButton");
    FightDuel();
    EXPECT_EQ(Text("pvpRemainTimeTxt") + Text("pvpResultTxt"), std::string("0초") + result);
  }
}

TEST_F(DuelTest, PricesAreShownBeforeTheyAreCharged) {
  Start();
  Begin({{"67_pvp_user", "1"},
         {"50_pvp_ticket", "-1"},
         {"51_pvp_search_num", "12"},
         {"15_special", "26"}});
  Tap("pvpButton");
  EXPECT_EQ(Text("pvpTicketTxt") + ' ' + Text("specialSearchTxt") + ' ' + Text("startSpecialTxt"),
            "0 15 10");
  Search();
  Search();
  EXPECT_TRUE(Shows("인수가 부족합니다"));
  EXPECT_EQ(Stored("15_special") + ' ' + Stored("51_pvp_search_num"), "11 13");
  Tap("startPvpButton");
  EXPECT_EQ(Stored("15_special") + ' ' + Stored("50_pvp_ticket"), "1 -2");
}

TEST_F(DuelTest, ASearchThatFindsNobodySaysSoAndCanBeRepeated) {
  Start();
  SetOnlyOpponent(1, "100,nan,0,1,0,1,1,1");
  // His own index is the last match, and his own entry is in the class.
  Game().pvpMgr->SetPvpBattleInfo();
  Game().dbMgr->AddPvpScore();
  Begin({{"67_pvp_user", "1"}, {"60_last_match", std::to_string(Game().dataMgr->playerIndex)}});
  Tap("pvpButton");
  EXPECT_TRUE(Shows("찾지 못했습니다"));
  EXPECT_FALSE(IsEnabled("startPvpButton"));

  // It does not work through a class full of entries without snapshots.
  for (std::int64_t index = 1000; index < 1200; ++index) {
    Database().Set("PvpClass/1/gone" + std::to_string(index) + "/userIndex", DbValue(index));
  }
  Search();
  EXPECT_TRUE(Shows("찾지 못했습니다"));

  SetOnlyOpponent(1, "100,1,0,1,0,1,1,1");
  Search();
  EXPECT_EQ(Text("enemyHpTxt"), "100");
  EXPECT_TRUE(IsEnabled("startPvpButton"));
}

TEST_F(DuelTest, AFailedReadEndsLikeASearchThatFindsNobody) {
  options.interpose = Suffering(faults);
  Begin({});
  SetOnlyOpponent(1, "100,1,0,1,0,1,1,1");
  Tap("pvpButton");
  for (const char* path : {"PvpClass/1", "PvpUsers/36"}) {
    faults.failedRead = path;
    Search();
    EXPECT_TRUE(Shows("찾지 못했습니다")) << path;
    EXPECT_FALSE(IsEnabled("startPvpButton")) << path;
    faults.failedRead.reset();
    Search();
    EXPECT_TRUE(IsEnabled("startPvpButton")) << path;
  }
}

TEST_F(DuelTest, TwoProfilesOfOneDataFolderMeet) {
  Begin({});
  for (const char* rival : {"rival34", "rival35", "rival36"}) {
    Database().Set(std::string("PvpClass/1/") + rival, DbValue());
  }
  TestPlayer other(DataFolder(), "달빛", "other");
  other.StartWith(kStrong + StoredValues{{"24_hero_level", "0,1"},
                                         {"40_hero_equip", "-1,-1,1"},
                                         {"53_tuto_num", "35"}});
  // He is listed once he has opened the duel screen, and beaten a boss.
  other.Tap("pvpButton");
  other.Back();
  ASSERT_TRUE(other.WaitUntil([&] { return other.IsShown("bossResultPanel"); }, 60));
  other.Quit();

  Tap("pvpButton");
  Search();
  EXPECT_EQ(Text("enemyNameTxt") + ' ' + Text("enemyPointTxt"), "달빛 0");
  Tap("startPvpButton");
  EXPECT_EQ(CountShown("Hero_1"), 1);
  WaitFor("pvpRewardButton", 35);
  EXPECT_EQ(Text("pvpResultTxt"), "패");
  EXPECT_EQ(CountShown("Hero_1"), 0);
}

}  // namespace
}  // namespace hasol
