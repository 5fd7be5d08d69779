/*
 * Plays the item screens in the running game: a test stores a record, opens a tab, taps buttons by
 * name, then checks the texts on screen, the saved values and at times the battle's numbers. Saved
 * lists are comma-separated with one entry per item index, and in the lists of equipped items -1
 * marks an empty slot. Some tests call a manager's button handler directly, to reach it while its
 * button is hidden or covered. Where an outcome depends on chance, the engine's generator is first
 * given a seed that is known to produce it.
 */
#include <gmock/gmock.h>

#include "battle/battle_manager.h"
#include "items/gatcha_manager.h"
#include "items/grant.h"
#include "items/hero_manager.h"
#include "items/odds.h"
#include "items/treasure_manager.h"
#include "items/weapon_manager.h"
#include "platform/engine.h"
#include "platform/numbers.h"
#include "platform/slider.h"
#include "platform/text.h"
#include "scenes/wiring.h"
#include "support/flow_test.h"
#include "support/prepared_records.h"

namespace hasol {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Adds to FlowTest the ways these tests open a tab, read and sum saved lists, find cells and steer
// the random generator. Game, CountInWorld and Rig work on the running engine, so Open comes
// first.
class ItemFlow : public FlowTest {
 protected:
  /// Past the guide, and so far into the story that no boss falls and puts up its result.
  void Open(std::string_view button, StoredValues values) {
    // Keys that the test has set itself are kept by insert, so a test that passes its own
    // 53_tuto_num or 18_cur_story overrides these defaults.
    values.insert({{"53_tuto_num", "35"}, {"18_cur_story", "11"}, {"19_max_story", "11"}});
    StartWith(values);
    WaitFor(button);
    Tap(button);
  }

  const Managers& Game() { return *FindManagers(GetEngine()); }

  // Adds up all entries of all the given lists, so "2,1,0" counts 3. An entry that does not parse
  // makes value() throw, which fails the test instead of counting as 0.
  int StoredSum(std::initializer_list<const char*> keys) {
    int sum = 0;
    for (const char* key : keys) {
      // Kept in a local so that the text outlives the string_view entries of the loop.
      const std::string list = Stored(key);
      for (std::string_view entry : Split(list, ',')) sum += Parse<int>(entry).value();
    }
    return sum;
  }
  int StoredPieces() {
    return StoredSum(
        {"25_hero_piece", "27_magic_piece", "30_weapon_piece", "33_armor_piece", "36_acc_piece"});
  }
  /// Where no item is above level 1.
  int StoredCopies() {
    // An owned item counts once through its level, and its spare pieces are added: hero 0 at level
    // 1 with 9 pieces makes 10 copies. Merges and draws can then be checked by one total, whatever
    // items come out.
    return StoredPieces() + StoredSum({"24_hero_level", "26_magic_level", "28_weapon_level",
                                       "31_armor_level", "34_acc_level"});
  }

  // Closes a detail left open by an earlier call, so that tests can go from cell to cell without
  // closing it themselves.
  void ShowCell(int index) {
    if (IsShown("heroInfoPanel")) Tap("heroInfoPanel/closeButton");
    ScrollAndTap("cell_" + std::to_string(index));
  }
  // While merging, each tap on a cell picks one of its pieces, so `times` is the number of pieces
  // asked for. Taps beyond what the cell or the merge can take pick nothing.
  void Pick(int index, int times) {
    for (int i = 0; i < times; ++i) ScrollAndTap("cell_" + std::to_string(index));
  }
  void SortBy(int order) {
    Tap("arrayButton");
    Tap("array_" + std::to_string(order));
  }
  // Gives the indices of the cells in the first row, from left to right. The map is keyed by x and
  // so sorts the buttons whatever order the screen reports them in.
  std::vector<std::string> FirstCells() {
    std::map<float, std::string> byX;
    const float top = Find("mergeInfoPanel").ScreenRect().Bottom();
    for (const auto& button : Screen().buttons) {
      const std::size_t cell = button.path.rfind("cell_");
      // The first row is whatever starts less than 50 below the panel's lower edge. The band must
      // not reach a second row, whose cells would replace those with the same x.
      if (cell != std::string::npos && button.rect.y < top + 50) {
        // "cell_" is five characters long, so a path ending in "cell_40" gives "40".
        byX[button.rect.x] = button.path.substr(cell + 5);
      }
    }
    std::vector<std::string> cells;
    for (const auto& [x, index] : byX) cells.push_back(index);
    return cells;
  }

