#include <gmock/gmock.h>

#include <climits>
#include <fstream>

#include "battle/backdrop.h"
#include "battle/damage_popup.h"
#include "battle/field_test.h"
#include "growth/stage_manager.h"
#include "platform/engine.h"
#include "platform/inspect.h"
#include "platform/pulse.h"
#include "platform/slider.h"
#include "record/data_manager.h"
#include "support/prepared_records.h"

namespace hasol {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr double kIrresistible = 1e30;

class StageBattle : public FieldTest {
 protected:
  DataManager& Record() { return *Game().dataMgr; }
  int BattleNumber() { return Game().stageMgr->currentBattleNum; }

  void StartAt(int story, int stage, StoredValues values = {}) {
    values["18_cur_story"] = values["19_max_story"] = std::to_string(story);
    values["20_cur_stage"] = values["21_max_stage"] = std::to_string(stage);
    StartWith(values);
  }
  /// Holds until the next recompute.
  void SetStrength(double attack, float atkSpeed = 12, float moveSpeed = 9) {
    Battle().atk = Battle().criAtk = Battle().superCriAtk = attack;
    Battle().atkSpeed = atkSpeed;
    Battle().moveSpeed = moveSpeed;
  }
  void PlayUntil(const std::function<bool()>& condition, double seconds = 60) {
    if (!WaitUntil(condition, seconds)) throw std::runtime_error("stuck at " + ScreenText());
  }
  void BeatBoss() {
    SetStrength(kIrresistible);
    PlayUntil([&] { return Battle().isBossFight; });
    PlayUntil([&] { return !Battle().isBossFight; });
  }
  /// Leaves the result open over a field on which nothing more is earned.
  void BeatBossAndRest() {
    BeatBoss();
    SetStrength(0);
    Wait(1);
  }

