/*
 * Checks the rules of duels and castle gates by calling them directly, without starting a game.
 * Snapshots are built from a sound set of texts in which a test changes one or two, then read
 * back, and the same texts are put to the check that the service uses, so that both sides agree on
 * what is valid. The ladder tests cover prices, stakes, class changes and their wording. The last
 * tests pin the hit points of duels and gates as exact numbers.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>

#include "battle/castle_rules.h"
#include "battle/duel_rules.h"
#include "battle/player_stats.h"
#include "online/duel_ladder.h"
#include "online/duel_snapshot.h"
#include "platform/random.h"
#include "platform/shared_tables.h"

namespace hasol {
namespace {

using Texts = std::map<std::string, std::string>;

/// A sound snapshot with some texts changed; an empty one removes its key.
std::optional<DuelSnapshot> ReadWith(Texts texts) {
  // Inserting into a map keeps the keys that are already there, so the caller's texts win over
  // these defaults.
  texts.insert({{"10_userName", "달빛"},
                {"11_pvpScore", "42"},
                {"12_level", "7"},
                {"13_player_state", "2"},
                {"14_battle_info", "1000,12.5,3,40.25,0,0,1.1,2"},
                {"15_equip_hero", "58,-1,3"},
                {"16_equip_magic", "-1,-1,20"}});
  std::vector<DbChild> children;
  for (const auto& [key, text] : texts) {
    // An empty text has held its key against the default above, and is now left out, so the
    // snapshot lacks that key altogether.
    if (!text.empty()) children.push_back({key, DbValue(text)});
  }
  return DuelSnapshot::Read(DbValue::Branch(children));
}

TEST(DuelSnapshot, ReadsWhatAnotherGamePublished) {
  // Values at the edges: the largest 64-bit health, and a critical attack with 16 digits, one more
  // than the text keeps. 1234567890123456 is written as 1.23456789012346E+15.
  const PlayerStats stats{.atk = 12.5,
                          .criAtk = 1234567890123456.0,
                          .superCriAtk = 4e30,
                          .health = 18446744073709551615u,
                          .atkSpeed = 12,
                          .moveSpeed = 1.1f,
                          .criPer = 3,
                          .superCriPer = 0.5f};
  const std::string text = BattleInfoText(stats);
  // The order of the eight numbers is a format that other games read: health, attack, critical
  // chance, critical attack, super critical chance, super critical attack, attack speed, move
  // speed.
  EXPECT_EQ(text, "18446744073709551615,12.5,3,1.23456789012346E+15,0.5,4E+30,12,1.1");

  // An unknown key is ignored, so a snapshot with additional values can still be read.
  const DuelSnapshot read = ReadWith({{"14_battle_info", text}, {"99_later", "x"}}).value();
  EXPECT_EQ(std::tuple(read.matchUserHealthVal, read.matchUserAtkVal, read.matchUserCriPerVal,
                       read.matchUserCriAtkVal, read.matchUserSuperCriPerVal,
                       read.matchUserSuperCriAtkVal, read.matchAtkSpeed, read.matchMoveSpeed),
            std::tuple(stats.health, 12.5, 3.0f, 1.23456789012346e15, 0.5f, 4e30, 12.0f, 1.1f));
  EXPECT_EQ(read.matchUserPvpPoint, 42);
  EXPECT_EQ(read.matchUserEquipHeroInfo, (Slots{58, -1, 3}));
  // A missing score counts as 0 and does not spoil the snapshot, unlike the missing values in the
  // next test.
  EXPECT_EQ(ReadWith({{"11_pvpScore", ""}}).value().matchUserPvpPoint, 0);
  // The service takes what a game publishes.
  EXPECT_TRUE(IsSnapshotValue("14_battle_info", text));
  EXPECT_TRUE(
      IsSnapshotValue("14_battle_info",
                      BattleInfoText(PlayerStats{.health = 1, .atkSpeed = 0.01f, .moveSpeed = 9})));
}

TEST(DuelSnapshot, CountsAsEmptyIfAnyValueIsImpossible) {
  // Each case breaks one value, often just past a limit: 2147483648 is one more than a 32-bit int
  // holds, hero 59 and strategist 21 follow the last valid 58 and 20, and -1 is an empty slot
  // while -2 is nothing. One battle info has seven numbers instead of eight.
  const std::pair<const char*, const char*> kCases[] = {
      {"10_userName", ""},
      {"11_pvpScore", "-1"},
      {"11_pvpScore", "2147483648"},
      {"12_level", "0"},
      {"13_player_state", "0"},
      {"13_player_state", "5"},
      {"14_battle_info", "1000,12.5,3,40.25,0,0,1.1"},
      {"14_battle_info", "0,12.5,3,40.25,0,0,1.1,2"},
      {"14_battle_info", "-1,12.5,3,40.25,0,0,1.1,2"},
      {"14_battle_info", "1000,nan,3,40.25,0,0,1.1,2"},
      {"14_battle_info", "1000,-5,3,40.25,0,0,1.1,2"},
      {"14_battle_info", "1000,12.5,3,inf,0,0,1.1,2"},
      {"14_battle_info", "1000,12.5,3,40.25,0,0,1E+09,2"},
      {"14_battle_info", "1000,12.5,3,40.25,0,0,1.1,0"},
      {"15_equip_hero", "59,-1,-1"},
      {"15_equip_hero", "-2,-1,-1"},
      {"15_equip_hero", "1,2"},
      {"16_equip_magic", "-1,-1,21"},
      {"16_equip_magic", ""},
  };
  for (const auto& [key, text] : kCases) {
    // For an empty text this checks a snapshot without the key, while the check below it gets the
    // empty text itself.
    EXPECT_FALSE(ReadWith({{key, text}})) << key << '=' << text;
    // Nor does the service take it from a game.
    EXPECT_FALSE(IsSnapshotValue(key, text)) << key << '=' << text;
  }
}

TEST(DuelLadder, PricesRiseByFiveToTheirLimits) {
  // Searches 0 to 9 are free. The next costs 5 and each one after it 5 more, until the price stays
  // at 30 from search 15 on.
  for (const auto& [searches, price] :
       {std::pair{0, 0}, {9, 0}, {10, 5}, {11, 10}, {15, 30}, {99, 30}}) {
    EXPECT_EQ(SearchPrice(searches), price) << searches;
  }
  // With a ticket in hand a duel is free. At 0 it costs 5, and each ticket below that adds 5 up to
  // 20, reached at -3.
  for (const auto& [tickets, price] :
       {std::pair{3, 0}, {1, 0}, {0, 5}, {-1, 10}, {-3, 20}, {-9, 20}}) {
    EXPECT_EQ(DuelPrice(tickets), price) << tickets;
  }
}

TEST(DuelLadder, AHigherOpponentIsWorthMore) {
  // The lowest and the highest of the win, the loss and the merit, for an own score of 50.
  const std::pair<int, std::array<int, 6>> kCases[] = {
      {49, {3, 4, 3, 4, 5, 10}}, {50, {4, 7, 2, 3, 7, 15}}, {51, {5, 9, 1, 2, 10, 20}}};
  // A fixed seed keeps the draws the same from run to run. 300 of them must reach both ends of
  // each range, the widest of which is 10 to 20.
  Random random(1);
  for (const auto& [opponent, ends] : kCases) {
    std::set<int> win, loss, merit;
    for (int i = 0; i < 300; ++i) {
      const DuelStakes stakes = DrawStakes(50, opponent, random);
      win.insert(stakes.pvpWinPoint);
      loss.insert(stakes.pvpLossPoint);
      merit.insert(stakes.pvpWinContri);
    }
    // A set is sorted, so its first and last elements are the lowest and highest stakes drawn.
    EXPECT_EQ((std::array{*win.begin(), *win.rbegin(), *loss.begin(), *loss.rbegin(),
                          *merit.begin(), *merit.rbegin()}),
              ends);
  }
}

TEST(DuelLadder, CrossingAThresholdChangesTheClassByOne) {
  struct Case {
    DuelStanding before;
    bool isWin;
    DuelStanding after;
  };
  // Each standing is a class and a score, and each duel moves the score by 4. From {1, 95} a win
  // gives 99 and no change; from {1, 96} it reaches 100, and the player enters class 2 at 110. On
  // the way down, 104 becomes 100 and holds, while 103 falls below and lands at 90. Landing ten
  // points from the threshold keeps the next duel from reversing the change. Scores stop at 0,
  // class 12 has nothing above it, and even a score of 900 rises by one class only.
  const Case kCases[] = {
      {{1, 95}, true, {1, 99}},       {{1, 96}, true, {2, 110}},
      {{1, 900}, true, {2, 110}},     {{2, 104}, false, {2, 100}},
      {{2, 103}, false, {1, 90}},     {{1, 2}, false, {1, 0}},
      {{4, 498}, true, {5, 510}},     {{11, 1999}, true, {12, 2010}},
      {{12, 5000}, true, {12, 5004}}, {{12, 2000}, false, {11, 1990}},
  };
  for (const auto& [before, isWin, after] : kCases) {
    EXPECT_EQ(AfterDuel(before, {4, 4, 0}, isWin), after) << before.score;
  }
}

TEST(DuelLadder, TextsTakeTheParticleOfTheirTitle) {
  EXPECT_EQ(DuelClassTitle(9), "<color=yellow>승상</color> 전투");
  EXPECT_EQ(DuelClassTitle(11), "<color=yellow>왕</color>의 전투");
  // Korean writes 로 after a vowel and 으로 after most final consonants. 마궁수 and 황제 end in a vowel,
  // 대도독 in a consonant.
  EXPECT_EQ(ClassChangeText(1, false), "<color=yellow>마궁수</color>로 강등");
  EXPECT_EQ(ClassChangeText(7, true), "<color=yellow>대도독</color>으로 승급");
  EXPECT_EQ(ClassChangeText(12, true), "<color=yellow>황제</color>로 승급");
}

TEST(DuelBars, TheProtagonistsHealthChoosesTheFactorOfBoth) {
  struct Case {
    std::uint64_t health, own;
    float bar;
  };
  // The second number picks the factor for the first. With 1000 it is 10, so 2000 becomes 20,000;
  // with 1001 it is 1000, so the same 2000 becomes 2,000,000. The steps are inclusive at their
  // upper end, as 10^14 and 10^14 + 1 show. In the last case 4e14 times 1e24 is more than a float
  // can hold, and the result stays at the largest float instead of becoming infinite.
  const Case kCases[] = {
      {2000, 1000, 20'000},
      {2000, 1001, 2'000'000},
      {1'000'000'000, 500'000'000, 1e22f},
      {1, 1'000'000'000'000, 1e18f},
      {1, 10'000'000'000'000, 1e19f},
      {1, 100'000'000'000'000, 1e22f},
      {1, 100'000'000'000'001, 1e24f},
      {400'000'000'000'000, 400'000'000'000'000, std::numeric_limits<float>::max()},
  };
  for (const auto& [health, own, bar] : kCases) EXPECT_EQ(DuelHitPoints(health, own), bar) << own;
}

TEST(Gates, GrowWithTheLevelAndTheirNumber) {
  EXPECT_EQ(GateHitPoints(1).ToString(), "1000");
  // These are 10^11 and 10^24 rounded to the nearest float. The digits are expected exactly, so
  // computing in a wider type would change the result.
  EXPECT_EQ(GateHitPoints(5).ToString(), "99999997952");
  EXPECT_EQ(GateHitPoints(11).ToString(), "1000000013848427855085568");
  // The first value follows the second argument up to 10, as the pair 11, 12 shows. The second
  // value goes from 1 through 10 to 19 for first arguments of 1, 4 and 7, and is still 19 at 11.
  EXPECT_EQ(GarrisonOf(1, 1), (Garrison{1, 1, 10, 20, 1.0f, 5}));
  EXPECT_EQ(GarrisonOf(4, 5), (Garrison{5, 10, 1200, 36'000, 1.5f, 20}));
  EXPECT_EQ(GarrisonOf(7, 2), (Garrison{2, 19, 6500, 1'300'000, 1.9f, 40}));
  EXPECT_EQ(GarrisonOf(11, 12), (Garrison{10, 19, 1'300'000, 13'000'000'000, 2.2f, 60}));
}

}  // namespace
}  // namespace hasol