  // Walks the whole tree below the world. A hidden node is not counted itself, but its children
  // are still visited.
  int CountInWorld(std::string_view name) {
    const std::function<int(const Node&)> count = [&](const Node& node) {
      int found = node.name == name && node.IsShown();
      for (const auto& child : node.Children()) found += count(*child);
      return found;
    };
    return count(GetEngine().World());
  }

  /// Makes the next roll from the game's generator one that `wanted` accepts.
  void Rig(const std::function<bool(Random&)>& wanted) {
    // Tries the seeds from 0 upwards and does not end if none is accepted, so `wanted` must
    // describe something that can happen.
    for (std::uint64_t seed = 0;; ++seed) {
      if (Random trial(seed); !wanted(trial)) continue;
      // The trial has already used up numbers, so the engine gets a fresh generator with the same
      // seed. The roll that was tried must be the next one the game makes; any number taken in
      // between changes the outcome.
      GetEngine().random = Random(seed);
      return;
    }
  }
};

TEST_F(ItemFlow, ThreeDifferentPeopleCanBePlacedAndStandOnTheField) {
  // Every one of the 59 heroes is owned at level 1, so ownership refuses nobody in this test.
  Open("tab_1", {{"24_hero_level", ListOf(59, {}, 1)}});
  ShowCell(18);
  Tap("changeButton");
  EXPECT_EQ(Text("changeButton"), "배치 해제");
  EXPECT_EQ(CountInWorld("Hero_18"), 1);

  // Heroes 18 and 28 are one person in two grades, so 28 is refused while 18 is placed.
  ShowCell(28);
  Tap("changeButton");
  EXPECT_TRUE(Shows("같은 장수 배치 불가"));
  // Heroes 21 and 22 take the two free slots and 23 finds none, which leaves the list at 18,21,22.
  for (const int hero : {21, 22, 23}) {
    ShowCell(hero);
    Tap("changeButton");
  }
  EXPECT_EQ(Stored("40_hero_equip"), "18,21,22");

  Back();
  // A filled slot opens the detail of its hero, where changeButton now removes him. His slot
  // becomes -1 and the others stay where they are.
  Tap("equipButton_0");
  Tap("changeButton");
  EXPECT_EQ(Stored("40_hero_equip"), "-1,21,22");
  EXPECT_EQ(CountInWorld("Hero_18"), 0);
  // With 18 gone, 28 is accepted and goes into the free slot 0.
  ShowCell(28);
  Tap("changeButton");
  EXPECT_EQ(Stored("40_hero_equip"), "28,21,22");
}

// A saved list may name items that are not owned, or one person twice. Such slots are shown empty,
// yet the saved text stays as it was until the player changes a slot.
TEST_F(ItemFlow, ASlotShowsOnlyWhatIsOwnedAndEachPersonOnceAndIsSavedOnlyWhenChanged) {
  const auto expectEmpty = [this](std::initializer_list<const char*> filledParts) {
    for (const char* part : filledParts) EXPECT_FALSE(IsShown(part)) << part;
  };
  // A short list leaves the slots after it empty, though the first hero and armor are owned.
  Open("tab_1", {{"24_hero_level", ListOf(59, {{0, 1}})},
                 {"31_armor_level", ListOf(16, {{0, 1}})},
                 {"32_armor_class_level", ListOf(16, {{0, 1}})},
                 {"40_hero_equip", "-1"},
                 {"42_weapon_equip", "-1"}});
  expectEmpty({"equipButton_0/equipPanel", "equipButton_1/equipPanel", "equipButton_2/equipPanel"});
  EXPECT_EQ(CountInWorld("Hero_0"), 0);
  Tap("heroTab_2");
  expectEmpty({"weaponTab_0/worn", "weaponTab_1/worn", "weaponTab_2/worn"});

  // Heroes 14 and 42 are one person; hero 3 and armor 0 are not owned.
  const StoredValues slots = {{"40_hero_equip", "42,14,3"}, {"42_weapon_equip", "0,0,-1"}};
  StoredValues record = {{"24_hero_level", ListOf(59, {{5, 1}, {14, 1}, {42, 1}})},
                         {"28_weapon_level", ListOf(25, {{0, 1}})},
                         {"29_weapon_class_level", ListOf(25, {{0, 1}})},
                         {"31_armor_level", ListOf(16, {})}};
  record.insert(slots.begin(), slots.end());
  Open("tab_1", record);
  EXPECT_EQ(Text("equipButton_0/equipPanel/NameText"), "유비");
  expectEmpty({"equipButton_1/equipPanel", "equipButton_2/equipPanel"});
  EXPECT_EQ(CountInWorld("Hero_42"), 1);
  EXPECT_EQ(CountInWorld("Hero_14") + CountInWorld("Hero_3"), 0);
  Tap("heroTab_2");
  EXPECT_TRUE(IsShown("weaponTab_0/worn"));
  expectEmpty({"weaponTab_1/worn", "weaponTab_2/worn"});
  Restart();
  // Neither showing the slots nor restarting may write the reduced lists back.
  for (const auto& [key, text] : slots) EXPECT_EQ(Stored(key), text);

  Tap("tab_1");
  ShowCell(5);
  Tap("changeButton");
  // Hero 5 takes slot 1, which counts as empty although 14 was stored there, and the unowned hero
  // 3 is now written as -1: 42,14,3 becomes 42,5,-1.
  EXPECT_EQ(Stored("40_hero_equip"), "42,5,-1");
}

// 26_magic_level holds a strategist's stars. Number 0 has one piece and is refused; number 12 has
// five stars and exactly the 10 pieces that the sixth costs, so his pieces drop to 0 and the
// button is disabled.
TEST_F(ItemFlow, PiecesBuyAStrategistsStarsUpToSix) {
  Open("tab_1", {{"26_magic_level", ListOf(21, {{0, 1}, {12, 5}})},
                 {"27_magic_piece", ListOf(21, {{0, 1}, {12, 10}})}});
  Tap("heroTab_1");
  ShowCell(0);
  Tap("classUpButton");
  EXPECT_TRUE(Shows("장수 조각이 부족합니다"));

  ShowCell(12);
  EXPECT_EQ(Text("classUpButton/price"), "10/10");
  EXPECT_EQ(Text("ownPanel/hint"), "조각을 모아 승급하세요");
  Tap("classUpButton");
  EXPECT_EQ(Text("classUpButton/price"), "최대");
  EXPECT_EQ(Text("ownPanel/hint"), "최대 승급입니다");
  EXPECT_FALSE(IsEnabled("classUpButton"));
  EXPECT_EQ(Text("stat_2/statValueTxt"), "+3,000%");
  EXPECT_EQ(Text("specialInfoTxt"), "강화 비용 10% 감소");
  EXPECT_EQ(Stored("26_magic_level"), ListOf(21, {{0, 1}, {12, 6}}));
  EXPECT_EQ(Stored("27_magic_piece"), ListOf(21, {{0, 1}}));
}

TEST_F(ItemFlow, TheSortMenuOrdersTheListOnDisplay) {
  Open("tab_1",
       {{"24_hero_level", ListOf(59, {{2, 1}, {5, 1}, {40, 1}})}, {"40_hero_equip", "5,-1,2"}});
  SortBy(2);
  SortBy(3);
  // Order 3 brings the placed heroes 5 and 2 to the front and leaves the rest as order 2 had
  // sorted them, from the highest index down. Hero 40 is owned but not placed, so he gains
  // nothing.
  EXPECT_THAT(FirstCells(), ElementsAre("5", "2", "58", "57", "56", "55"));
  SortBy(1);
  // Order 1 puts the owned heroes 2, 5 and 40 first and the others after them, both groups by
  // rising index.
  EXPECT_THAT(FirstCells(), ElementsAre("2", "5", "40", "0", "1", "3"));

  Tap("heroTab_1");
  SortBy(2);
  EXPECT_THAT(FirstCells(), ElementsAre("20", "19", "18", "17", "16", "15"));

  // Coming back to the equipment finds the armors still open.
  for (const char* tab : {"heroTab_2", "weaponTab_1", "heroTab_0", "heroTab_2"}) Tap(tab);
  SortBy(2);
  // Starting at 15 identifies the armors, of which there are 16; the 25 weapons would start at 24
  // and the 11 accessories at 10.
  EXPECT_THAT(FirstCells(), ElementsAre("15", "14", "13", "12", "11", "10"));
}

TEST_F(ItemFlow, WhatWasGivenOnAnotherTabShowsWhenItsOwnOpens) {
  Open("tab_5", {{"23_skill_level", "100,0,0,0,0,0,0,0,0,0"}});
  // The first copy makes the item owned and the second becomes a piece, hence "1" on hero 3 and
  // "1/1" on treasure 1.
  for (int copy = 0; copy < 2; ++copy) {
    GrantAndSave(Game(), {ItemKind::Hero, 3});
    GrantTreasureAndSave(Game(), 1);
  }
  Tap("tab_1");
  EXPECT_EQ(Text("cell_3/pieces"), "1");

  // The treasure's value counts from its next upgrade, so a running fever keeps its bonus.
  BattleManager& battle = *Game().battleMgr;
  battle.SetPlayerStatInfo();
  EXPECT_EQ(battle.atk, 9);
  Slider& gauge = *battle.view.feverSlider;
  gauge.SetValue(gauge.Maximum());
  battle.ButtonStartFever();
  const double inFever = battle.atk;
  EXPECT_GT(inFever, 9);
  Tap("tab_3");
  EXPECT_EQ(Text("treasure_1/upgradeButton/price"), "1/1");
  EXPECT_FALSE(IsShown("treasure_1/lockPanel"));
  EXPECT_EQ(Text("treasure_1/tInfoTxt"), "일반 공격력 +0%");
  // If opening the tab recalculated the stats, the fever's bonus would be lost here.
  EXPECT_EQ(battle.atk, inFever);
  EXPECT_TRUE(battle.isFever);

  Tap("treasure_1/upgradeButton");
  EXPECT_EQ(Text("treasure_1/tInfoTxt"), "일반 공격력 +20%");
  // The upgrade does recalculate them: 9 plus 20 percent is 10.8, without the fever's bonus.
  EXPECT_DOUBLE_EQ(battle.atk, 9 * 1.2);
}

// Ownership is read differently by kind and by screen. Weapons go by class level in both list and
// detail, accessories by level in both, and armors by class level in the list but by level in the
// detail.
TEST_F(ItemFlow, EquipmentCountsAsOwnedByItsClassLevelOrItsLevelAsEachScreenReads) {
  // Item 0 of each kind has a level and no class level, item 1 the other way round.
  Open("tab_1", {{"28_weapon_level", ListOf(25, {{0, 1}})},
                 {"29_weapon_class_level", ListOf(25, {{1, 1}})},
                 {"31_armor_level", ListOf(16, {{0, 1}})},
                 {"32_armor_class_level", ListOf(16, {{1, 1}})},
                 {"34_acc_level", ListOf(11, {{0, 1}})},
                 {"35_acc_class_level", ListOf(11, {{1, 1}})}});
  Tap("heroTab_2");
  const struct {
    const char* tab;
    int item;
    bool inList, inDetail;
  } cases[] = {{"weaponTab_0", 0, false, false}, {"weaponTab_0", 1, true, true},
               {"weaponTab_1", 0, false, true},  {"weaponTab_1", 1, true, false},
               {"weaponTab_2", 0, true, true},   {"weaponTab_2", 1, false, false}};
  for (const auto& [tab, item, inList, inDetail] : cases) {
    const std::string cell = "cell_" + std::to_string(item);
    // The detail has to be closed before the tab is tapped, and ShowCell's own check would come
    // after that.
    if (IsShown("heroInfoPanel")) Tap("heroInfoPanel/closeButton");
    Tap(tab);
    EXPECT_EQ(IsShown(cell + "/lvTxt"), inList) << tab << ' ' << cell;
    ShowCell(item);
    EXPECT_EQ(IsShown("ownPanel"), inDetail) << tab << ' ' << cell;
    EXPECT_EQ(IsShown("upgradeButton"), inDetail) << tab << ' ' << cell;
  }

  // The armor that the detail counts as owned can be worn.
  Tap("heroInfoPanel/closeButton");
  Tap("weaponTab_1");
  ShowCell(0);
  Tap("changeButton");
  EXPECT_EQ(Stored("42_weapon_equip"), "-1,0,-1");
}

TEST_F(ItemFlow, EquipmentIsWornLevelledAndRaised) {
  // 18000 is exactly the price of taking weapon 0 from level 1 to 2, so the first upgrade leaves
  // no gold and the second is refused.
  Open("tab_1", {{"14_gold", "18000"},
                 {"28_weapon_level", ListOf(25, {{0, 1}, {1, 99}})},
                 {"29_weapon_class_level", ListOf(25, {{0, 1}, {1, 1}})},
                 {"30_weapon_piece", ListOf(25, {{0, 2}})}});
  Tap("heroTab_2");
  ShowCell(0);
  Tap("upgradeButton");
  EXPECT_EQ(Stored("14_gold"), "0");
  EXPECT_EQ(Text("upgradeButton/price"), "4만1000");
  Tap("upgradeButton");
  EXPECT_TRUE(Shows("금화가 부족합니다"));
  // Raising the class from 1 to 2 uses up both pieces.
  Tap("classUpButton");
  EXPECT_EQ(Text("stat_0/statValueTxt"), "+21%");
  EXPECT_THAT(Stored("29_weapon_class_level"), StartsWith("2,1,"));
  EXPECT_EQ(StoredPieces(), 0);
  Tap("changeButton");
  EXPECT_EQ(Stored("42_weapon_equip"), "0,-1,-1");

  ShowCell(1);
  // The gold is 0 as well, so this message shows that the limit of level 99 is checked ahead of
  // the price.
  Tap("upgradeButton");
  EXPECT_TRUE(Shows("최대 승급입니다"));
  EXPECT_THAT(Stored("28_weapon_level"), StartsWith("2,99,"));
  // Weapon 1 replaces weapon 0 in the weapon slot, and a second tap on the same button takes it
  // off again.
  Tap("changeButton");
  EXPECT_EQ(Stored("42_weapon_equip"), "1,-1,-1");
  Tap("changeButton");
  EXPECT_EQ(Stored("42_weapon_equip"), "-1,-1,-1");
}

TEST_F(ItemFlow, WhatADetailPromisesReachesTheBattle) {
  Open("tab_1", {{"26_magic_level", ListOf(21, {{12, 1}})},
                 {"31_armor_level", ListOf(16, {{8, 1}})},
                 {"32_armor_class_level", ListOf(16, {{8, 1}})},
                 {"34_acc_level", ListOf(11, {{2, 1}})},
                 {"35_acc_class_level", ListOf(11, {{2, 1}})}});
  // Returns the first two stat lines as the detail shows them before the item is put on. The
  // battle's numbers below can then be compared with what was promised.
  const auto use = [&](std::initializer_list<const char*> tabs, int index) {
    for (const char* tab : tabs) Tap(tab);
    ShowCell(index);
    const std::string promise = Text("stat_0/statInfoTxt") + Text("stat_0/statValueTxt") + " " +
                                Text("stat_1/statInfoTxt") + Text("stat_1/statValueTxt");
    Tap("changeButton");
    Back();
    return promise;
  };
  EXPECT_EQ(use({"heroTab_1"}, 12), "공격 속도+0.30 이동 속도+0.35");
  EXPECT_EQ(use({"heroTab_2", "weaponTab_1"}, 8), "공격 속도+0.65 최대 체력+450%");
  EXPECT_EQ(use({"weaponTab_2"}, 2), "이동 속도+0.30 금화 획득+30%");

  const PlayerStats& stats = *Game().battleMgr;
  // 1 + 0.30 from the strategist + 0.65 from the armor is 1.95; for movement, 1 + 0.35 from the
  // strategist + 0.30 from the accessory is 1.65.
  EXPECT_FLOAT_EQ(stats.atkSpeed, 1.95f);
  EXPECT_FLOAT_EQ(stats.moveSpeed, 1.65f);
  EXPECT_EQ(stats.coinPer, 530);
  // 110 raised by 450 percent is 605, and the wearing effect triples that to 1815.
  EXPECT_EQ(stats.health, 110 * 5.5 * 3);  // The armor's wearing effect asks for this strategist.
  EXPECT_EQ(Stored("41_magic_equip"), "12,-1,-1");
  EXPECT_EQ(CountInWorld("Magic_12"), 1);
}

TEST_F(ItemFlow, EquipmentThatIsNotOwnedCannotBeLevelledOrWorn) {
  // Weapon 17 costs about 2.5 trillion at level 0, so this much gold rules out the price as the
  // reason for a refusal.
  Open("tab_1", {{"14_gold", "9000000000000"},
                 {"28_weapon_level", ListOf(25, {{0, 1}})},
                 {"29_weapon_class_level", ListOf(25, {{0, 1}})},
                 {"31_armor_level", ListOf(16, {{0, 1}})},
                 {"32_armor_class_level", ListOf(16, {{0, 1}})}});
  WeaponManager& weapons = *Game().weaponMgr;
  Tap("heroTab_2");
  ShowCell(0);
  // Armor 0 is owned, but the open detail is that of a weapon, so an upgrade asked for armor must
  // change nothing.
  weapons.ButtonWeaponLevelUp(ItemKind::Armor);
  ShowCell(17);
  EXPECT_FALSE(IsShown("upgradeButton"));
  EXPECT_TRUE(Shows("[군신 하솔] 착용시 치명타 공격력 x500% 증가"));
  // The upgrade button is hidden for weapon 17, so the handlers are called directly; they have to
  // refuse by themselves.
  weapons.ButtonWeaponLevelUp(ItemKind::Weapon);
  weapons.ButtonWeaponClassUp(ItemKind::Weapon);
  weapons.ButtonEquipWeapon({ItemKind::Weapon, 17});
  WaitFrames(1);
  // One weapon level, one weapon class level and one armor level were stored, so a sum of 3 means
  // that none has risen.
  EXPECT_EQ(StoredSum({"28_weapon_level", "29_weapon_class_level", "31_armor_level"}), 3);
  EXPECT_EQ(Stored("42_weapon_equip"), "-1,-1,-1");
}

TEST_F(ItemFlow, AMergeTakesWholeGroupsAndNeverLosesTheOtherPieces) {
  Open("tab_1", {{"24_hero_level", ListOf(59, {{0, 1}})}, {"25_hero_piece", ListOf(59, {{0, 9}})}});
  Tap("mergeButton");
  Pick(0, 3);
  Tap("startMergeButton");
  EXPECT_TRUE(Shows("최소 4개의 조각이 필요합니다"));
  // The three pieces stay picked after the refusal, so these four make seven and 9 - 7 = 2 remain
  // on the cell.
  Pick(0, 4);
  EXPECT_EQ(Text("cell_0/pieces"), "2");
  Tap("startMergeButton");
  // Seven picked pieces hold one whole group of four. That group becomes one item and the other
  // three return, so ten copies become seven.
  EXPECT_EQ(StoredCopies(), 10 - 4 + 1);

  // A second start and a step back straight after the first start must neither merge again nor
  // close the panel. The restart then shows that the result had already been saved.
  Game().heroMgr->ButtonStartMerge();
  Back();
  EXPECT_TRUE(IsShown("heroMergePanel"));
  Restart();
  EXPECT_EQ(StoredCopies(), 7);
}

TEST_F(ItemFlow, AMergeTakesTwentyPiecesOfOneGradeFromAnyKinds) {
  Open("tab_1", {{"24_hero_level", ListOf(59, {{0, 1}, {5, 1}})},
                 {"25_hero_piece", ListOf(59, {{0, 30}, {5, 1}})},
                 {"31_armor_level", ListOf(16, {{0, 1}, {13, 1}})},
                 {"32_armor_class_level", ListOf(16, {{0, 1}, {13, 1}})},
                 {"33_armor_piece", ListOf(16, {{0, 1}, {13, 1}})}});
  for (const char* button : {"mergeButton", "heroTab_2", "weaponTab_1"}) Tap(button);
  // Armor 13 is of a grade that cannot be merged, so nothing gets picked and there is nothing to
  // reset.
  Pick(13, 1);
  EXPECT_TRUE(Shows("합성할 수 없는 등급입니다"));
  EXPECT_FALSE(IsEnabled("resetButton"));
  // Armor 0 has a single piece, so the second tap finds none left.
  Pick(0, 2);
  Tap("resetButton");
  EXPECT_EQ(Text("cell_0/pieces"), "1");

  Tap("autoSelectButton");
  EXPECT_EQ(Text("mergeSlot_0"), "유비");
  EXPECT_EQ(Text("mergeSlot_1"), "철투구");
  Wait(1.1);
  Tap("heroTab_0");
  Pick(5, 1);
  EXPECT_TRUE(Shows("합성할 조각 등급이 동일해야 합니다"));
  // Auto-select has taken one piece of hero 0 and one of armor 0, so 18 more fill the limit of 20
  // and the nineteenth tap does nothing. Hero 0 has given 19 of his 30 pieces and shows 11.
  Pick(0, 19);
  EXPECT_EQ(Text("cell_0/pieces"), "11");

  Tap("startMergeButton");
  Wait(2.6);
  EXPECT_FALSE(IsShown("exitButton"));
  Wait(0.3);
  EXPECT_TRUE(IsShown("resultObj_4"));
  Tap("exitButton");
  // At the start there are 4 owned items and 33 pieces, 37 copies in all. Twenty pieces make five
  // groups of four, and so five new items.
  EXPECT_EQ(StoredCopies(), 37 - 20 + 5);
  // A tap opens the detail again instead of picking a piece, so the merge mode has ended.
  Tap("cell_0");
  EXPECT_TRUE(IsShown("heroInfoPanel"));
}

TEST_F(ItemFlow, AutoSelectRefusesNoPieceThatThePlayerDoesNotHave) {
  Open("tab_1", {{"24_hero_level", ListOf(59, {{0, 1}, {1, 1}, {58, 1}})},
                 {"25_hero_piece", ListOf(59, {{0, 2}, {1, 1}})}});
  // The first tap takes one piece each of heroes 0 and 1, the second takes the last piece of hero
  // 0. Hero 1 has run out and hero 58 had none; both are passed over without a notice.
  for (const char* button : {"mergeButton", "autoSelectButton", "autoSelectButton"}) Tap(button);
  EXPECT_EQ(Text("mergeSlot_1"), "장비");
  EXPECT_EQ(Text("mergeSlot_2"), "유비");
  EXPECT_FALSE(IsShown("mergeSlot_3/heroMergeEquipPanel"));
  EXPECT_FALSE(IsShown("NoticePanel"));
}

TEST_F(ItemFlow, AnotherTabGivesThePickedPiecesBack) {
  Open("tab_1", {{"24_hero_level", ListOf(59, {{0, 1}})}, {"25_hero_piece", ListOf(59, {{0, 2}})}});
  Tap("mergeButton");
  Pick(0, 2);
  // A cell whose pieces are all picked hides its count instead of showing 0.
  EXPECT_FALSE(IsShown("cell_0/pieces"));
  Tap("tab_3");
  Tap("tab_1");
  EXPECT_FALSE(IsShown("heroMergePanel"));
  EXPECT_EQ(Text("cell_0/pieces"), "2");
}

TEST_F(ItemFlow, APaidDrawIsSavedWholeBeforeItsFirstCardTurns) {
  Open("gatchaButton", {{"15_special", "819"}});
  const int before = StoredCopies();
  Tap("gachaButton_3");
  // No card is up yet, but the price, the coins and all 33 items must already be stored, so that
  // leaving during the reveal loses nothing.
  EXPECT_FALSE(IsShown("result_0"));
  EXPECT_EQ(StoredCopies(), before + 33);
  EXPECT_EQ(Stored("15_special"), "219");
  EXPECT_EQ(Stored("17_gold_coin"), "3000");
  Back();
  WaitFor("reGatchaButton", 20);
  Tap("reGatchaButton");
  // The first draw cost 819 - 219 = 600, so the 219 left cannot pay for a second.
  EXPECT_TRUE(Shows("인수가 부족합니다"));

  Back();
  Tap("gachaButton_2");
  WaitFor("exitButton");
  Tap("exitButton");
  Tap("gachaButton_1");
  EXPECT_EQ(Text("gachaSpecialTxt"), "19");
  // 33 items from the first draw and 11 from the two smaller ones make 44.
  EXPECT_EQ(Stored("43_gacha_num"), "44");
  EXPECT_EQ(StoredCopies(), before + 44);
}

TEST_F(ItemFlow, ADrawThatWasLeftAtOnceOffersNoRedrawOverTheNextOnesCards) {
  Open("gatchaButton", {{"15_special", "620"}});
  Tap("gachaButton_1");
  ASSERT_TRUE(WaitUntil([&] { return IsShown("exitButton"); }, 1));
  // Leaves the first draw as soon as its exit button shows and starts another at once. If the
  // first draw's wait for the redraw button ran on, that button would come up over the new cards.
  Game().gatchaMgr->ButtonCloseGatchaResult();
  Game().gatchaMgr->ButtonStartGacha(3);
  Wait(0.5);
  EXPECT_FALSE(IsShown("reGatchaButton"));
}

TEST_F(ItemFlow, TheGuidesDrawsAreFreeAndOfItsCategory) {
  // Maps each step of the guide to the lists its draw may add to: heroes at 12, strategists at 14,
  // and at 16 any one of the three equipment kinds.
  const std::map<int, std::vector<const char*>> cases{
      {12, {"24_hero_level"}},
      {14, {"26_magic_level"}},
      {16, {"29_weapon_class_level", "32_armor_class_level", "35_acc_class_level"}}};
  for (const auto& [step, keys] : cases) {
    Open("gatchaButton", {{"53_tuto_num", std::to_string(step)}, {"15_special", "0"}});
    Tap("gachaButton_1");
    int owned = 0;
    for (const char* key : keys) owned += StoredSum({key});
    EXPECT_EQ(owned, 1) << step;
    EXPECT_EQ(Stored("53_tuto_num"), std::to_string(step + 1));
    // Nothing is paid, no coins are given and the draw does not count towards the total.
    EXPECT_EQ(StoredSum({"15_special", "17_gold_coin", "43_gacha_num"}), 0);
  }
}

// An effect that two screens both believed theirs would be taken from under a card.
TEST_F(ItemFlow, ARevealEffectBelongsToOneCardAtATime) {
  Open("tab_1", {{"15_special", "100"},
                 {"24_hero_level", ListOf(59, {{14, 1}})},
                 {"25_hero_piece", ListOf(59, {{14, 4}})}});
  const auto draw = [&](Grade grade) {
    // Tries the same function that the single draw uses, so that both take the same numbers from
    // the generator.
    Rig([grade](Random& random) {
      const Item item = RollSingleDraw(random);
      return !IsEquipment(item.kind) && GradeOf(item) == grade;
    });
    Game().gatchaMgr->ButtonStartGacha(1);
    WaitFor("reGatchaButton");
    const bool hasEffect = IsShown("Gatcha_Effect_1");
    Tap("exitButton");
    return hasEffect;
  };
  EXPECT_TRUE(draw(Grade::Rare));
  // The Rare draw before this one showed the effect, and a Common card must not inherit it.
  EXPECT_FALSE(draw(Grade::Common));

  Tap("mergeButton");
  Pick(14, 4);
  // Four pieces of hero 14 form one Rare group, and the seed is chosen so that it turns into hero
  // 20.
  Rig([](Random& random) { return RollMerge(random, Grade::Rare) == Item{ItemKind::Hero, 20}; });
  Game().heroMgr->ButtonStartMerge();
  WaitFor("exitButton");
  EXPECT_EQ(Text("resultObj_0"), "마초");
  // The merge result is still open, and starting a draw must not take the effect away from its
  // card.
  Game().gatchaMgr->ButtonStartGacha(1);
  EXPECT_TRUE(IsShown("Gatcha_Effect_1"));
}

TEST_F(ItemFlow, TreasuresAreDrawnUntilFullAndRaisedUntilThirty) {
  Open("tab_3", {{"15_special", "900"},
                 {"37_treasure_level", ListOf(12, {{0, 29}, {10, 0}}, 30)},
                 {"38_treasure_piece", ListOf(12, {{0, 3}, {10, 29}})}});
  EXPECT_EQ(Text("treasure_0/upgradeButton/price"), "3/1");
  Tap("treasure_0/upgradeButton");
  EXPECT_EQ(Text("treasure_0/tInfoTxt"), "치명타 공격력 +350%");
  EXPECT_EQ(Text("treasure_0/upgradeButton/price"), "최대") << "though 2 pieces are left";
  Tap("treasure_0/upgradeButton");
  EXPECT_TRUE(Shows("30 레벨이 최대입니다."));
  EXPECT_THAT(Stored("38_treasure_piece"), StartsWith("2,"));

  Tap("getTreasureButton");
  // Treasure 10 is the only one not yet full, so the draw has to give it. Level 1 and its 29
  // pieces together reach 30, which leaves nothing for the redraw below.
  EXPECT_EQ(Stored("37_treasure_level"), ListOf(12, {{10, 1}}, 30));
  WaitFor("reGatchaButton");
  EXPECT_EQ(Text("gatchaObject_0"), "전국 옥새");
  EXPECT_TRUE(IsShown("Gatcha_Treasure_Effect_3"));
  EXPECT_EQ(Game().treasureMgr->GetTreasureData(Treasure::AllDrops), 0.01f);
  Tap("reGatchaButton");
  EXPECT_TRUE(Shows("모든 보물이 최대입니다."));
  // One draw costs 300, and the refused redraw takes nothing.
  EXPECT_EQ(Stored("15_special"), "600");
  EXPECT_EQ(Stored("43_gacha_num"), "1");
}

TEST_F(ItemFlow, TheGuidesTreasureDrawIsFreeAndCompletesItsStepEvenWithNothingToGive) {
  Open("tab_3", {{"53_tuto_num", "21"}, {"15_special", "0"}});
  Tap("getTreasureButton");
  EXPECT_EQ(StoredSum({"37_treasure_level"}), 1);
  EXPECT_EQ(StoredSum({"15_special", "43_gacha_num"}), 0);

  // With all 12 treasures at level 30 there is nothing to give, but the step must still move from
  // 21 to 22 or the guide would be stuck here.
  Open("tab_3", {{"53_tuto_num", "21"}, {"37_treasure_level", ListOf(12, {}, 30)}});
  Tap("getTreasureButton");
  EXPECT_TRUE(Shows("모든 보물이 최대입니다."));
  EXPECT_EQ(Stored("53_tuto_num"), "22");
}

TEST_F(ItemFlow, ADropIsSavedAtOnceAndAnnouncedForFiveMinutes) {
  // Story 1 replaces the fixture's 11, at which nothing drops.
  Open("tab_1", {{"18_cur_story", "1"},
                 {"22_upgrade_level", "500,0,0,0,0,0"},
                 {"37_treasure_level", ListOf(12, {}, 30)}});
  const int before = StoredCopies();
  ASSERT_TRUE(WaitUntil([&] { return IsShown("GetItemText"); }, 3000));
  // The handle follows this one node and turns false once the node is gone, so a later message of
  // the same name cannot be mistaken for it.
  const Handle<Node> message = Find("GetItemText");
  EXPECT_THAT(Text("GetItemText"), testing::MatchesRegex("\\[일반 .+\\](을|를) 획득했습니다\\."));
  EXPECT_EQ(StoredCopies(), before + 1);
  // 299 seconds is just short of the five minutes, and the two seconds after that pass them.
  Wait(299);
  EXPECT_TRUE(message);
  Wait(2);
  EXPECT_FALSE(message);
}

}  // namespace
}  // namespace hasol
