#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>

#include "battle/hit_rules.h"
#include "battle/reward_rules.h"
#include "battle/wave_rules.h"
#include "platform/random.h"

namespace hasol {
namespace {

TEST(WaveRules, HitPointsAreRoundedInSinglePrecision) {
  const std::pair<Stage, const char*> cases[] = {
      {{1, 1}, "30"},
      {{1, 19}, "40000"},
      {{1, 20}, "59412"},
      {{2, 37}, "115590000"},
      {{3, 37}, "8385000448"},
      {{4, 1}, "51299999744"},
      {{4, 2}, "53199998976"},
      {{4, 3}, "55699996672"},
      {{4, 100}, "3150000160768"},
      {{5, 37}, "15062000467968"},
      {{6, 37}, "516599974985728"},
      {{7, 37}, "32229999377383424"},
      {{8, 37}, "4418000173246971904"},
      {{9, 37}, "172820006200808570880"},
      {{10, 37}, "2491000063643730575360"},
      {{11, 9}, "125199997583305750872064"},
      {{11, 10}, "529999997251603597885440"},
      {{11, 19}, "687499991506395640889344"},
      {{11, 20}, "3599999992208265047965696"},
      {{11, 29}, "4131000184893912104566784"},
      {{11, 30}, "20999999426125856501661696"},
      {{11, 100}, "118999992136360501748695040"},
      {{12, 1}, "0"},
  };
  for (const auto& [at, hitPoints] : cases) {
    EXPECT_EQ(WaveHitPoints(at).ToString(), hitPoints) << at.story << '-' << at.stage;
  }
}

TEST(WaveRules, EnemiesComeFromTheStorysFiveTypesInFiveColours) {
  Random random(1);
  for (const auto& [story, firstType] : {std::pair{1, 0}, {8, 14}, {9, 15}, {11, 15}}) {
    std::set<std::string> drawn, expected;
    for (int i = 0; i < 1000; ++i) drawn.insert(DrawWaveEnemyName(story, random));
    for (int type = firstType; type < firstType + 5; ++type) {
      for (const char* colour : {"_Y", "_G", "_B", "_P", "_R"}) {
        expected.insert("Enemy_" + std::to_string(type) + colour);
      }
    }
    EXPECT_EQ(drawn, expected) << story;
  }
}

TEST(WaveRules, EveryBossOfAStoryIsEquallyLikely) {
  Random random(1);
  std::map<std::pair<ItemKind, int>, int> counts;
  for (int i = 0; i < 10000; ++i) {
    const Item boss = DrawBoss(6, random);
    ++counts[{boss.kind, boss.index}];
    ASSERT_EQ(DrawBoss(1, random).kind, ItemKind::Hero);
  }
  EXPECT_EQ(counts.size(), 10u);
  EXPECT_TRUE(counts.contains({ItemKind::Strategist, 20}));
  for (const auto& [boss, count] : counts) EXPECT_NEAR(count, 1000, 120);
}

TEST(StageAdvance, ABossKillMovesTheCurrentAndTheFurthestStage) {
  const std::pair<Campaign, Campaign> cases[] = {
      {{{3, 40}, {3, 40}}, {{3, 40}, {3, 41}}},
      {{{3, 40}, {3, 41}}, {{3, 41}, {3, 41}}},
      {{{3, 42}, {3, 41}}, {{3, 42}, {3, 41}}},
      {{{2, 99}, {5, 7}}, {{2, 100}, {5, 7}}},
      {{{2, 100}, {5, 7}}, {{3, 1}, {5, 7}}},
      {{{3, 99}, {3, 99}}, {{3, 99}, {3, 100}}},
      {{{10, 100}, {10, 100}}, {{11, 1}, {11, 1}}},
      {{{11, 100}, {11, 100}}, {{11, 100}, {11, 100}}},
  };
  for (const auto& [before, after] : cases) {
    EXPECT_EQ(AfterBossKill(before), after) << before.current.story << '-' << before.current.stage;
  }
}

TEST(RewardRules, GoldGrowsWithTheOverallStageAndTheBonus) {
  EXPECT_EQ(WaveGold({1, 1}, 0), 114u);
  EXPECT_EQ(BossGold({1, 1}, 0), 3420u);
  EXPECT_EQ(ShopGold({1, 1}, 0), 19u);
  EXPECT_EQ(WaveGold({11, 100}, 35), 163357440u);
  EXPECT_EQ(BossGold({11, 100}, 35), 4900723184u);
  EXPECT_EQ(ShopGold({11, 100}, 35), 8174937u);
  EXPECT_EQ(BossGold({11, 100}, 1e20f), UINT64_MAX);
}

TEST(RewardRules, ExperienceFollowsTheStage) {
  const std::pair<Stage, int> cases[] = {{{1, 1}, 1},    {{1, 10}, 10}, {{1, 11}, 10},
                                         {{1, 100}, 99}, {{2, 1}, 100}, {{11, 100}, 1099},
                                         {{3, 101}, 0},  {{12, 1}, 0}};
  for (const auto& [at, experience] : cases) EXPECT_EQ(BattleExperience(at, 0), experience);
  EXPECT_EQ(BattleExperience({1, 10}, 50), 15);
}

TEST(RewardRules, TheExcessCarriesOverWithoutOverflowing) {
  EXPECT_EQ(GainExperience(89, 100, 10), (ExperienceGain{false, 99}));
  EXPECT_EQ(GainExperience(90, 100, 10), (ExperienceGain{true, 0}));
  EXPECT_EQ(GainExperience(95, 100, 10), (ExperienceGain{true, 5}));
  EXPECT_EQ(GainExperience(INT_MAX - 1, INT_MAX, 2000), (ExperienceGain{true, 1999}));
}

TEST(HitRules, EachKindOfHitSpreadsAroundItsOwnAttack) {
  const struct {
    Swing swing;
    float superCriPer;
    HitKind kind;
    float attack;
  } cases[] = {{Swing::Normal, 101, HitKind::Normal, 1e3f},
               {Swing::Skill, 0, HitKind::Critical, 1e6f},
               {Swing::Skill, 101, HitKind::SuperCritical, 1e25f}};
  Random random(1);
  for (const auto& [swing, superCriPer, kind, attack] : cases) {
    std::set<float> shares;
    for (int i = 0; i < 500; ++i) {
      const Hit hit = DrawHit(swing, {1e3, 1e6, 1e25, superCriPer}, random);
      ASSERT_EQ(hit.kind, kind);
      shares.insert(hit.damage.ToFloat() / attack);
    }
    EXPECT_NEAR(*shares.begin(), 0.9f, 0.005f);
    EXPECT_NEAR(*shares.rbegin(), 1.1f, 0.005f);
  }
}

TEST(HitRules, OnlyAHitBeyondWhatIsLeftKills) {
  BigInt hitPoints = 30;
  EXPECT_TRUE(Absorb(hitPoints, 30));
  EXPECT_FALSE(Absorb(hitPoints, 1));
  EXPECT_EQ(hitPoints, 0);
}

}  // namespace
}  // namespace hasol
