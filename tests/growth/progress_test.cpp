// Quests, missions, the story map and the guide, played by taps.

#include <fmt/core.h>

#include "battle/battle_manager.h"
#include "growth/stage_manager.h"
#include "platform/engine.h"
#include "record/data_manager.h"
#include "scenes/wiring.h"
#include "support/flow_test.h"

namespace hasol {
namespace {

// Most tests seed the stored record with StartWith, act by taps, then compare the screen with what
// was stored. Where taps cannot set up a state, they reach into the managers directly.
class ProgressTest : public FlowTest {
 protected:
  const Managers& Game() { return *FindManagers(GetEngine()); }
  DataManager& Data() { return *Game().dataMgr; }

  /// Which of the heroes, treasures, quests, gates and duels can be opened, as in "11000".
  std::string OpenContents() {
    std::string open;
    // Listed in the order in which the guide opens them, so treasures (tab_3) come before quests
    // (tab_2) and the string fills with ones from the left.
    for (const char* name : {"tab_1", "tab_3", "tab_2", "castleButton", "pvpButton"}) {
      open += IsEnabled(name) ? '1' : '0';
    }
    return open;
  }

  // The close button comes only after the story's text has run, which takes about ten seconds,
  // hence the limit of 10.5.
  void ReadStory() {
    Tap("showStoryButton");
    WaitFor("storyCloseButton", 10.5);
    Tap("storyCloseButton");
  }
};

TEST_F(ProgressTest, AQuestIsBoughtOpensTheNextAndCompletesItsGuideStep) {
  // 300 is exactly the first price of quest 0. The purchase leaves nothing, which the refusal of
  // quest 1 at the end relies on.
  StartWith({{"53_tuto_num", "25"}, {"14_gold", "300"}});
  Tap("tab_2");
  EXPECT_EQ(Text("quest_0/questLvTxt"), "잠김");
  EXPECT_EQ(Text("quest_0/questRewardTxt"), "???");
  // Before the purchase the button offers the whole first pay of 100; afterwards it offers only
  // the step of 1 per level.
  EXPECT_EQ(Text("quest_0/Button01/addRewardTxt"), "+100");
  // 경 is 10^16, so this is the 14.8 x 10^18 of the price table.
  EXPECT_EQ(Text("quest_19/Button20/upgradeGoldTxt"), "1480경");
  EXPECT_FALSE(IsEnabled("quest_1/Button02"));

  Tap("quest_0/Button01");
  EXPECT_EQ(Text("quest_0/questLvTxt"), "Lv.1");
  EXPECT_EQ(Text("quest_0/questRewardTxt"), "101");
  EXPECT_EQ(Text("quest_0/Button01/addRewardTxt"), "+1");
  EXPECT_EQ(Text("quest_0/questTimeTxt"), "00:00:03");
  EXPECT_EQ(Stored("14_gold"), "0");
  EXPECT_EQ(Stored("53_tuto_num"), "26");
  // Quest 1 is open but not begun, so quest 2 stays shut.
  EXPECT_FALSE(IsEnabled("quest_2/Button03"));

  Tap("quest_1/Button02");
  EXPECT_TRUE(Shows("금화가 부족합니다"));
  EXPECT_TRUE(Stored("39_quest_level").starts_with("1,0,0,"));
}

TEST_F(ProgressTest, AQuestPaysEveryCycleWhileItsPageIsHidden) {
  // Quest 5 pays 510,000 every 100 seconds, which dwarfs what the first stage does.
  StartWith(
      {{"53_tuto_num", "35"}, {"39_quest_level", "0,0,0,0,0,1000,0,0,0,0,0,0,0,0,0,0,0,0,0,0"}});
  // Integer division counts whole payouts and ignores the small sums earned in battle, as long as
  // these stay below 510,000 in total.
  const auto payouts = [this] { return Data().gold / 510'000; };
  Wait(95);
  EXPECT_EQ(payouts(), 0u);
  Wait(5);
  EXPECT_EQ(payouts(), 1u);
  Wait(100);
  EXPECT_EQ(payouts(), 2u);
  // The page is opened only now, so the two payouts above were made without it.
  Tap("tab_2");
  EXPECT_EQ(Text("quest_5/questRewardTxt"), "51만");
}

TEST_F(ProgressTest, AHeldMissionButtonClaimsAllThatIsDueAndNoMore) {
  // Level 35 has passed the targets 10, 20 and 30, so three claims of 10 are due and the hold must
  // stop at 40. The other tracks stay below their first target, which lets the mark go out
  // afterwards.
  StartWith({{"22_upgrade_level", "35,1,1,0,0,0"}, {"15_special", "0"}});
  const int before = Data().special;
  EXPECT_TRUE(IsShown("missionMark"));
  Tap("missionButton");
  Hold("mission_0/Button01", 1);
  EXPECT_EQ(Text("mission_0/infoTxt"), "Lv.35 / Lv.40");
  EXPECT_EQ(Stored("15_special"), std::to_string(before + 30));
  EXPECT_EQ(Stored("62_mission_level"), "3,0,0,0,0,0,0,0,0,0,0,0");
  EXPECT_FALSE(IsShown("missionMark"));
  Back();
  EXPECT_FALSE(IsShown("missionPanel"));
}

TEST_F(ProgressTest, AStoryPaysOnceAndOnlyInItsTurn) {
  StartWith({{"19_max_story", "2"}, {"53_tuto_num", "11"}});
  const int before = Data().special;
  Tap("tab_4");
  EXPECT_FALSE(IsShown("leftButton"));
  // Each pass moves one story on. Story 2 is within reach by stage but story 1 is unread; story 3
  // lies past the furthest story, so the reason changes.
  for (const char* refusal :
       {"이전 스토리를 모두 완료하십시오", "이전 스테이지를 모두 완료해야 합니다"}) {
    Tap("rightButton");
    Tap("showStoryButton");
    EXPECT_TRUE(Shows(refusal));
    EXPECT_FALSE(IsShown("storyMainPanel"));
  }
  Tap("leftButton");
  Tap("leftButton");

  // Opening the story is enough to meet step 11; it need not be read to the end.
  Tap("showStoryButton");
  EXPECT_EQ(Stored("53_tuto_num"), "12");
  Wait(9);
  // Counted before the first Back, so that the ignored press and the one that closes the story can
  // be told apart by their sounds.
  const int notices = TimesHeard("sfx/notice"), closes = TimesHeard("sfx/close");
  Back();
  EXPECT_TRUE(IsShown("storyMainPanel")) << "it stays open until its text is complete";
  EXPECT_FALSE(IsShown("exitPanel")) << "nor does the key ask to quit over it";
  EXPECT_EQ(TimesHeard("sfx/notice"), notices);
  Wait(1);
  Back();
  EXPECT_FALSE(IsShown("storyMainPanel"));
  EXPECT_EQ(TimesHeard("sfx/notice"), notices + 1);
  EXPECT_EQ(TimesHeard("sfx/close"), closes) << "the key sounds once";
  EXPECT_EQ(Text("reward/rewardTxt"), "100");
  EXPECT_EQ(Text("storyButtonTxt"), "스토리\n다시보기");
  Wait(3.1);
  // A second reading of the same story must leave the sum at 100 above the start.
  ReadStory();
  EXPECT_EQ(Stored("15_special"), std::to_string(before + 100));

  // Story 2, refused above, is open now that story 1 has been read. Its 200 brings the gain to
  // 300.
  Tap("rightButton");
  EXPECT_EQ(Text("storyRewardTxt"), "200");
  ReadStory();
  EXPECT_EQ(Stored("15_special"), std::to_string(before + 300));
  EXPECT_EQ(Stored("52_story_max"), "3");
}

TEST_F(ProgressTest, AChapterMoveKeepsTheFurthestProgress) {
  StartWith({{"18_cur_story", "2"},
             {"19_max_story", "2"},
             {"20_cur_stage", "11"},
             {"21_max_stage", "11"}});
  Tap("tab_4");
  EXPECT_EQ(Text("chaperButton_1/unlockPanel/storyStateTxt"), "진행중");
  EXPECT_FALSE(IsEnabled("chaperButton_2"));
  Tap("leftButton");
  // Moves him without a fight: stage 31 lies in chapter (31 - 1) / 10 + 1 = 4. The panel is
  // refreshed by hand because only the record was written.
  Data().curStage = 31;
  Game().stageMgr->SetStagePanelInfo();
  EXPECT_EQ(Text("chapterNameTxt"), "챕터.4") << "it follows him while he browses another story";
  // The map still shows story 1, whose chapters are all open since he has reached story 2. Button
  // 2 counts from zero and means chapter 3, which begins at stage 21.
  Tap("chaperButton_2");
  EXPECT_EQ(Text("chapterNoticeTxt"), "챕터.3으로 이동할까요?");
  Tap("yesButton");
  EXPECT_EQ(Text("page_4/place/stageTxt"), "21Stage");
  EXPECT_EQ(Text("chapterNameTxt"), "챕터.3");
  EXPECT_EQ(Text("battleNumTxt"), "1/10");
  EXPECT_EQ(Stored("18_cur_story") + '-' + Stored("20_cur_stage"), "1-21");
  // Going back changes the current place only; the furthest one stays.
  EXPECT_EQ(Stored("19_max_story") + '-' + Stored("21_max_stage"), "2-11");
}

TEST_F(ProgressTest, AChapterMoveIsTestedWhenItIsConfirmed) {
  StartWith({{"21_max_stage", "50"}});
  Tap("tab_4");
  // Confirms the open dialog, then checks both the notice and that the stored place has not moved.
  const auto expectRefusal = [this](const char* notice) {
    Tap("yesButton");
    EXPECT_TRUE(Shows(notice)) << ScreenText();
    EXPECT_EQ(Stored("18_cur_story") + '-' + Stored("20_cur_stage"), "1-1") << notice;
  };

  BattleManager& battle = *Game().battleMgr;
  const std::pair<bool*, const char*> fights[] = {
      {&battle.isBossFight, "대장과의 전투를 완료하세요"},
      {&battle.isCastleFight, "관문 돌파를 완료하세요"},
      {&battle.isPvpFight, "일기토를 완료하세요"}};
  // The battle stands still, so that it does not act on the flags.
  GetEngine().timeScale = 0;
  for (const auto& [fighting, notice] : fights) {
    // The dialog is opened before the flag is raised, so the refusal can only come from the test
    // made on "yes".
    Tap("chaperButton_2");
    *fighting = true;
    expectRefusal(notice);
    *fighting = false;
  }

  Tap("chaperButton_2");
  // Called directly while the dialog is open, so the confirmed chapter now belongs to story 2,
  // beyond the furthest stage, 50 of story 1.
  Game().stageMgr->ButtonSelectStory(StoryArrow::Next);
  expectRefusal("이전 스테이지를 모두 완료해야 합니다");
}

TEST_F(ProgressTest, AGoalIsSavedWhenReachedAndPaidWhenClaimed) {
  Start();
  EXPECT_EQ(Text("tutoTxt"), "공격력 Lv.5 달성");
  EXPECT_TRUE(IsShown("tutoInfoTxt"));
  EXPECT_FALSE(IsEnabled("tutoRewardButton"));

  StartWith({{"22_upgrade_level", "4,1,1,0,0,0"}, {"14_gold", "100000"}, {"15_special", "7"}});
  Tap("upgrade_0/Button01");
  EXPECT_EQ(Text("tutoTxt"), "달성 완료!");
  EXPECT_EQ(Stored("53_tuto_num"), "2");
  Tap("tutoRewardButton");
  // The second tap must pay nothing: 7 becomes 17, not 27.
  Tap("tutoRewardButton");
  EXPECT_EQ(Stored("15_special"), "17");
  EXPECT_EQ(Text("RewardText"), "+10");
  EXPECT_EQ(Text("tutoTxt"), "치명타 공격력 Lv.5 달성");
  EXPECT_FALSE(IsShown("tutoInfoTxt"));
  Wait(0.6);
  EXPECT_FALSE(IsShown("RewardText"));

  // The next goal, which he has reached already, completes as soon as it is shown.
  StartWith(
      {{"22_upgrade_level", "299,1,300,0,0,0"}, {"53_tuto_num", "33"}, {"14_gold", "1000000000"}});
  // Level 300 meets step 33. Claiming it shows step 34, which the 300 on the third track already
  // meets, so the stored step goes from 33 to 35 with one upgrade.
  Tap("upgrade_0/Button01");
  Tap("tutoRewardButton");
  EXPECT_EQ(Stored("53_tuto_num"), "35");
  Tap("tutoRewardButton");
  // The second StartWith does not set this value, so the 17 from the first part carries over and
  // two rewards of 10 make 37.
  EXPECT_EQ(Stored("15_special"), "37");
  EXPECT_FALSE(IsShown("tutoPanel"));
}

TEST_F(ProgressTest, AGoalThatIsMetAtTheStartWaitsForItsClaim) {
  // The seeded record meets all three: attack level 5 for step 1, a begun quest for step 25 and
  // level 300 on the third track for step 34.
  for (const int step : {1, 25, 34}) {
    SCOPED_TRACE(step);
    StartWith({{"53_tuto_num", std::to_string(step)},
               {"22_upgrade_level", "5,0,300,0,0,0"},
               {"39_quest_level", "1"},
               {"15_special", "0"}});
    EXPECT_EQ(Text("tutoTxt"), "달성 완료!");
    EXPECT_EQ(Stored("53_tuto_num"), std::to_string(step + 1));
    Tap("tutoRewardButton");
    EXPECT_EQ(Stored("15_special"), "10");
  }
}

TEST_F(ProgressTest, AGoalThatWasReachedStaysClaimableAcrossRestarts) {
  StartWith({{"53_tuto_num", "11"}, {"15_special", "0"}});
  Tap("tab_4");
  Tap("showStoryButton");
  EXPECT_EQ(Stored("53_tuto_num"), "12");
  // Holds the step whose reward is still owed, one behind the current step; 0 means that nothing
  // is owed.
  EXPECT_EQ(Stored("79_tuto_reward"), "11");
  Restart();
  EXPECT_EQ(Text("tutoTxt"), "달성 완료!");
  // Step 12 opens the heroes even though the reward of step 11 is unclaimed, since after a restart
  // the stored step alone decides.
  EXPECT_EQ(OpenContents(), "10000") << "the contents follow the step that is current";
  Tap("tutoRewardButton");
  EXPECT_EQ(Stored("15_special"), "10");
  EXPECT_EQ(Text("tutoTxt"), "뽑기 1회 진행(무료)");
  EXPECT_EQ(Stored("79_tuto_reward"), "0");

  // The next step waits as well, and pays once.
  Tap("gatchaButton");
  Tap("gachaButton_1");
  Restart();
  EXPECT_EQ(Text("tutoTxt"), "달성 완료!");
  Tap("tutoRewardButton");
  EXPECT_EQ(Stored("15_special"), "20");
  // Restarted after the claim, to show that the reward just paid is not offered again.
  Restart();
  EXPECT_EQ(Text("tutoTxt"), "장수 1명 배치");
  EXPECT_FALSE(IsEnabled("tutoRewardButton"));

  // A step that the operator has moved since is not paid for.
  StartWith({{"53_tuto_num", "5"}, {"79_tuto_reward", "12"}});
  EXPECT_EQ(Text("tutoTxt"), "대장 1명 처치");
  EXPECT_FALSE(IsEnabled("tutoRewardButton"));
}

// The fixture fails the test if an operation is abandoned on the way.
TEST_F(ProgressTest, LevelsThatNoPlayerCanReachStillDrawEveryPage) {
  for (const char* level : {"-2147483648", "-1", "2147483647"}) {
    SCOPED_TRACE(level);
    // Step 35 lies past the guide's last, so every tab tapped below is open.
    StoredValues values{{"53_tuto_num", "35"}};
    for (const char* key : {"22_upgrade_level", "23_skill_level", "39_quest_level", "52_story_max",
                            "56_hero_collect_level", "62_mission_level"}) {
      values[key] = level;
    }
    StartWith(values);
    for (const char* name : {"tab_2", "tab_4", "tab_0", "statTab_2", "statTab_0"}) Tap(name);
    Tap("collectionButton");
    EXPECT_TRUE(Text("collection_0/gains/collectionInfoTxt_1").starts_with("Lv."));
    Back();
    Tap("missionButton");
    const std::string mission = Text("mission_0/infoTxt");
    // The string_view makes this a comparison of text; two plain char pointers would be compared
    // by address.
    if (level == std::string_view("2147483647")) {
      EXPECT_EQ(mission, "최대") << "no level reaches its next target";
    } else {
      EXPECT_TRUE(mission.starts_with(fmt::format("Lv.{} / ", level))) << mission;
    }
  }
}

TEST_F(ProgressTest, TheGuideOpensTheContentsAndAnnouncesThem) {
  // Matches no index from 0 to 2, so such a row demands that all three banners be hidden.
  constexpr int kNone = -1;
  const struct {
    int step;
    const char* open;
    int banner;
  } cases[] = {{11, "00000", kNone}, {12, "10000", 0},     {13, "10000", 0}, {14, "10000", kNone},
               {21, "11000", 1},     {24, "11000", kNone}, {26, "11111", 2}, {35, "11111", kNone}};
  // The rows sit on both sides of each change: step 12 opens the heroes, 21 the treasures, and 26
  // the quests, gates and duels together. The first banner lasts through step 13 and is gone at
  // 14.
  for (const auto& [step, open, banner] : cases) {
    SCOPED_TRACE(step);
    StartWith({{"53_tuto_num", std::to_string(step)}});
    EXPECT_EQ(OpenContents(), open);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(IsShown(fmt::format("openContentTxt_{}", i)), i == banner);
  }

  // They follow the claim, not the deed.
  StartWith(
      {{"53_tuto_num", "20"}, {"22_upgrade_level", "1,24,1,0,0,0"}, {"14_gold", "1000000000"}});
  // Raises the second track from 24 to 25, which meets step 20. The stored step becomes 21 at
  // once, but the treasures stay shut until the reward is taken.
  Tap("upgrade_1/Button02");
  EXPECT_EQ(Stored("53_tuto_num"), "21");
  EXPECT_EQ(OpenContents(), "10000");
  Tap("tutoRewardButton");
  EXPECT_EQ(OpenContents(), "11000");
  // The banner goes away by itself after about five seconds, although step 21 is still current.
  Wait(5.1);
  EXPECT_FALSE(IsShown("openContentTxt_1"));
}

}  // namespace
}  // namespace hasol
