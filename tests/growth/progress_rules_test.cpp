// The tables and formulas of the quests, the missions, the story map and the guide.

#include <gtest/gtest.h>

#include <limits>

#include "growth/guide_steps.h"
#include "growth/mission_rules.h"
#include "growth/quest_rules.h"
#include "growth/story_rules.h"
#include "growth/upgrade_rules.h"

namespace hasol {
namespace {

// Serves as an extreme level, kill count and claim count, to show that the formulas hold at the
// edge of int.
constexpr int kLargestInt = std::numeric_limits<int>::max();

// The percentage raises the pay and lowers the price, and fractions are dropped: quest 0 at level
// 1 with 50% pays 101 x 1.5 = 151.5, so 151. At 150% the price stops at 0 instead of wrapping, as
// Gold is unsigned. At the largest level both pay and price stay at the largest Gold.
TEST(QuestRules, PaysAndPricesFollowLevelAndPercentages) {
  constexpr Gold kLargest = std::numeric_limits<Gold>::max();
  const struct {
    int quest, level;
    float percent;
    Gold pay, step, price;
  } cases[] = {
      {0, 0, 0, 100, 1, 300},
      {0, 1, 50, 151, 1, 153},
      {4, 10, 25, 10'875, 150, 70'125},
      {19, 0, 0, 74'000'000'000'000'000, 12'000'000'000'000, 14'800'000'000'000'000'000u},
      {19, kLargestInt, 0, kLargest, 12'000'000'000'000, kLargest},
      {0, 0, 150, 250, 2, 0},
  };
  // The names bind by position, so they must keep the order of the struct's members.
  for (const auto& [quest, level, percent, pay, step, price] : cases) {
    SCOPED_TRACE(testing::Message() << "quest " << quest << " at level " << level);
    EXPECT_EQ(QuestPay(QuestTermsOf(quest), level, percent), pay);
    EXPECT_EQ(QuestPayStep(QuestTermsOf(quest), percent), step);
    EXPECT_EQ(QuestPrice(QuestTermsOf(quest), level, percent), price);
  }
}

// The percentage shortens the cycle: 10% off 4500 seconds leaves 4050. The calls with true pass
// fractions and expect them rounded up before the split into minutes and hours, so 119.5 reads
// 00:02:00 and not 00:01:60.
TEST(QuestRules, CyclesShortenAndCountDown) {
  EXPECT_FLOAT_EQ(QuestCycle(QuestTermsOf(0), 10), 2.7f);
  EXPECT_FLOAT_EQ(QuestCycle(QuestTermsOf(19), 10), 4050);
  EXPECT_EQ(QuestTimeText(4500, false), "01:15:00");
  EXPECT_EQ(QuestTimeText(3, false), "00:00:03");
  EXPECT_EQ(QuestTimeText(2.5f, true), "00:00:03");
  EXPECT_EQ(QuestTimeText(119.5f, true), "00:02:00");
  EXPECT_EQ(QuestTimeText(3599.5f, true), "01:00:00");
}

// The count is the highest begun index plus two, capped at the number of quests. Index 4 gives 6
// although quests 0 to 3 are not begun, and index 19 gives 20, not 21.
TEST(QuestRules, TheHighestBegunQuestOpensTheNext) {
  std::array<int, kQuestCount> levels{};
  EXPECT_EQ(CountOpenQuests(levels), 1);
  levels[4] = 1;
  EXPECT_EQ(CountOpenQuests(levels), 6);
  levels[18] = levels[19] = 1;
  EXPECT_EQ(CountOpenQuests(levels), 20);
}

TEST(MissionRules, EachWatchesItsOwnCounter) {
  PlayerRecord record;
  record.upgradeLv = {35, 1, 2, 3, 4, 10};
  record.totalDeadEnemy = 250;
  record.gachaNum = 7;
  record.viewAdsNum = 8;
  // Just short of 120 minutes, to show that both the text and the bar drop the fraction.
  record.playTime = 119.9f * 60;
  record.castleMissionNum = 9;
  record.pvpMissionNum = 11;
  // Claims already made, which set the next target. Mission 4 has three, so its target is 40 and
  // its bar starts at 30; level 4 lies below that, and the bar stays at 0.
  record.missionLv = {2, 0, 0, 0, 3, 0, 2, 0, 0, 1, 0, 0};
  const struct {
    const char* text;
    int bar, step;
    bool claim;
  } expected[kMissionCount] = {
      {"Lv.35 / Lv.30", 10, 10, true},   {"Lv.1 / Lv.10", 1, 10, false},
      {"Lv.2 / Lv.10", 2, 10, false},    {"Lv.3 / Lv.10", 3, 10, false},
      {"Lv.4 / Lv.40", 0, 10, false},    {"Lv.10 / Lv.10", 10, 10, true},
      {"250명 / 400명", 50, 200, false}, {"7회 / 10회", 7, 10, false},
      {"8회 / 10회", 8, 10, false},      {"119분 / 120분", 59, 60, false},
      {"9회 / 10회", 9, 10, false},      {"11회 / 10회", 10, 10, true},
  };
  for (int i = 0; i < kMissionCount; ++i) {
    SCOPED_TRACE(i);
    const MissionState state = StateOfMission(i, record);
    EXPECT_EQ(MissionText(i, state), expected[i].text);
    EXPECT_EQ(state.BarValue(), expected[i].bar);
    EXPECT_EQ(state.step, expected[i].step);
    EXPECT_EQ(state.CanClaim(), expected[i].claim);
  }
}

// With n claims the target of these missions is (n + 1) x 10. On track 1, capped at 490, 48 claims
// give a last target of 490, and 49 would ask for 500, so the mission is finished.
TEST(MissionRules, ATargetPastItsTracksCapReadsMaximum) {
  PlayerRecord record;
  record.upgradeLv = kUpgradeCaps;
  const struct {
    int mission, claims;
    const char* text;
    bool claim;
  } cases[] = {
      {0, 1999, "Lv.20000 / Lv.20000", true}, {0, 2000, "최대", false},
      {1, 48, "Lv.490 / Lv.490", true},       {1, 49, "최대", false},
      {3, 99, "Lv.1000 / Lv.1000", true},     {3, 100, "최대", false},
      {4, 98, "Lv.990 / Lv.990", true},       {4, 100, "최대", false},
  };
  for (const auto& [mission, claims, text, claim] : cases) {
    SCOPED_TRACE(mission);
    record.missionLv[mission] = claims;
    const MissionState state = StateOfMission(mission, record);
    EXPECT_EQ(MissionText(mission, state), text);
    EXPECT_EQ(state.CanClaim(), claim);
    EXPECT_EQ(state.BarValue(), state.step) << "a finished mission's bar is full";
  }
  // A level well under the cap shows that the target decides, not the level.
  record.upgradeLv[1] = 300;
  record.missionLv[1] = 49;
  EXPECT_EQ(MissionText(1, StateOfMission(1, record)), "최대") << "its target lies past the cap";
}

TEST(MissionRules, TheEnemyTargetGrowsAndNeverWraps) {
  PlayerRecord record;
  EXPECT_EQ(MissionText(6, StateOfMission(6, record)), "0명 / 100명");
  record.totalDeadEnemy = 12'345;
  // After n claims the target is 100 + 50 x n x (n + 1), so 20 claims give 21,100. Only the target
  // is shortened with 만; the count stays in plain digits.
  record.missionLv[6] = 20;
  EXPECT_EQ(MissionText(6, StateOfMission(6, record)), "12345명 / 2만1100명");
  record.totalDeadEnemy = kLargestInt;
  // 6554 is the first count of claims whose target, 2,148,073,600, exceeds the largest int. A
  // wrapped, negative target would look reached.
  for (const int claims : {6554, kLargestInt}) {
    record.missionLv[6] = claims;
    EXPECT_FALSE(StateOfMission(6, record).CanClaim());
  }
}

// A chapter spans ten stages, so stage 10 opens one and stage 11 two, with ten as the limit. An
// earlier story is fully open and a later one fully closed, whatever the stage.
TEST(StoryRules, ChaptersOpenUpToTheFurthestStage) {
  const struct {
    int story;
    Stage furthest;
    int open;
  } cases[] = {{3, {3, 10}, 1},   {3, {3, 11}, 2}, {3, {3, 95}, 10},
               {3, {3, 101}, 10}, {2, {3, 1}, 10}, {4, {3, 100}, 0}};
  for (const auto& [story, furthest, open] : cases) {
    EXPECT_EQ(CountOpenChapters(story, furthest), open) << story << " at " << furthest.stage;
  }
}

// The texts and the thresholds are separate columns, so each checks the other.
TEST(GuideRules, AnUpgradeGoalIsMetExactlyAtTheLevelThatItNames) {
  // Counted so that the test cannot pass by finding no "Lv." in the texts.
  int upgradeGoals = 0;
  for (int number = 1; number <= 34; ++number) {
    const auto step = static_cast<GuideStep>(number);
    const std::string text(GuideText(step).value());
    const std::size_t at = text.find("Lv.");
    if (at == std::string::npos) continue;
    ++upgradeGoals;
    const int track = text.starts_with("공격력") ? 0 : text.starts_with("치명타 확률") ? 1 : 2;
    PlayerRecord record;
    // The other tracks stand high, so a goal that watched the wrong one would still be met after
    // the decrement below and fail.
    record.upgradeLv.fill(1000);
    // Skips the three characters of "Lv."; stoi then stops at the first non-digit, so "Lv.5 달성"
    // gives 5.
    record.upgradeLv[track] = std::stoi(text.substr(at + 3));
    EXPECT_TRUE(MeetsGuideGoal(step, record)) << text;
    --record.upgradeLv[track];
    EXPECT_FALSE(MeetsGuideGoal(step, record)) << text;
  }
  EXPECT_EQ(upgradeGoals, 17);
}

TEST(GuideRules, WhatIsAlreadyPlacedOrCollectedCounts) {
  PlayerRecord record;
  // -1 marks an empty slot, while 0 is already a valid item, so the single increment below fills
  // the slot. The slots picked differ in position, as any of them should count.
  record.heroEquipArr = record.magicEquipArr = record.currentWeaponNum = {-1, -1, -1};
  const std::pair<GuideStep, int*> cases[] = {
      {GuideStep::PlaceHero, &record.heroEquipArr[2]},
      {GuideStep::PlaceStrategist, &record.magicEquipArr[1]},
      {GuideStep::Equip, &record.currentWeaponNum[2]},
      {GuideStep::CompleteCollection, &record.heroCollectionLv[11]}};
  for (const auto& [step, value] : cases) {
    EXPECT_FALSE(MeetsGuideGoal(step, record));
    ++*value;
    EXPECT_TRUE(MeetsGuideGoal(step, record));
  }
}

}  // namespace
}  // namespace hasol