  /// The shown figures on a stand.
  static std::vector<Node*> On(const Node& stand) {
    std::vector<Node*> figures;
    for (const auto& child : stand.Children()) {
      if (child->IsShown()) figures.push_back(child.get());
    }
    return figures;
  }
  Node& Protagonist() { return *On(*Battle().view.playerPosition).at(0); }
  Node& FrontEnemy() {
    const BattleView& view = Battle().view;
    return *On(Battle().isBossFight ? *view.bossPosition : *view.enemyPosition[0]).back();
  }
  int HitsHeard() {
    return TimesHeard("sfx/normal_hit_0") + TimesHeard("sfx/normal_hit_1") +
           TimesHeard("sfx/critical_hit");
  }
};

TEST_F(StageBattle, ANewGeneralBeatsTheFirstBossTwiceAndMovesOnForGood) {
  Start();
  EXPECT_EQ(Text("battleNumTxt"), "1/10");
  PlayUntil([&] { return BattleNumber() == 2; });
  EXPECT_EQ(Text("expTxt"), "1 / 250");
  Wait(1);
  EXPECT_THAT(Record().gold, AllOf(Ge(102u), Le(125u)));

  BeatBoss();
  EXPECT_EQ(Stored("21_max_stage"), "2");
  EXPECT_EQ(Text("curStageTxt"), "1Stage");
  BeatBoss();
  Restart();
  EXPECT_EQ(Text("curStageTxt"), "2Stage");
  EXPECT_EQ(Text("battleNumTxt"), "1/10");
  EXPECT_EQ(Text("expTxt"), "21 / 250");
  EXPECT_GT(Record().gold, 1000u) << "every tenth payout saves the gold";
}

TEST_F(StageBattle, TheLastBossOfAStoryOpensTheNextStory) {
  StartAt(10, 100);
  BeatBoss();
  EXPECT_EQ(Text("curStoryTxt"), "오장원 진군");
  for (const char* key : {"18_cur_story", "19_max_story"}) EXPECT_EQ(Stored(key), "11");
  for (const char* key : {"20_cur_stage", "21_max_stage"}) EXPECT_EQ(Stored(key), "1");
}

TEST_F(StageBattle, ABossWhoOutlastsTheClockLeavesAndIsMetAgain) {
  StartAt(3, 5);
  const std::string boss = Text("stageBossNameTxt");
  SetStrength(kIrresistible);
  PlayUntil([&] { return Battle().isBossFight; });
  SetStrength(1);
  const Handle<Node> figure = FrontEnemy();
  EXPECT_TRUE(IsShown("bossWarning"));
  Wait(19.9);
  EXPECT_EQ(Text("battleNumTxt"), "10/10");
  EXPECT_FALSE(IsShown("bossWarning"));

  Wait(0.2);
  EXPECT_TRUE(Shows("대장 처치 실패.."));
  EXPECT_EQ(Text("battleNumTxt"), "1/10");
  EXPECT_EQ(Text("stageBossNameTxt"), boss);
  EXPECT_FALSE(IsShown("bossHpSlider"));
  EXPECT_FALSE(figure);
  EXPECT_EQ(Stored("21_max_stage"), "5");
}

TEST_F(StageBattle, ABossWhoOutlastsTheClockCoversNoPanelThatIsTypedInto) {
  StartAt(3, 5);
  SetStrength(kIrresistible);
  PlayUntil([&] { return Battle().isBossFight; });
  SetStrength(1);
  Tap("chatButton");
  Tap("chatInput");
  Wait(20.1);
  EXPECT_EQ(Text("battleNumTxt"), "1/10");
  EXPECT_FALSE(Shows("대장 처치 실패.."));
}

TEST_F(StageBattle, RepeatModeKeepsTheStageAndPaysNoExperienceForTheBoss) {
  StartAt(1, 5);
  Tap("rushButton");
  Restart();
  EXPECT_EQ(Text("rushModeTxt"), "반복모드");
  BeatBossAndRest();
  EXPECT_TRUE(IsShown("bossResultPanel"));
  EXPECT_EQ(Stored("21_max_stage"), "5");
  EXPECT_EQ(Record().playerExp, 9 * 5);
  EXPECT_EQ(Record().totalDeadEnemy, 10);
}

TEST_F(StageBattle, TheBossPaysTheGoldThatHisResultShowsTimesTheMultiplier) {
  Start();
  const auto expectPaid = [&](int factor, const std::function<void()>& collect) {
    BeatBossAndRest();
    const Gold before = Record().gold;
    const std::string shown = Text("bossResultGoldTxt");
    collect();
    EXPECT_FALSE(IsShown("bossResultPanel"));
    Wait(3);
    const Gold paid = Record().gold - before;
    EXPECT_EQ(ChangeNumber(paid / factor), shown) << factor;
    EXPECT_EQ(paid % factor, 0u);
  };
  expectPaid(1, [&] { TapText("바로 받기"); });
  expectPaid(1, [&] { Wait(2.1); });
  expectPaid(1, [&] { Back(); });
  expectPaid(5, [&] {
    Tap("bossAdsButton");
    Wait(5.1);  // The countdown stands still meanwhile.
  });
  expectPaid(1, [&] {
    Tap("bossAdsButton");
    Wait(4);
    Back();
    EXPECT_TRUE(IsShown("bossResultPanel")) << "leaving the advert leaves the choice";
    Wait(2.1);
  });
  Battle().EventStart();
  EXPECT_TRUE(IsShown("hotTxt"));
  expectPaid(2, [&] { TapText("바로 받기"); });
  Record().normalPackage[4] = 1;
  expectPaid(10, [&] { TapText("5배 받기"); });
  expectPaid(10, [&] { Wait(2.1); });
}

TEST_F(StageBattle, ARewardThatStillWaitsIsCollectedWhenTheNextBossFalls) {
  Start();
  const auto collected = [&] { return GetEngine().localSettings.GetInt("Review"); };
  BeatBoss();
  BeatBoss();
  EXPECT_EQ(collected(), 1);
  SetStrength(0);
  Wait(2.8);
  EXPECT_TRUE(IsShown("bossResultPanel")) << "the first countdown closed the second result";
  Wait(0.3);
  EXPECT_EQ(collected(), 2);
}

TEST_F(StageBattle, TheCountdownOfAResultBlinksEveryHalfSecond) {
  Start();
  BeatBoss();
  SetStrength(0);
  std::string seen;
  for (Wait(0.3); IsShown("autoResultTxt"); Wait(0.5)) {
    seen += Text("autoResultTxt").front();
    seen += Find("autoResultTxt").Get<Pulse>()->IsLvUp() ? '*' : ' ';
  }
  EXPECT_EQ(seen, "3*2 2*1 1*0 ");
}

TEST_F(StageBattle, EveryTwoHundredthRewardAsksForAReviewUntilOneIsGiven) {
  Start();
  const auto collect = [&] {
    BeatBossAndRest();
    Tap("bossRewardButton");
    return IsShown("reviewPanel");
  };
  GetEngine().localSettings.SetInt("Review", 198);
  EXPECT_FALSE(collect());
  EXPECT_TRUE(collect());
  // Without a store link nothing opens, so the prompt comes back.
  Tap("gotoReviewButton");
  EXPECT_TRUE(Shows("연결할 주소가 설정되지 않았습니다"));
  EXPECT_FALSE(IsShown("reviewPanel"));
  EXPECT_EQ(GetEngine().localSettings.GetInt("Review"), 200);

  std::ofstream(DataFolder() / "settings.toml") << "store_link = 'https://store.test'";
  Restart();
  GetEngine().localSettings.SetInt("Review", 399);
  EXPECT_TRUE(collect());
  Tap("gotoReviewButton");
  EXPECT_EQ(OpenedLinks(), std::vector<std::string>{"https://store.test"});
  EXPECT_FALSE(collect());
  EXPECT_EQ(GetEngine().localSettings.GetInt("Review"), -1);
}

TEST_F(StageBattle, TheGuideCountsWavesAndBossesEachForTheirOwnSteps) {
  const std::pair<int, int> killsByStep[] = {{4, 11}, {5, 10}, {9, 22}, {10, 20}};
  for (const auto& [step, kills] : killsByStep) {
    StartWith({{"53_tuto_num", std::to_string(step)}, {"47_dead_enemy", "0"}});
    SetStrength(kIrresistible);
    PlayUntil([&, from = step] { return Record().tutoNum > from; });
    EXPECT_EQ(Record().totalDeadEnemy, kills) << step;
  }
}

TEST_F(StageBattle, PlacedCompanionsMarchAndSwingBesideTheGeneralButLandNoHits) {
  StartAt(5, 1,
          {{"24_hero_level", ListOf(59, {{3, 1}})},
           {"26_magic_level", ListOf(21, {{2, 1}})},
           {"40_hero_equip", "-1,3,-1"},
           {"41_magic_equip", "-1,-1,2"}});
  const Animator& hero = *On(*Battle().view.heroPosition[1]).at(0)->Get<Animator>();
  EXPECT_EQ(hero.node.name, "Hero_3");
  EXPECT_EQ(CountShown("Magic_2"), 1);
  Battle().StartContent(Content::Stage);
  const int before = HitsHeard();
  EXPECT_GT(hero.Speed(Motion::Move), 0);
  PlayUntil([&] { return Battle().isAttack; });
  EXPECT_EQ(hero.Speed(Motion::Skill), Battle().atkSpeed);
  Wait(6 / Battle().atkSpeed);
  EXPECT_EQ(HitsHeard() - before, 10);

  Battle().UnequipMagic(2);
  EXPECT_EQ(CountShown("Magic_2"), 0);
}

TEST_F(StageBattle, WhoeverTakesHisPlaceIsStruckByTheLightOfHisRank) {
  Start();
  const auto expectStrike = [&](const std::string& rank, const std::function<void()>& place) {
    Wait(1.1);
    ASSERT_EQ(CountShown("P_OrbitalStrike"), 0);
    place();
    EXPECT_EQ(CountShown("P_OrbitalStrike_01_" + rank), 1) << rank;
  };
  // The first and the last index of each rank.
  const struct {
    const char* rank;
    std::array<int, 2> heroes, strategists;
    int promotionState;
  } kCases[] = {{"Common", {0, 14}, {0, 5}, 1},
                {"Uncommon", {15, 43}, {6, 14}, 2},
                {"Epic", {44, 53}, {15, 17}, 3},
                {"Legendary", {54, 58}, {18, 20}, 4}};
  for (const auto& each : kCases) {
    for (const int hero : each.heroes) {
      expectStrike(each.rank, [&] { Battle().ShowEquipHero(hero, 0); });
    }
    for (const int strategist : each.strategists) {
      expectStrike(each.rank, [&] { Battle().ShowEquipMagicHero(strategist, 0); });
    }
    Record().playerState = each.promotionState;
    expectStrike(each.rank, [&] { Battle().ChangePlayer(); });
  }
}

TEST_F(StageBattle, ALungeLastsByTheAttackSpeedWithWhichTheGeneralWasCreated) {
  StartAt(5, 1);
  const std::pair<float, float> kSecondsBySpeed[] = {
      {2, 0.35f}, {2.5f, 0.25f}, {3, 0.25f}, {3.01f, 0.15f}};
  for (const auto& [speed, seconds] : kSecondsBySpeed) {
    SetStrength(1, speed);
    Battle().ChangePlayer();
    WaitFrames(2);
    SetStrength(1, 1);  // Slow enough for one lunge to end before the next.
    const int heard = HitsHeard();
    PlayUntil([&] { return HitsHeard() > heard + 1; });
    const double struck = GetEngine().time.now;
    PlayUntil([&] { return Protagonist().Position() == Vec2{}; });
    EXPECT_NEAR(GetEngine().time.now - struck, seconds, 0.03) << speed;
  }
}

TEST_F(StageBattle, EachGoldAndExperienceTextStaysForHalfASecond) {
  // A wave of three pays three times at once, and one experience gain.
  StartAt(3, 1);
  SetStrength(kIrresistible);
  const auto shown = [this](const char* name) {
    return static_cast<int>(FindShown(GetEngine(), name).size());
  };
  PlayUntil([&] { return BattleNumber() == 2; });
  SetStrength(0);
  EXPECT_EQ(shown("ExpText"), 1);
  PlayUntil([&] { return shown("GoldText") > 0; });
  WaitFrames(1);
  EXPECT_EQ(shown("ExpText"), 0);
  Wait(0.45);
  EXPECT_EQ(shown("GoldText"), 3);
  Wait(0.1);
  EXPECT_EQ(shown("GoldText"), 0);
}

TEST_F(StageBattle, ALevelIsSavedAtOnceEvenAtTheTopOfTheCurve) {
  StartAt(11, 100, {{"11_player_level", "259"}, {"13_player_exp", std::to_string(INT_MAX - 5)}});
  SetStrength(kIrresistible);
  PlayUntil([&] { return BattleNumber() == 2; });
  EXPECT_EQ(Stored("11_player_level"), "260");
  EXPECT_EQ(Stored("13_player_exp"), "47484741");
}

TEST_F(StageBattle, AtTheCapsNoHitIsLostAndNobodyDrifts) {
  StartAt(11, 100);
  SetStrength(1);
  Battle().criPer = 50;
  PlayUntil([&] { return HitsHeard() > 1; });
  const float enemyX = FrontEnemy().WorldPosition().x;
  const int before = HitsHeard();
  Wait(30);
  EXPECT_NEAR(HitsHeard() - before, 600, 1);

  Battle().atkSpeed = 0.01f;
  Wait(1.5);
  EXPECT_EQ(Protagonist().Position(), Vec2{});
  EXPECT_EQ(FrontEnemy().WorldPosition().x, enemyX);
  EXPECT_EQ(FrontEnemy().Scale().x, 1.75f);
  EXPECT_EQ(CountShown("Enemy_"), 10);
  EXPECT_EQ(CountShown("hit - "), 0);
}

TEST_F(StageBattle, AtTheCapsEveryWaveArrivesFreshAndStopsAndNothingIsLeftBehind) {
  StartAt(11, 100);
  SetStrength(5e25);  // A wave takes three hits.

  for (int battle = 0; battle < 200; ++battle) {
    PlayUntil([&] { return !Battle().isMove; }, 1);
    EXPECT_THAT(FrontEnemy().WorldPosition().x, AllOf(Ge(0.5f), Le(1.5f)));
    PlayUntil([&] { return Battle().isMove; }, 3);
    const Animator& next = *FrontEnemy().Get<Animator>();
    ASSERT_FALSE(next.IsDead());
    ASSERT_EQ(next.color, kWhite);
    ASSERT_TRUE(next.node.Children().empty());
  }
  SetStrength(0, 0.01f);
  Wait(2);
  EXPECT_EQ(Record().totalDeadEnemy, 200);
  EXPECT_EQ(Stored("47_dead_enemy"), "200");
  EXPECT_EQ(TimesHeard("sfx/coin"), 180 * 10 + 20);
  EXPECT_EQ(CountShown("Enemy_"), 10);
  EXPECT_TRUE(Battle().view.bossPosition->Children().empty());
}

TEST_F(StageBattle, TheSettingsSwitchOffTheShakeAndTheEffectsButNotTheRunningTotal) {
  StartAt(5, 1);
  SetStrength(10);
  Battle().criPer = 100;
  const auto shakes = [&] {
    return WaitUntil([&] { return GetEngine().Camera().Position() != Vec2{}; }, 1);
  };
  EXPECT_TRUE(shakes());
  Battle().isShake = false;
  Wait(0.5);
  EXPECT_FALSE(shakes());
  EXPECT_GT(CountShown("hit - orange"), 0);
  EXPECT_GT(CountShown(GameAssets::pfDamagePopup), 0);

  Battle().isEffect = false;
  const std::string total = Text("DamageText");
  Wait(1.1);
  EXPECT_EQ(CountShown("hit - ") + CountShown(GameAssets::pfDamagePopup), 0);
  EXPECT_NE(Text("DamageText"), total);
}

TEST_F(StageBattle, FeverLastsTwentySecondsEvenIfTheProtagonistIsReplaced) {
  StartAt(5, 1, {{"23_skill_level", "100,100,100,0,0,0,0,0,0,0"}});
  const PlayerStats calm = Battle();
  SetStrength(1);
  Battle().criPer = 0;
  PlayUntil([&] { return IsEnabled("feverButton"); });
  EXPECT_NEAR(HitsHeard(), 100, 1);

  SetStrength(calm.atk, calm.atkSpeed, 8.9f);
  Tap("feverButton");
  EXPECT_GT(Battle().atk, calm.atk);
  EXPECT_GT(Battle().atkSpeed, calm.atkSpeed);
  EXPECT_EQ(Battle().moveSpeed, 9);
  EXPECT_EQ(Protagonist().Get<Animator>()->Speed(Motion::SuperAttack), Battle().atkSpeed);

  Wait(10);
  Battle().ChangePlayer();
  Wait(9.8);
  EXPECT_EQ(CountShown("Fever_Effect"), 1);
  Wait(0.3);
  EXPECT_EQ(CountShown("Fever_Effect"), 0);
  EXPECT_FALSE(IsShown("feverMask"));
  EXPECT_EQ(Battle().atk, calm.atk);
  EXPECT_EQ(Battle().atkSpeed, calm.atkSpeed);
}

TEST_F(StageBattle, APackStartsFeverByItself) {
  StartAt(5, 1, {{"58_once_package", "0,0,0,0,1"}});
  SetStrength(1);
  EXPECT_TRUE(WaitUntil([&] { return IsShown("feverMask"); }, 10));
}

TEST_F(StageBattle, AContentSwitchBlocksInputWhileItFadesAndBeginsTheStageAgain) {
  Start();
  PlayUntil([&] { return BattleNumber() == 3; });
  Battle().StartContent(Content::Stage);
  EXPECT_EQ(BattleNumber(), 1);
  Wait(0.9);
  EXPECT_FALSE(CanTap("rushButton"));
  Wait(0.2);
  EXPECT_TRUE(CanTap("rushButton"));
  PlayUntil([&] { return BattleNumber() == 2; });
}

TEST_F(StageBattle, TheLandscapeStillScrollsAfterWeeks) {
  Start();
  Backdrop& landscape = *Battle().view.bgRender;
  landscape.Scroll(5e6f);
  const float before = landscape.Offset();
  landscape.Scroll(0.01f);
  EXPECT_NEAR(landscape.Offset() - before, 0.01f, 1e-5f);
}

}  // namespace
}  // namespace hasol
