// The rules behind the protagonist's values: item bonuses, upgrades, skills, collections, and the
// rebuild that puts them together.

#include "battle/stat_rules.h"

#include <gtest/gtest.h>

#include <tuple>

#include "battle/wearing_effects.h"
#include "growth/collection_rules.h"
#include "growth/skill_rules.h"
#include "growth/status_texts.h"
#include "growth/upgrade_rules.h"
#include "items/companion_bonus.h"
#include "items/equipment_bonus.h"
#include "items/treasure.h"
#include "platform/numbers.h"

namespace hasol {
namespace {

using enum ItemKind;

// Empty slots need a mark of their own, because 0 is a real index: one of the wearing cases
// depends on hero 0.
constexpr Slots kNobody{kEmptySlot, kEmptySlot, kEmptySlot};

// An account at its lowest ranks, which count from 1, with nothing worn or placed. Tests start
// from this and set the fields they are about.
PlayerRecord NewPlayer() {
  PlayerRecord record;
  record.playerLevel = record.playerState = record.playerClassLevel = record.pvpClass = 1;
  record.heroEquipArr = record.magicEquipArr = record.currentWeaponNum = kNobody;
  return record;
}

TEST(ItemBonus, HeroesGrowWithStarsAndTheHighestDuelClasses) {
  // Duel classes 9 and 12 multiply attack and critical attack, the placed ones included, by 1.1
  // and 1.5: 6000 becomes 6600 and 90000 becomes 135000. The chance keeps its 12.5 or 35.
  const struct {
    int index, stars, duelClass;
    float attack, chance, critical, placedAttack, placedCritical;
  } cases[] = {
      {0, 0, 1, 5, 1, 5, 0, 0},
      {24, 2, 8, 612, 4, 210, 0, 0},
      {28, 6, 1, 6000, 12.5f, 3000, 300, 0},
      {28, 6, 9, 6600, 12.5f, 3300, 330, 0},
      {47, 3, 1, 16500, 12.5f, 6000, 600, 600},
      {52, 6, 1, 90000, 35, 66000, 0, 2750},
      {52, 6, 12, 135000, 35, 99000, 0, 4125},
  };
  for (const auto& c : cases) {
    const HeroBonus b = HeroBonusOf(c.index, c.stars, c.duelClass);
    // The five values are compared as one, position by position, so both lists must keep the same
    // order.
    EXPECT_EQ(std::tie(b.atkVal, b.criPerVal, b.criAtkVal, b.specialAtkVal, b.specialCriAtkVal),
              std::tie(c.attack, c.chance, c.critical, c.placedAttack, c.placedCritical))
        << "hero " << c.index << " in class " << c.duelClass;
  }
  // A hero without an effect from being placed gives an empty text, not a line of zeros.
  EXPECT_EQ(PlacementEffectText(HeroBonusOf(27, 6, 1)), "");
  EXPECT_EQ(
      PlacementEffectText(HeroBonusOf(56, 2, 12)),
      "치명 공격 <color=yellow>1,500%</color> 증가\n공격 속도 <color=yellow>2.63</color> 증가");
}

TEST(ItemBonus, TheDuelClassRaisesOnlyAStrategistsGold) {
  const StrategistBonus bonus = StrategistBonusOf(12, 3, 11);
  EXPECT_FLOAT_EQ(bonus.atkSpeedVal, 0.4f);
  EXPECT_FLOAT_EQ(bonus.moveSpeedVal, 0.45f);
  EXPECT_EQ(bonus.goldPerVal, 1950);
  EXPECT_EQ(PlacementEffectText(bonus), "강화 비용 <color=yellow>7%</color> 감소");
  // The third line is the gold, written with a sign and a thousands separator.
  EXPECT_EQ(BonusLines(bonus)[2].value, "+1,950%");
}

TEST(ItemBonus, EquipmentGrowsWithLevelAndStars) {
  EXPECT_EQ(EquipmentBonusOf({Weapon, 0}, 0, 0, 1).atkVal, 10);
  EXPECT_EQ(EquipmentBonusOf({Weapon, 17}, 99, 6, 1).atkVal, 60588);
  EXPECT_EQ(EquipmentBonusOf({Weapon, 17}, 99, 6, 1).criAtkVal, 120588);
  // Class 12 gives half as much again: 120588 * 1.5 = 180882.
  EXPECT_EQ(EquipmentBonusOf({Weapon, 17}, 99, 6, 12).criAtkVal, 180882);
  EXPECT_FLOAT_EQ(EquipmentBonusOf({Armor, 13}, 50, 3, 1).atkSpeedVal, 2.28f);
  EXPECT_EQ(EquipmentBonusOf({Armor, 13}, 50, 3, 1).hpVal, 7990);
  EXPECT_EQ(EquipmentBonusOf({Accessory, 8}, 1, 1, 10).moveSpeedVal, 1.3f);
  EXPECT_EQ(EquipmentBonusOf({Accessory, 8}, 1, 1, 10).goldPerVal, 600);
}

TEST(UpgradeRules, GoldPricesFollowTheirBands) {
  using enum UpgradeTrack;
  // The level is the one already reached, so level 0 gives the price of the first purchase. Pairs
  // such as 100 and 101 stand on both sides of a band's edge, where the price can jump: attack
  // goes from about 1.2 to 5.6 trillion between 10000 and 10001. Prices need not rise with the
  // level, as CriPer asks 1000 at level 0 and 150 at level 1.
  const std::tuple<UpgradeTrack, int, Gold> cases[] = {
      {Atk, 0, 242},
      {Atk, 1, 299},
      {Atk, 2, 364},
      {Atk, 10, 1978},
      {Atk, 10000, 1170000445682},
      {Atk, 10001, 5591677796594},
      {Atk, 19999, 5603879517421810},
      {CriAtk, 0, 500},
      {CriAtk, 1, 500},
      {CriAtk, 2, 577},
      {CriAtk, 10, 3897},
      {CriAtk, 15500, 1120476839543225},
      {CriAtk, 19999, 28002918334464441},
      {CriPer, 0, 1000},
      {CriPer, 1, 150},
      {CriPer, 2, 673},
      {CriPer, 10, 22717},
      {CriPer, 100, 8468385},
      {CriPer, 101, 164975408},
      {CriPer, 200, 1280988032},
      {CriPer, 201, 1296054272},
      {CriPer, 300, 2269049856},
      {CriPer, 301, 2462562560},
      {CriPer, 400, 7680000512},
      {CriPer, 401, 23271268352},
  };
  for (const auto& [track, level, price] : cases) {
    // The large CriPer prices sit on float steps: 7680000512 is one step of 512 above 7.68
    // billion. They are compared exactly, so arithmetic of another precision can fail here.
    EXPECT_EQ(UpgradeGoldPrice(track, level), price) << static_cast<int>(track) << " at " << level;
  }
  EXPECT_EQ(Discounted(1'000'000, 5.5f), 945'000);
  // A discount above 100 percent ends at a price of 0, not below it.
  EXPECT_EQ(Discounted(1'000, 150), 0);
  // Premium prices grow by their first price every hundred levels: still 10 at level 99, 30 * 2 at
  // 100, and 20 * 10 at 999.
  EXPECT_EQ(UpgradePremiumPrice(SuperAtk, 99), 10);
  EXPECT_EQ(UpgradePremiumPrice(SuperCriPer, 100), 60);
  EXPECT_EQ(UpgradePremiumPrice(SuperCriAtk, 999), 200);
}

TEST(UpgradeRules, ValuesAreWholeAndTheChancesEndExactly) {
  // Puts the values in track order, so that the expected lists line up with the levels.
  const auto valuesAt = [](const UpgradeLevels& levels) {
    const UpgradeValues v = UpgradeValuesOf(levels);
    return std::array<double, 6>{v.atkVal,      v.criPerVal,      v.criAtkVal,
                                 v.superAtkVal, v.superCriPerVal, v.superCriAtkVal};
  };
  using Values = std::array<double, 6>;
  // The extra parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(valuesAt({}), (Values{9, 1, 9, 9, 0, 9}));
  // One attack level raises all four attack values, because the other three are built on the
  // first.
  EXPECT_EQ(valuesAt({1}), (Values{10, 1, 10, 10, 0, 10}));
  // Fractions are cut, not rounded: 125 * 1.5 = 187.5 gives 187, and 125 * 3.5 = 437.5 gives 437.
  // The last value is 437 * 1.3 = 568.1, cut to 568.
  EXPECT_EQ(valuesAt({100, 100, 25, 50, 10, 30}), (Values{125, 11, 437, 187, 2, 568}));
  // Here the premium attack is 11 times the plain one: 4142703 * 11 = 45569733.
  EXPECT_EQ(valuesAt(kUpgradeCaps), (Values{4142703, 50, 8289548703, 45569733, 100, 91185035733}));
}

TEST(SkillRules, PricesRiseEveryTenLevelsAndValuesEndOnRoundNumbers) {
  int total = 0;
  // A price is asked at the level being left, so the loop ends one below the highest. Ten levels
  // at 100, ten at 200 and so on up to 1000 come to 10 * 5500.
  for (int level = 0; level < kMaxSkillLevel; ++level) total += SkillPrice(level);
  EXPECT_EQ(total, 55'000);

  // Listed in the order of PassiveSkill, since the index is cast to it. Entry 6 is the discount on
  // upgrades, which ends at 10 percent.
  constexpr float kHighest[kSkillCount] = {1000, 2, 2, 1, 1, 1000, 10, 20, 100, 100};
  for (int i = 0; i < kSkillCount; ++i) {
    EXPECT_EQ(SkillValue(static_cast<PassiveSkill>(i), 0), 0) << i;
    EXPECT_FLOAT_EQ(SkillValue(static_cast<PassiveSkill>(i), kMaxSkillLevel), kHighest[i]) << i;
  }
}

TEST(CollectionRules, ALevelTakesThePromotionAndEverybodysStars) {
  // Below the last level, each refused case misses one demand: the player state of 3, the last
  // member's stars, or a transcendence as high as the next level. At level 6 higher values no
  // longer help.
  const struct {
    int level, state, transcendence, stars, lastMemberStars;
    bool rises;
  } cases[] = {
      {0, 3, 1, 1, 1, true},  {0, 2, 6, 6, 6, false}, {0, 3, 1, 1, 0, false},
      {1, 3, 1, 3, 3, false}, {2, 4, 3, 6, 2, false}, {5, 4, 6, 6, 6, true},
      {6, 4, 7, 7, 7, false},
  };
  for (const auto& c : cases) {
    PlayerRecord record = NewPlayer();
    record.heroCollectionLv[6] = c.level;
    record.playerState = c.state;
    record.playerClassLevel = c.transcendence;
    // Heroes 22, 21 and 3 are the members. The third is set apart because one weak member must
    // hold the whole collection back.
    record.heroLv[22] = record.heroLv[21] = c.stars;
    record.heroLv[3] = c.lastMemberStars;
    // The case number is the distance from the start of the table, which works because c is a
    // reference into it and not a copy.
    EXPECT_EQ(CanCollectionRise(record, 6), c.rises) << "case " << &c - cases;
  }
}

TEST(CollectionRules, BonusesAddUpByStat) {
  const CollectionBonus bonus = CollectionBonusOf({1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 2});
  // Written as a sum to keep the single shares visible; bonuses to the same stat add up, here to
  // 1560.
  EXPECT_EQ(bonus.atkVal, 10 + 150 + 400 + 1000);
  EXPECT_EQ(bonus.criAtkVal, 20 + 30 + 1000);
  EXPECT_EQ(bonus.healthVal, 300 + 100 + 1000);
  EXPECT_EQ(bonus.coinPerVal, 40);
  EXPECT_FLOAT_EQ(bonus.moveSpeedVal, 0.3f);
  EXPECT_FLOAT_EQ(bonus.atkSpeedVal, 0.3f);
  EXPECT_EQ(CollectionBonusText(2, 3), "이동 속도 <color=yellow>+0.3</color>");
  EXPECT_EQ(CollectionBonusText(7, 2), "체력 <color=yellow>+60%</color>");
}

TEST(WearingEffects, HoldOnlyWhileTheirConditionDoes) {
  // Worn lists weapon, armour and accessory; the percents are attack, critical attack, health and
  // gold. The two cases with 17, 13 and 6 differ in the ranks alone: state 3 with transcendence 2
  // gives nothing, state 4 with transcendence 3 gives all four percents.
  const struct {
    Slots worn, heroes, strategists;
    int state, transcendence;
    std::array<float, 4> percents;
  } cases[] = {
      {{11, -1, -1}, {-1, 53, -1}, kNobody, 1, 1, {200, 0, 0, 0}},
      {{11, 7, 8}, {20, 3, -1}, {2, 16, -1}, 4, 6, {}},  // The right numbers of the wrong kind.
      {{12, -1, -1}, {-1, -1, 0}, kNobody, 1, 1, {200, 0, 0, 0}},
      {{14, 9, 7}, {46, 49, -1}, kNobody, 1, 1, {0, 300, 200, 300}},
      {{17, 13, 6}, kNobody, kNobody, 3, 2, {}},
      {{17, 13, 6}, kNobody, kNobody, 4, 3, {500, 500, 500, 200}},
      {{9, 15, 8}, kNobody, {-1, 18, -1}, 1, 1, {0, 0, 500, 500}},
  };
  for (const auto& c : cases) {
    PlayerRecord record = NewPlayer();
    record.currentWeaponNum = c.worn;
    record.heroEquipArr = c.heroes;
    record.magicEquipArr = c.strategists;
    record.playerState = c.state;
    record.playerClassLevel = c.transcendence;
    const WearingEffects e = WearingEffectsOf(record);
    EXPECT_EQ((std::array{e.attack, e.critical, e.health, e.gold}), c.percents)
        << "case " << &c - cases;
  }
}

TEST(RebuildStats, RanksAndTheDuelClassMultiplyTheBases) {
  // Promotion multiplies by 10, 100 and 1000, and transcendence by its own number: 9 * 1000 * 6 =
  // 54000. Duel class 3 adds a tenth to attack alone, class 4 to critical attack too, and class 12
  // multiplies both by 4: 9 * 2 * 4 = 72. Health starts from 100 and 10 for each level, and the
  // duel class leaves it as it is.
  const struct {
    int state, transcendence, duelClass;
    double attack, critical;
    std::uint64_t health;
    float speed;
  } cases[] = {
      {1, 1, 1, 9, 9, 110, 1},          {4, 6, 1, 54000, 54000, 660000, 2},
      {3, 1, 3, 990, 900, 11000, 1.5f}, {2, 1, 4, 99, 99, 1100, 1.2f},
      {1, 2, 12, 72, 72, 220, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    PlayerRecord record = NewPlayer();
    record.playerState = c.state;
    record.playerClassLevel = c.transcendence;
    record.pvpClass = c.duelClass;
    const PlayerStats stats = RebuildStats(record, {}).stats;
    EXPECT_EQ(std::tie(stats.atk, stats.criAtk, stats.health),
              std::tie(c.attack, c.critical, c.health));
    // Levels of the last upgrade track add to this factor of 2: the veteran's 30 make it 2.3.
    EXPECT_EQ(stats.superCriAtk, 2 * c.critical);
    EXPECT_EQ(std::tie(stats.atkSpeed, stats.moveSpeed), std::tie(c.speed, c.speed));
  }
}

/// With `VeteranSources`, has something from every source.
PlayerRecord Veteran() {
  PlayerRecord record = NewPlayer();
  record.playerLevel = 60;
  record.playerState = 2;
  record.playerClassLevel = 3;
  record.pvpClass = 4;
  // The same levels as in the values test, so its 187 and 568 return as the bases of attack and
  // critical attack.
  record.upgradeLv = {100, 100, 25, 50, 10, 30};
  // The last three, at 10, 7 and 9, come out as a quest time of 2, a quest reward of 7 and an
  // experience bonus of 9.
  record.skillLv = {1, 1, 1, 10, 20, 5, 30, 10, 7, 9};
  record.heroCollectionLv = {2, 1, 1, 3, 0, 1, 0, 0, 2};
  return record;
}

// Item bonuses are worked out before the rebuild and take the duel class themselves, so the 4
// given here must match the veteran's pvpClass.
StatSources VeteranSources() {
  StatSources sources{.heroes = {HeroBonusOf(27, 2, 4), {}, HeroBonusOf(53, 1, 4)},
                      .strategists = {StrategistBonusOf(13, 2, 4), StrategistBonusOf(12, 1, 4)},
                      .weapon = EquipmentBonusOf({Weapon, 11}, 11, 2, 4),
                      .armor = EquipmentBonusOf({Armor, 8}, 1, 1, 4),
                      .accessory = EquipmentBonusOf({Accessory, 6}, 2, 1, 4),
                      .wearing = {.attack = 200, .health = 200, .gold = 200}};
  // One level for each treasure, by index, with 0 for those not owned. The loop reads
  // kTreasureCount of them.
  const std::array levels{1, 2, 3, 1, 4, 0, 10, 0, 2, 0, 0, 5};
  for (int i = 0; i < kTreasureCount; ++i) sources.treasures[i] = TreasureValue(i, levels[i]);
  return sources;
}

TEST(RebuildStats, PercentagesAddWithinAStepAndStepsMultiply) {
  // The names are bound by position, so they depend on the order of the result's members.
  const auto [stats, breakdown, feverGauge] = RebuildStats(Veteran(), VeteranSources());
  // Base, promotion, lasting bonuses, transcendence, companions, equipment, wearing, duel class.
  EXPECT_NEAR(stats.atk, 187 * 10 * 2.0 * 3 * 142.4 * 24.4 * 3 * 1.1, 0.001);
  // Wearing gives 200 percent, that is a factor of 3, to attack, health and gold. Critical attack
  // gets none, so its product has one factor fewer.
  EXPECT_NEAR(stats.criAtk, 568 * 10 * 2.3 * 3 * 123.2 * 29.4 * 1.1, 0.001);
  // 700 is 100 + 10 * 60 for the player level.
  EXPECT_EQ(stats.health, 700 * 10 * 1.8 * 3 * 7 * 5.5 * 3);
  EXPECT_NEAR(stats.superCriAtk / stats.criAtk, 2.3, 1e-6);
  EXPECT_FLOAT_EQ(stats.atkSpeed, 4.6f);
  EXPECT_FLOAT_EQ(stats.moveSpeed, 4.516f);
  EXPECT_EQ(stats.criPer, 11 + 4 + 10);
  EXPECT_EQ(stats.superCriPer, 2);
  // The gold percentages first add up to 1774, and only then does wearing triple them.
  EXPECT_EQ(stats.coinPer, (40 + 30 + 1600 + 104) * 3);
  EXPECT_FLOAT_EQ(stats.goldSafeVal, 3 + 5);
  EXPECT_FLOAT_EQ(stats.questTimeVal, 2);
  EXPECT_EQ(stats.questRewardVal, 7);
  EXPECT_EQ(stats.expVal, 9);
  EXPECT_FLOAT_EQ(feverGauge, 11.2f);
}

TEST(RebuildStats, BuffsMultiplyButDoNotLiftTheSpeedCaps) {
  StatSources sources = VeteranSources();
  const PlayerStats plain = RebuildStats(Veteran(), sources).stats;
  sources.buffs = {.attack = true, .moveSpeed = true, .gold = true};
  const PlayerStats buffed = RebuildStats(Veteran(), sources).stats;
  EXPECT_DOUBLE_EQ(buffed.atk, 5 * plain.atk);
  EXPECT_DOUBLE_EQ(buffed.superCriAtk, 5 * plain.superCriAtk);
  EXPECT_EQ(buffed.coinPer, 5 * plain.coinPer);
  // The cap is applied after the buff, so 9.032 becomes 9.
  EXPECT_EQ(buffed.moveSpeed, 9);  // Twice 4.516.
  EXPECT_EQ(RebuildStats(NewPlayer(), {.buffs = {.moveSpeed = true}}).stats.moveSpeed, 2);

  // This place was empty, so the 8 is all it adds: 4.6 + 8 = 12.6, which the cap brings down to
  // 12.
  sources.heroes[1].specialAtkSpeedVal = 8;
  EXPECT_EQ(RebuildStats(Veteran(), sources).stats.atkSpeed, 12);
}

TEST(StatusTexts, PlayTimeIsCutToWholeMinutes) {
  // 59 minutes and 59 seconds are not rounded up, and below one hour the hours are left out. Hours
  // do not turn into days: 90,119 seconds are 25 hours and 119 seconds, of which one whole minute
  // is shown.
  EXPECT_EQ(PlayTimeText(3599), "59분");
  EXPECT_EQ(PlayTimeText(3600), "1시간0분");
  EXPECT_EQ(PlayTimeText(90'119), "25시간1분");
}

}  // namespace
}  // namespace hasol
