/*
 * Checks the stage ranking in two layers. ReadRanking is first given small hand-made tables, to
 * fix the order, the player's place and which entries are refused. RankingFlow then stores entries
 * under StageRank/all_rank and follows them through the running game: into the board that
 * DbManager holds, onto the ranking panel, and back out when the player's own entry is published.
 * The board is a copy that is refreshed from time to time, so some tests check that it is still
 * old before they check that it is new.
 */
#include "online/ranking.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "online/rank_manager.h"
#include "platform/engine.h"
#include "platform/label.h"
#include "record/db_manager.h"
#include "scenes/wiring.h"
#include "support/flow_test.h"

namespace hasol {
namespace {

using testing::ElementsAre;

constexpr Slots kNobody{-1, -1, -1};

// Makes a sound entry that differs from others in name, story and stage alone, so nothing else can
// influence the order.
DbValue Entry(std::string name, int story, int stage) {
  return StageLeaderboardEntry{1, std::move(name), 2, 50, story, stage, {kNobody, kNobody, kNobody},
                               3}
      .ToDictionary();
}

// Copies an entry with one field replaced; the original is not touched. The key must be one that
// the entry has, since the result of the search is used without a check. An empty value stands for
// a missing field.
DbValue With(const DbValue& entry, std::string_view key, const DbValue& value) {
  std::vector<DbChild> fields = entry.Children();
  std::ranges::find(fields, key, &DbChild::key)->value = value;
  return DbValue::Branch(std::move(fields));
}

// The player's own story and stage are passed separately from the table, because the entry stored
// under "me" may be older than the player's progress.
Ranking RankingAt(int story, int stage, std::vector<DbChild> table) {
  return ReadRanking(DbValue::Branch(std::move(table)), "me",
                     {.maxStory = story, .maxStage = stage});
}

std::vector<std::string> Names(const Ranking& ranking) {
  std::vector<std::string> names;
  for (const auto& entry : ranking.entries) names.push_back(entry.userName);
  return names;
}

TEST(Ranking, OrdersByStoryAndStageAndCountsEqualsAhead) {
  const Ranking ranking = RankingAt(11, 40,
                                    {{"z", Entry("behind", 10, 100)},
                                     {"a", Entry("leader", 11, 55)},
                                     {"b", Entry("equal", 11, 40)},
                                     {"me", Entry("me", 11, 40)}});
  // Story counts before stage, so 10/100 comes after 11/40. Entries that are equal are listed with
  // the later key first.
  EXPECT_THAT(Names(ranking), ElementsAre("leader", "me", "equal", "behind"));
  // The player is listed second but placed third: whoever has the same story and stage counts as
  // ahead.
  EXPECT_EQ(ranking.place, 3);
}

TEST(Ranking, PlacesAPlayerWhoseEntryIsMissingOrOld) {
  const DbChild first{"a", Entry("first", 5, 1)}, second{"b", Entry("second", 4, 1)};
  EXPECT_EQ(RankingAt(1, 1, {}).place, 1);
  EXPECT_EQ(RankingAt(6, 1, {first, second}).place, 1);
  // Without an entry of one's own, the place is the number of entries ahead, and at least 1. With
  // an entry, even an outdated one, the player counts too, so the same two leaders give 3 in the
  // next check.
  EXPECT_EQ(RankingAt(1, 1, {first, second}).place, 2);
  EXPECT_EQ(RankingAt(1, 2, {first, second, {"me", Entry("me", 1, 1)}}).place, 3);
}

TEST(Ranking, SkipsAMalformedEntryAndKeepsTheRest) {
  // Nobody could beat this entry, so if one of its broken copies were accepted it would head the
  // list and push the player to place 2.
  const DbValue sound = Entry("forged", 11, 100);
  const auto text = [](const char* value) { return DbValue(std::string(value)); };
  for (const DbValue& malformed :
       {text("junk"), With(sound, "storyScore", {}), With(sound, "stageScore", text("far")),
        With(sound, "userLevel", DbValue(std::int64_t{1} << 40)), With(sound, "userName", {}),
        With(sound, "userState", text("0")), With(sound, "userState", text("5")),
        With(sound, "equipInfo", text("1.2.3/4.5.6")),
        With(sound, "equipInfo", text("1.2/1.2.3/1.2.3")),
        With(sound, "equipInfo", text("59.0.0/0.0.0/0.0.0")),
        With(sound, "equipInfo", text("0.0.0/0.0.0/0.0.11"))}) {
    const Ranking ranking = RankingAt(1, 1, {{"a", malformed}, {"me", Entry("me", 1, 1)}});
    EXPECT_THAT(Names(ranking), ElementsAre("me"));
    EXPECT_EQ(ranking.place, 1);
  }
}

TEST(Ranking, WritesNamesInTheirColours) {
  // The groups are divided by slashes and their slots by dots, with -1 for an empty slot. Empty
  // slots are left out, and a group with none filled gives an empty text without its heading.
  EXPECT_THAT(RankLoadoutTexts(*ParseLoadout("-1.58.5/-1.-1.-1/10.-1.7")),
              ElementsAre("장수 : <color=#FFBE1C>여포</color> <color=#00C81E>유봉</color> ", "",
                          "장비 : <color=#FF1C4C>대부</color> <color=#FF1CED>조황비전</color>"));
  EXPECT_EQ(RankStoryText(1), "<color=#C1C1C1>반동탁 연합</color>");
  EXPECT_EQ(RankStoryText(12), "-");
  EXPECT_EQ(RankClassText(10), "<color=#FF1C4C>공</color>");
}

class RankingFlow : public FlowTest {
 protected:
  DbManager& Db() { return *FindManagers(GetEngine())->dbMgr; }
  void Enter(const std::string& key, const DbValue& entry) {
    Database().Set("StageRank/all_rank/" + key, entry);
  }
};

TEST_F(RankingFlow, ShowsTheBest200AndThePlaceAmongAll) {
  // The leader has the lowest key, so he is read first of his story.
  std::vector<DbChild> table{{"a", Entry("으뜸,<color=red", 11, 100)}};
  for (int i = 0; i < 210; ++i) {
    // Three players share each stage, from 1 for the first three to 70 for the last three, so the
    // order within a stage is tested as well.
    table.push_back({fmt::format("k{:03}", i), Entry(fmt::format("장수{}", i), 11, 1 + i / 3)});
  }
  Database().Set("StageRank/all_rank", DbValue::Branch(table));
  Start();
  Tap("rankButton");

  // The name is cut to 12 characters, and its tag is shown as plain text instead of colouring the
  // line.
  EXPECT_EQ(Text("userRankPanel_0/userNameTxt"), "으뜸,<color=re");
  EXPECT_EQ(Text("userRankPanel_0/userStageTxt"), "스테이지 100");
  EXPECT_EQ(Text("userRankPanel_0/userClassTxt"), "아문장군");
  EXPECT_EQ(Find("userRankPanel_1/RankText").Get<Label>()->Style().color, kMagenta);
  EXPECT_TRUE(IsShown("userRankPanel_2/MedalImage"));
  // All 211 entries are ahead of the new player, so the place is counted over the whole table
  // although the panel ends at 200.
  EXPECT_EQ(Text("myRankTxt"), "211");
  ScrollTo("userRankPanel_199");
  // Within a stage the later key comes first, so after the leader the players run from 209
  // downwards. Panel 199 is the 199th of them: 209 - 198 = 11.
  EXPECT_TRUE(Shows("장수11")) << ScreenText();
  EXPECT_EQ(Text("userRankPanel_199/RankText"), "200");
  Back();
  EXPECT_FALSE(IsShown("rankPanel"));
}

TEST_F(RankingFlow, ABossRewardPublishesAnEntryThatTheNextRefreshShows) {
  // Stored before the game starts, so that it is on the first board that is read.
  Enter("gone", Entry("떠난 이", 9, 9));
  StartWith({{"19_max_story", "3"},
             {"21_max_stage", "7"},
             {"22_upgrade_level", "50"},
             {"40_hero_equip", "-1,4,-1"},
             {"24_hero_level", "0,0,0,0,1"}});
  DbValue entry;
  // Keeps the entry it has read, so the checks below see the value that ended the wait.
  const auto published = [&] {
    return (entry = Database().Get("StageRank/all_rank/" + UserId())).Exists();
  };
  ASSERT_TRUE(WaitUntil(published, 120));
  EXPECT_EQ(entry.Child("storyScore"), DbValue(std::int64_t{3}));
  // The stored list "-1,4,-1" becomes the first group, with dots for commas; the two groups that
  // nobody fills are written out as -1.
  EXPECT_EQ(entry.Child("equipInfo").Text(), "-1.4.-1/-1.-1.-1/-1.-1.-1");
  EXPECT_EQ(entry.Children().size(), 8U);

  Enter("gone", {});
  // Waits until the game clock reads 590. The removed player is still on the board then, and the
  // player's own entry must appear within the following 30 seconds.
  Wait(590 - GetEngine().time.now);
  EXPECT_EQ(Db().GetRankLeaderBoard().at(0).userName, "떠난 이");
  ASSERT_TRUE(WaitUntil([&] { return Db().GetRankLeaderBoard().at(0).userName == nickname; }, 30));
  // A review prompt may be in the way of the button by now.
  FindManagers(GetEngine())->rankMgr->ButtonRank();
  EXPECT_EQ(Text("userRankPanel_0/userNameTxt"), nickname);
  EXPECT_EQ(Text("userRankPanel_0/userEquipHeroTxt"), "장수 : 요화 ");
  // The board now has a single entry, and the panels after it must be cleared of what they may
  // have shown before.
  EXPECT_EQ(Text("userRankPanel_1/userNameTxt"), "-");
  EXPECT_FALSE(IsShown("userRankPanel_1/MedalImage"));
}

TEST_F(RankingFlow, ASubscriptionFollowsEveryChange) {
  Start();
  Db().SetRankLeaderBoard();
  Enter("a", Entry("하나", 5, 5));
  Enter("b", Entry("둘", 6, 6));
  // Both entries arrive after the subscription began. The new player has no entry, so the two
  // ahead give place 2.
  EXPECT_TRUE(WaitUntil([&] { return Db().GetMyRank() == 2; }, 3));
}

}  // namespace
}  // namespace hasol
