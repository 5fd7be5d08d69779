/*
 * Checks the rules for items, odds, prices, treasures and drops without starting the game. Fixed
 * rules are compared with tables of inputs and results. Chances are checked by rolling many times
 * from a fixed seed, counting the results in a Tally and comparing each count with its expected
 * share, so a run gives the same result every time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "battle/drops.h"
#include "items/catalogue.h"
#include "items/equipment_terms.h"
#include "items/odds.h"
#include "items/slots.h"
#include "items/treasure.h"
#include "platform/numbers.h"
#include "platform/random.h"

namespace hasol {
namespace {

using enum ItemKind;

// Enough for a chance of 0.1 percent to come up about 200 times.
constexpr int kRuns = 200'000;

/// Within four standard deviations, so that an impossible outcome must never come.
void ExpectShare(int count, double percent) {
  const double share = percent / 100;
  // For 20 percent, 40,000 are expected and about 716 either way is allowed. At 0 and 100 percent
  // the tolerance is 0, so the count must match exactly.
  EXPECT_NEAR(count, kRuns * share, 4 * std::sqrt(kRuns * share * (1 - share))) << percent << "%";
}

// Rolls kRuns times on construction and counts the items by kind and by grade. Shares are taken of
// all runs, including those that gave nothing, so the percentages for drops need not add up to
// 100.
struct Tally {
  template <class Roll>
  explicit Tally(Roll roll) {
    for (int run = 0; run < kRuns; ++run) {
      const std::optional<Item> item = roll();
      if (!item) continue;
      ++kinds.at(KindCode(item->kind));
      ++grades.at(static_cast<int>(GradeOf(*item)));
    }
  }

  void Expect(std::array<double, 5> kindPercents, std::array<double, 6> gradePercents) const {
    for (std::size_t i = 0; i < kinds.size(); ++i) ExpectShare(kinds[i], kindPercents[i]);
    for (std::size_t i = 0; i < grades.size(); ++i) ExpectShare(grades[i], gradePercents[i]);
  }

  std::array<int, 5> kinds{};
  std::array<int, kGradeCount> grades{};
};

// Asks for the name just before the first index, at the last one and just past it, so a table
// longer or shorter than ItemCount is noticed.
TEST(Catalogue, NamesEveryItemAndNothingElse) {
  for (ItemKind kind : kItemKinds) {
    EXPECT_EQ(NameOf({kind, -1}), "");
    EXPECT_NE(NameOf({kind, ItemCount(kind) - 1}), "");
    EXPECT_EQ(NameOf({kind, ItemCount(kind)}), "");
  }
  EXPECT_EQ(HeroInfo::GetInstance().GetHeroName(58), "여포");
  EXPECT_EQ(WeaponInfo::GetInstance().GetTreasureName(11), "사자의 방패");
  EXPECT_EQ(WeaponInfo::GetInstance().GetTreasureName(12), "");
}

TEST(Catalogue, ThoseOfOneNameAreOnePersonInDifferentGrades) {
  for (ItemKind kind : {Hero, Strategist}) {
    for (Item a{kind, 0}; a.index < ItemCount(kind); ++a.index) {
      for (Item b{kind, 0}; b.index < a.index; ++b.index) {
        // Compares each pair once, in both directions: equal names must mean one person, and
        // different names two.
        EXPECT_EQ(IsSamePerson(a, b), NameOf(a) == NameOf(b)) << a.index << " and " << b.index;
        EXPECT_FALSE(IsSamePerson(a, b) && GradeOf(a) == GradeOf(b));
      }
    }
  }
  EXPECT_FALSE(IsSamePerson({Hero, 3}, {Strategist, 3}));
}

// An item that is not owned gives up its slot, and of one person's heroes the earliest slot wins.
// The remaining items keep their positions and do not move up.
TEST(Slots, ShowOnlyWhatIsOwnedAndEachPersonOnce) {
  PlayerRecord record;
  for (const int hero : {0, 5, 14, 18, 28, 42}) record.heroLv[hero] = 1;
  for (const int strategist : {3, 10}) record.magicHeroLv[strategist] = 1;
  record.weaponLevel[2] = record.accLevel[10] = 1;
  const struct {
    ItemKind kind;
    Slots stored, usable;
  } cases[] = {
      {Hero, {5, 18, 0}, {5, 18, 0}},
      {Hero, {-1, -1, -1}, {-1, -1, -1}},
      {Hero, {42, 0, 14}, {42, -1, -1}},  // All three are 유비.
      {Hero, {28, 18, 5}, {28, -1, 5}},
      {Hero, {5, 5, 1}, {5, -1, -1}},  // Hero 1 is not owned.
      {Strategist, {-1, 10, 3}, {-1, 10, -1}},
      {Strategist, {18, 0, 3}, {-1, -1, 3}},
      {Weapon, {2, 0, 10}, {2, -1, 10}},  // Weapon, armor and accessory.
      {Weapon, {0, 0, 0}, {-1, -1, -1}},
  };
  for (const auto& [kind, stored, usable] : cases) {
    EXPECT_EQ(
        IsEquipment(kind) ? UsableEquipment(stored, record) : UsablePlacement(kind, stored, record),
        usable)
        << KindCode(kind) << ": " << stored[0] << "," << stored[1] << "," << stored[2];
  }
}

TEST(Odds, DrawsMatchTheirChances) {
  Random random(1);
  // A hero, a strategist and equipment are equally likely, and the equipment's third is split
  // evenly among its three kinds, which gives a ninth each.
  const std::array<double, 5> kinds{100 / 3.0, 100 / 3.0, 100 / 9.0, 100 / 9.0, 100 / 9.0};
  const std::array<double, 6> grades{80, 15, 4, 0.9, 0.1, 0};
  Tally([&] { return RollSingleDraw(random); }).Expect(kinds, grades);
  Tally([&] { return RollBatchDraw(random); }).Expect(kinds, grades);
  Tally([&] {
    return RollSingleDraw(random, DrawCategory::Strategist);
  }).Expect({0, 100, 0, 0, 0}, grades);
  // Low rolls give the better grades in a draw. Exactly 0.1 already belongs to Heroic, and the
  // upper end, 100, must still give a grade.
  EXPECT_EQ(DrawGrade(0.1f), Grade::Heroic);
  EXPECT_EQ(DrawGrade(100), Grade::Common);
}

TEST(Odds, MergesMatchTheirChances) {
  const std::map<Grade, std::array<double, 6>> cases{
      {Grade::Common, {40, 40, 20, 0, 0, 0}},   {Grade::Advanced, {0, 45, 45, 10, 0, 0}},
      {Grade::Rare, {0, 0, 50, 45, 5, 0}},      {Grade::Heroic, {0, 0, 0, 70, 30, 0}},
      {Grade::Legendary, {0, 0, 0, 0, 90, 10}},
  };
  Random random(2);
  for (const auto& [pieces, grades] : cases) {
    Tally([&] { return RollMerge(random, pieces); }).Expect({20, 20, 20, 20, 20}, grades);
  }
  // In a merge it is the high rolls that give the better grade, so 100 is the best outcome here.
  EXPECT_EQ(MergeGrade(Grade::Legendary, 100), Grade::Mythic);
}

TEST(Odds, RandomNumbersAreTakenInAFixedOrder) {
  // Both generators start from the same seed, and the model repeats by hand each number that a
  // roll should take. One number more, fewer or in another order puts them out of step and soon
  // fails a comparison.
  Random game(3), model(3);
  const auto pick = [&](int kind, Grade grade) {
    const auto [first, last] = GradeRange(kItemKinds.at(kind), grade);
    // A grade with a single item takes no number for the index.
    return Item{kItemKinds.at(kind), first == last ? first : model.Int(first, last)};
  };
  for (int run = 0; run < 500; ++run) {
    Grade grade = DrawGrade(model.Float(0, 100));
    int kind = model.Int(1, 3) - 1;
    // In a single draw the equipment kind takes a number only when equipment has come up.
    if (kind == 2) kind += model.Int(0, 2);
    ASSERT_EQ(RollSingleDraw(game), pick(kind, grade));

    kind = model.Int(1, 3) - 1;
    grade = DrawGrade(model.Float(0, 100));
    // A batch draw rolls the kind before the grade and takes this number even when a hero or
    // strategist has come up.
    const int equipment = model.Int(0, 2);
    ASSERT_EQ(RollBatchDraw(game), pick(kind == 2 ? kind + equipment : kind, grade));

    kind = model.Int(0, 4);
    grade = MergeGrade(Grade::Heroic, model.Float(0, 100));
    ASSERT_EQ(RollMerge(game, Grade::Heroic), pick(kind, grade));
  }
}

// The saving is a percentage: 18,000 less 12.5 percent is 15,750. Large prices are exact
// single-precision values, so 300 billion appears as 299,999,985,664, and calculating in double
// would change them. A saving above 100 percent gives 0 rather than wrapping below zero.
TEST(EquipmentTerms, LevelUpCost) {
  const struct {
    Item item;
    int level;
    float saving;
    std::uint64_t cost;
  } cases[] = {
      {{Weapon, 0}, 0, 0, 10'000},
      {{Weapon, 0}, 0, 10, 9'000},
      {{Weapon, 0}, 1, 12.5f, 15'750},
      {{Armor, 0}, 1, 12.5f, 18'000},
      {{Weapon, 2}, 98, 0, 72'089'000},
      {{Accessory, 2}, 1, 0, 1'385'500},
      {{Armor, 3}, 1, 0, 399'985'504},
      {{Armor, 6}, 0, 0, 40'000'000'000},
      {{Accessory, 7}, 0, 0, 299'999'985'664},
      {{Weapon, 17}, 0, 0, 2'499'999'956'992},
      {{Weapon, 0}, 1, 150, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(EquipmentLevelUpCost(c.item, c.level, c.saving), c.cost);
}

TEST(EquipmentTerms, EveryItemFromTheFourthGradeTellsItsWearingEffect) {
  for (ItemKind kind : kEquipmentKinds) {
    for (Item item{kind, 0}; item.index < ItemCount(kind); ++item.index) {
      // Works both ways: the text must be empty below Heroic and must not be empty from Heroic
      // upwards.
      EXPECT_EQ(WearingEffectText(item).empty(), GradeOf(item) < Grade::Heroic) << NameOf(item);
    }
  }
  EXPECT_EQ(
      WearingEffectText({Accessory, 6}),
      "<color=yellow>[대장군 하솔]</color> 착용시 금화 획득 <color=yellow>x200%</color> 증가");
}

TEST(Treasures, EveryFifthLevelCountsTwice) {
  // Up to level 29 the steps are the level plus one for every full five: 24 + 4 = 28 and 25 + 5 =
  // 30. Level 30 adds a single step to reach 35, and higher levels stay there.
  const std::map<int, int> stepsByLevel{{0, 0},   {1, 1},   {4, 4},   {5, 6},   {9, 10}, {10, 12},
                                        {24, 28}, {25, 30}, {29, 34}, {30, 35}, {31, 35}};
  for (const auto& [level, steps] : stepsByLevel) {
    EXPECT_EQ(TreasureValue(11, level), 10 * steps);
    // Fractions are compared as formatted text, the form the player sees, so tiny rounding
    // differences do not matter.
    EXPECT_EQ(FormatNumber(TreasureValue(8, level), 1), FormatNumber(steps / 10.0, 1));
    EXPECT_EQ(FormatNumber(TreasureValue(5, level), 2), FormatNumber(steps / 100.0, 2));
  }
  EXPECT_EQ(TreasureEffectText(6, TreasureValue(6, 25)),
            "하솔의 분노 <color=yellow>+3.0초</color>");
}

TEST(Treasures, DrawsMatchTheirChancesAndPassOverFullOnes) {
  Random random(4);
  std::array<bool, kTreasureCount> full{};
  std::array<int, kTreasureCount> counts{};
  for (int run = 0; run < kRuns; ++run) ++counts.at(RollTreasure(random, full).value());
  const double tierPercents[] = {70, 20, 5, 4, 0.9, 0.1};
  // Two neighbouring treasures share a tier evenly: 0 and 1 get 35 percent each, 10 and 11 get
  // 0.05 percent each.
  for (int i = 0; i < kTreasureCount; ++i) ExpectShare(counts[i], tierPercents[i / 2] / 2);

  full.fill(true);
  EXPECT_EQ(RollTreasure(random, full), std::nullopt);
  full[10] = false;
  // The only treasure that is not full must come out, however rare its tier is.
  EXPECT_EQ(RollTreasure(random, full), 10);
}

TEST(Drops, TheStageSetsTheBaseChanceAndAnEventDoublesIt) {
  const std::map<int, float> cases{{1, 0.002f},   {10, 0.002f}, {11, 0.003f}, {50, 0.0055f},
                                   {90, 0.0095f}, {100, 0.01f}, {101, 0}};
  for (const auto& [stage, chance] : cases) {
    EXPECT_EQ(BaseDropChance(stage, false), chance);
    EXPECT_EQ(BaseDropChance(stage, true), 2 * chance);
  }
}

TEST(Drops, TheStorySetsKindsAndGradeAndEachKindHasItsOwnChance) {
  Random random(5);
  const auto tally = [&](int story) {
    return Tally([&] {
      // The chances are added up in percent: 1 + 3 + 2 = 6 for a hero, 1 + 9 + 2 = 12 for a
      // strategist and 1 + 24 + 2 = 27 for equipment.
      return RollDrop(random, story, 1, {.hero = 3, .strategist = 9, .equipment = 24, .all = 2});
    });
  };
  tally(1).Expect({6, 0, 0, 0, 0}, {6, 0, 0, 0, 0, 0});
  // Two kinds are possible, each half of the time: 6 / 2 = 3 and 12 / 2 = 6.
  tally(5).Expect({3, 6, 0, 0, 0}, {0, 9, 0, 0, 0, 0});
  // With three choices the shares are 6 / 3 = 2 and 12 / 3 = 4, while equipment's 27 / 3 = 9 is
  // split into 3 for each of its kinds.
  tally(10).Expect({2, 4, 3, 3, 3}, {0, 0, 15, 0, 0, 0});
  tally(11).Expect({}, {});
}

// 갑옷 ends in a consonant and takes 을, 도포 ends in a vowel and takes 를.
TEST(Drops, TheMessageFitsItsParticleToTheItemsName) {
  EXPECT_EQ(DropMessage({ItemKind::Armor, 9}),
            "<color=#FF1C4C>[영웅 용린갑옷]</color>을 획득했습니다.");
  EXPECT_EQ(DropMessage({ItemKind::Armor, 8}),
            "<color=#FF1C4C>[영웅 칠흑도포]</color>를 획득했습니다.");
  EXPECT_EQ(DropMessage({ItemKind::Armor, 10}), "") << "above 영웅 a drop has a panel of its own";
}

}  // namespace
}  // namespace hasol
