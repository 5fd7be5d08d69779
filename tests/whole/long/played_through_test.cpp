// The game from its first screen to the end of the guide, and its last stages.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "support/flow_test.h"
#include "support/prepared_records.h"
#include "whole/habits.h"
#include "whole/long/guide_bot.h"
#include "whole/run_size.h"

namespace hasol {
namespace {

using namespace std::chrono_literals;

TEST(PlayedThrough, ANewPlayerCompletesTheGuideByTapsAlone) {
  constexpr int kGuideSteps = 34, kStepsPerRestart = 5;
  const TemporaryFolder folder;
  TestPlayer player(folder.Path());
  player.options.seed = RunSize("HASOL_SEED", 1);
  const auto began = player.Now();
  player.Start();
  ReturnToMainScreen(player);

  GuideBot bot(player);
  for (int step = 1; step <= kGuideSteps; ++step) {
    SCOPED_TRACE(fmt::format("step {}: {}", step, player.Text("tutoTxt")));
    bot.CompleteGoal();
    // The stored number is that of the current step, so it must have moved past this one: after
    // step 1 it is at least 2.
    ASSERT_GT(std::stoi(player.Stored("53_tuto_num")), step);
    if (step == kGuideSteps) break;
    // Every fifth step he leaves for an hour, unless the next reward can already be claimed. The
    // goal must read the same when he returns.
    if (step % kStepsPerRestart != 0 || player.IsEnabled("tutoRewardButton")) continue;
    const std::string goal = player.Text("tutoTxt");
    bot.StayAway(1h);
    EXPECT_EQ(player.Text("tutoTxt"), goal);
  }
  EXPECT_FALSE(player.IsShown("tutoPanel"));
  // The finished guide must stay hidden after its state has been read back from the store.
  player.Restart();
  EXPECT_FALSE(player.IsShown("tutoPanel"));
  EXPECT_EQ(player.CountAbandoned(), 0);
  fmt::print("The guide took {:.1f} hours, {:.1f} of them at play, and ended on stage {}-{}.\n",
             (player.Now() - began) / 1.0h, std::stod(player.Stored("45_play_time")) / 3600,
             player.Stored("19_max_story"), player.Stored("21_max_stage"));
}

using LastStory = FlowTest;

TEST_F(LastStory, ALatePlayerBeatsItsLastBossAndFightsOn) {
  constexpr double kStageSeconds = 600;
  StartWith(LateRecord());
  ASSERT_EQ(Text("curStoryTxt"), "오장원 진군");
  ASSERT_TRUE(WaitUntil([&] { return Text("curStageTxt") == "100Stage"; }, 4 * kStageSeconds))
      << ScreenText();
  // There is no further stage, so the last boss is met again.
  for (int victory = 0; victory < 2; ++victory) {
    // The result panel must be gone before the next wait, or the reward button of the last victory
    // could be taken for a new one.
    Wait(5);
    ASSERT_FALSE(IsShown("bossResultPanel"));
    WaitFor("bossRewardButton", kStageSeconds);
    // The game restarts while the reward is still on offer, so the record must stand at stage 100
    // of story 11 without a tap on it.
    Restart();
    EXPECT_EQ(Text("curStageTxt"), "100Stage");
    EXPECT_EQ(Stored("19_max_story") + '-' + Stored("21_max_stage"), "11-100");
  }
}

}  // namespace
}  // namespace hasol
