// Buffs, the adverts that win them, and the gold for the time away.

#include <fstream>
#include <limits>

#include "battle/battle_manager.h"
#include "battle/buff_manager.h"
#include "online/ads_manager.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "record/data_manager.h"
#include "scenes/wiring.h"
#include "support/flow_test.h"

namespace hasol {
namespace {

using namespace std::chrono_literals;

TEST(BuffRules, TheClockReadsInMinutesThenSeconds) {
  EXPECT_EQ(BuffTimeText(899.9f), "15분");
  EXPECT_EQ(BuffTimeText(61), "1분");
  EXPECT_EQ(BuffTimeText(60), "60초");
}

TEST(BuffRules, OfflineGoldNeedsALevelAndAnAbsenceAndHasLimits) {
  constexpr Gold kLargest = std::numeric_limits<Gold>::max();
  EXPECT_EQ(OfflineGold(9, 45, 1000), std::nullopt);
  EXPECT_EQ(OfflineGold(10, 29.9, 1000), std::nullopt);
  EXPECT_EQ(OfflineGold(10, 45, 1000), 270'000u);
  EXPECT_EQ(OfflineGold(10, 10 * 24 * 60, 1000), 25'920'000u);
  EXPECT_EQ(OfflineGold(10, 45, kLargest / 2), kLargest);
}

class BuffTest : public FlowTest {
 protected:
  const Managers& Game() { return *FindManagers(GetEngine()); }

  static std::string ButtonOf(int buff) { return "buffButton_" + std::to_string(buff); }
  /// Empty while the buff is off.
  std::string ClockOf(int buff) {
    const std::string label = ButtonOf(buff) + "/buffTimeTxt";
    return IsShown(label) ? Text(label) : "";
  }

  void AskForAdvert(int buff) {
    ASSERT_TRUE(WaitUntil([&] { return IsEnabled(ButtonOf(buff)); }, 3.1));
    Tap(ButtonOf(buff));
    Tap("startBuffButton");
  }
  void Win(int buff) {
    AskForAdvert(buff);
    Wait(5.1);
  }
  void WriteSettings(const char* text) { std::ofstream(DataFolder() / "settings.toml") << text; }
};

TEST_F(BuffTest, ABuffRunsFifteenMinutesOfPlayAcrossPausesAndRestarts) {
  Start();
  const float speed = Game().battleMgr->moveSpeed;
  EXPECT_FALSE(IsEnabled(ButtonOf(kMoveSpeedBuff)));
  Win(kMoveSpeedBuff);
  EXPECT_EQ(ClockOf(kMoveSpeedBuff), "15분");
  EXPECT_EQ(Game().battleMgr->moveSpeed, 2 * speed);
  EXPECT_EQ(Stored("46_ads_num"), "1");

  Wait(120);
  Pause(true);
  Wait(300);
  Pause(false);
  Wait(60);
  Restart();
  EXPECT_EQ(ClockOf(kMoveSpeedBuff), "12분");
  EXPECT_EQ(Game().battleMgr->moveSpeed, 2 * speed);

  Wait(715);
  EXPECT_FALSE(IsEnabled(ButtonOf(kMoveSpeedBuff)));
  Wait(5);
  EXPECT_EQ(Game().battleMgr->moveSpeed, speed);
  EXPECT_TRUE(IsEnabled(ButtonOf(kMoveSpeedBuff)));
  Restart();
  EXPECT_EQ(ClockOf(kMoveSpeedBuff), "");
}

TEST_F(BuffTest, AnotherBuffOrAPackLeavesARunningClockWhereItIs) {
  Start();
  Win(kAttackBuff);
  Wait(120);
  Win(kGoldBuff);
  EXPECT_EQ(ClockOf(kAttackBuff), "13분");
  Wait(120);
  Game().dataMgr->SetNormalPackage(2, 1);
  Game().buffMgr->SetBuff();
  EXPECT_EQ(ClockOf(kAttackBuff) + ClockOf(kMoveSpeedBuff) + ClockOf(kGoldBuff), "11분적용13분");
}

TEST_F(BuffTest, PacksMakeBuffsPermanent) {
  StartWith({{"57_normal_package", "0,1,1,0,0"}});
  Tap(ButtonOf(kMoveSpeedBuff));
  EXPECT_EQ(ClockOf(kMoveSpeedBuff), "적용");
  EXPECT_FALSE(IsShown("buffNoticePanel"));
  Tap(ButtonOf(kAttackBuff));
  EXPECT_FALSE(Game().buffMgr->isBuff[kAttackBuff]) << "the attack buff can be switched off";
  Win(kGoldBuff);
  EXPECT_EQ(ClockOf(kAttackBuff) + ClockOf(kGoldBuff), "적용15분");

  for (const char* packs : {"0,1,1,1,1", "1,0,0,0,0"}) {
    StartWith({{"57_normal_package", packs}});
    EXPECT_EQ(ClockOf(0) + ClockOf(1) + ClockOf(2), "적용적용적용");
    Game().adsMgr->ShowRewardAd(AdRequest::Buff);
    EXPECT_FALSE(IsShown("advertPanel")) << "no service is set up for " << packs;
  }
  EXPECT_FALSE(IsEnabled(ButtonOf(kAttackBuff)));
}

TEST_F(BuffTest, EitherServicePaysOnlyForAnAdvertWatchedToItsEnd) {
  const std::pair<const char*, int> cases[] = {{"advert_game_id = ''", kAttackBuff},
                                               {"advert_unit_id = ''", kGoldBuff}};
  for (const auto& [settings, buff] : cases) {
    SCOPED_TRACE(settings);
    WriteSettings(settings);
    Start();
    AskForAdvert(buff);
    Wait(4.5);
    Back();
    Wait(1);
    EXPECT_EQ(ClockOf(buff), "");
    EXPECT_FALSE(GetEngine().IsPaused());
    Tap("startBuffButton");
    Wait(5.1);
    EXPECT_EQ(ClockOf(buff), "15분");
  }

  WriteSettings("advert_unit_id = ''\nadvert_game_id = ''");
  Start();
  AskForAdvert(kMoveSpeedBuff);
  EXPECT_TRUE(CanTap("startBuffButton")) << "without an advert nothing happens";
}

TEST_F(BuffTest, TheBossResultWaitsBehindAnAdvertAndPaysFiveTimes) {
  StartWith({{"22_upgrade_level", "2000,1,1,0,0,0"}});
  WaitFor("bossAdsButton", 120);
  Wait(0.6);
  const Gold shown = std::stoull(Text("bossResultGoldTxt"));
  Tap("bossAdsButton");
  const Gold before = Game().dataMgr->gold;
  ASSERT_TRUE(WaitUntil([this] { return !IsShown("advertPanel"); }, 5.1));
  EXPECT_EQ(Game().dataMgr->gold - before, 5 * shown);
  EXPECT_FALSE(IsShown("bossAdsButton"));
}

TEST_F(BuffTest, TheTimeAwayIsPaidOnce) {
  StartWith({{"11_player_level", "10"}});
  Quit();
  Store({{"75_exit_time", FormatKoreanTime(Now())}});
  AdvanceClock(24h * 10);
  Start();
  Gold before = 0, coin = 0;
  ASSERT_TRUE(WaitUntil(
      [&] {
        if (IsShown("offRewardPanel")) return true;
        before = Game().dataMgr->gold;
        coin = Game().battleMgr->GetTimeRewardCoin();
        return false;
      },
      10));
  const Gold pay = 4320 * 6 * coin;
  EXPECT_EQ(Text("offRewardGoldTxt"), ChangeNumber(pay));
  EXPECT_EQ(Stored("14_gold"), std::to_string(before + pay));

  // He quits before the time service has told the new exit time.
  Restart();
  EXPECT_FALSE(WaitUntil([this] { return IsShown("offRewardPanel"); }, 11));
}

}  // namespace
}  // namespace hasol
