/*
 * Checks what a new day does to a player's record. SetDay() writes the day counter that the game
 * reads from the database, and a start or restart then applies the day: attendance reward,
 * tickets, daily limits and the monthly pass. Without that counter the game's own clock decides.
 * The last test follows the event switch, which takes effect while the game runs.
 */
#include <gmock/gmock.h>

#include "online/owned_items.h"
#include "support/flow_test.h"

namespace hasol {
namespace {

class DailyFlow : public FlowTest {
 protected:
  // Takes raw JSON, so a test can store the counter as a number, a quoted text or null.
  void SetDay(const std::string& json) { Database().SetJson("SysDate/SysDateVal", json); }
};

TEST(Daily, DaysBeginWithoutAnOperator) {
  const TemporaryFolder folder;
  // A plain TestPlayer with its own folder, in which no day counter has been written; the days
  // here come from the clock.
  TestPlayer player(folder.Path());
  player.Start();
  EXPECT_EQ(player.Text("datePanel/body/titleTxt"), "일일 출석 보상 1/7");
  EXPECT_EQ(player.Text("rewardTxt"), "30");
  EXPECT_EQ(player.Stored("49_castle_ticket"), "6");

  // The day has already been counted, so a second start on it shows no reward.
  player.Restart();
  EXPECT_FALSE(player.IsShown("datePanel"));

  // However many days have passed, it is one step on the calendar.
  player.Quit();
  player.AdvanceClock(std::chrono::days(3));
  player.Start();
  EXPECT_TRUE(player.IsShown("day_2/selectPanel") && player.IsShown("day_1/completeMark"));
  EXPECT_FALSE(player.IsShown("day_1/selectPanel") || player.IsShown("day_3/completeMark"));
  // The first day paid 30 and the second 40. Three days have passed, but the days between are not
  // paid.
  EXPECT_EQ(player.Stored("15_special"), "70");
  EXPECT_EQ(player.Stored("50_pvp_ticket"), "9");
}

TEST_F(DailyFlow, ANewDayRefillsAndCountsThePassDown) {
  Start();
  SetDay("1");
  // The counters are left as a busy day would leave them: a pass with one day to go, overdrawn
  // castle tickets and used daily limits. The new day takes one from the first number of the
  // package list only; the other numbers there are no days and stay.
  StartWith({{"59_month_package", "1,2,0,0"},
             {"49_castle_ticket", "-2"},
             {"50_pvp_ticket", "5"},
             {"51_pvp_search_num", "4"},
             {"68_daily_castle", "1"},
             {"69_daily_pvp", "1"}});
  for (const auto& [key, text] : StoredValues{{"59_month_package", "0,2,0,0"},
                                              {"49_castle_ticket", "6"},
                                              {"50_pvp_ticket", "11"},
                                              {"51_pvp_search_num", "0"},
                                              {"68_daily_castle", "0"},
                                              {"69_daily_pvp", "0"}}) {
    EXPECT_EQ(Stored(key), text) << key;
  }
  Back();
  Tap("goldCoinButton");
  // Both goods can be bought again because their daily counters went back to 0.
  EXPECT_TRUE(IsEnabled("goods_1/buyButton") && IsEnabled("goods_2/buyButton"));

  // A quoted number counts as a day just like a bare one.
  SetDay("\"2\"");
  Restart();
  EXPECT_EQ(Stored("49_castle_ticket"), "9");
}

TEST_F(DailyFlow, TheWeekEndsWithAHeroicItemAndBeginsAgain) {
  // Running totals. The daily steps are 30, 40, 50, 60, 70 and 100, the seventh day pays an item
  // and no currency, and the eighth pays 30 again as the first day of a new week.
  const int specialSoFar[] = {30, 70, 120, 180, 250, 350, 350, 380};
  for (int day = 1; day <= 8; ++day) {
    SetDay(std::to_string(day));
    Start();
    EXPECT_EQ(Stored("15_special"), std::to_string(specialSoFar[day - 1])) << day;
  }
  EXPECT_EQ(Stored("71_reward_day"), "1");
  EXPECT_FALSE(IsShown("day_2/completeMark"));
  // Exactly one item after eight days, so the other days gave none.
  EXPECT_THAT(OwnedItems(*this), testing::ElementsAre(testing::MatchesRegex(kHeroicItem)));
}

TEST_F(DailyFlow, ACounterThatIsNoIntegerBeginsNoDay) {
  // 4294967297 is 2^32 + 1. Cut down to 32 bits it would read as day 1, so it must be refused for
  // its range and not shortened.
  for (const char* counter : {"null", "\"soon\"", "1.5", "4294967297"}) {
    SetDay(counter);
    Start();
    EXPECT_EQ(Stored("61_sys_date"), "0") << counter;
  }
  Tap("attendanceButton");
  EXPECT_TRUE(Shows("일일 출석 보상 0/7"));
  EXPECT_FALSE(IsShown("selectPanel") || IsShown("completeMark"));
}

TEST_F(DailyFlow, TheEventFollowsItsSwitchWithinAMinute) {
  Start();
  // The order matters, since each step begins from the state that the last one left. The first
  // three values are no JSON numbers and the event stays on; then 2 switches it off, 1 on and 0
  // off again.
  for (const auto& [json, on] : {std::pair{"\"1\"", true},
                                 {"\"off\"", true},
                                 {"null", true},
                                 {"2", false},
                                 {"1", true},
                                 {"0", false}}) {
    Database().SetJson("Event/event_num", json);
    // Slightly more than a minute, so that the game has looked at the switch again.
    Wait(60.1);
    EXPECT_EQ(IsShown("hotTxt"), on) << json;
  }
}

}  // namespace
}  // namespace hasol
