// The protagonist's page, played by taps: upgrades, skills, promotion, status and collections.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "battle/battle_manager.h"
#include "items/hero_manager.h"
#include "platform/engine.h"
#include "record/data_manager.h"
#include "scenes/wiring.h"
#include "support/flow_test.h"
#include "support/prepared_records.h"

namespace hasol {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Drives the page through the engine that FlowTest runs: a test stores a record, starts the game
// from it, taps, and then reads the texts shown and the values stored. The managers are reached
// directly for what taps cannot set up.
class Protagonist : public FlowTest {
 protected:
  /// After the guide, unless the values say otherwise, and with the battle held so that it pays
  /// nothing.
  void Play(StoredValues values) {
    // try_emplace leaves a step that the test gave itself, such as "28" or "32", as it is.
    values.try_emplace("53_tuto_num", "35");
    StartWith(values);
    // This has to follow StartWith, because it changes the manager of the game just started.
    Game().battleMgr->battleStatus = {};
    Wait(1);
  }
  // Looks the managers up on each call and keeps no reference, as a test may call StartWith more
  // than once. A game must be running, since the pointer is dereferenced at once.
  const Managers& Game() { return *FindManagers(GetEngine()); }
  void SetGold(Gold gold) { Game().dataMgr->SetGold(gold); }
};

TEST_F(Protagonist, AnUpgradeTakesItsPriceRaisesTheAttackAndIsSaved) {
  Play({});
  SetGold(300);
  EXPECT_EQ(Text("upgrade_0/upgradeLvTxt"), "미습득");
  // 300 gold pays the 242 of track 0 but not the 500 that track 2 asks.
  EXPECT_FALSE(IsEnabled("upgrade_2/Button03"));
  Tap("upgrade_0/Button01");
  EXPECT_EQ(Text("upgrade_0/upgradeLvTxt"), "Lv.1");
  EXPECT_EQ(Text("upgrade_0/upgradeInfoTxt"), "공격력 10");
  EXPECT_EQ(Text("Button01/upgradeGoldTxt"), "299");
  EXPECT_EQ(Game().battleMgr->atk, 10);
  // 300 less 242.
  EXPECT_EQ(Stored("14_gold"), "58");
  EXPECT_EQ(Stored("22_upgrade_level"), "1,0,0,0,0,0");

  // The button goes off with the new price that the gold left cannot pay.
  SetGold(299 + 363);
  // Level 1 costs 299 to leave, which brings the gold to 363. The next price is 364, so even a
  // held button buys one level and stops one gold short.
  Hold("upgrade_0/Button01", 0.5);
  EXPECT_FALSE(IsEnabled("upgrade_0/Button01"));
  EXPECT_EQ(Stored("14_gold"), "363");
  EXPECT_EQ(Stored("22_upgrade_level"), "2,0,0,0,0,0");
}

TEST_F(Protagonist, TheUpgradeButtonsShowWhatCanBePaidFromTheFirstFrame) {
  // A new account, with nothing yet earned: the guide's first step asks for track 0.
  Start();
  for (const char* button : {"upgrade_0/Button01", "upgrade_1/Button02", "upgrade_2/Button03"}) {
    EXPECT_FALSE(IsEnabled(button)) << button;
  }

  // The premium tracks, at 10, 30 and 20 인수, follow 인수 without waiting for gold to change.
  StartWith({{"22_upgrade_level", "0,490,0,0,0,0"}, {"15_special", "25"}, {"14_gold", "300"}});
  // One mark per track, '+' for a button that is on, so that one comparison covers all six.
  const auto enabled = [this] {
    std::string marks;
    for (int track = 0; track < 6; ++track) {
      const std::string button = fmt::format("upgrade_{}/Button0{}", track, track + 1);
      marks += IsEnabled(button) ? '+' : '-';
    }
    return marks;
  };
  // Track 0 costs 242 of the 300 gold, track 1 is at its cap of 490, and track 2 asks 500. Of the
  // premium prices, 25 인수 pays 10 and 20 but not 30.
  EXPECT_EQ(enabled(), "+--+-+");
  ScrollTo("upgrade_3/Button04");
  Tap("upgrade_3/Button04");
  EXPECT_EQ(Stored("15_special"), "15");
  // The 15 left still pay 10 but no longer 20.
  EXPECT_EQ(enabled(), "+--+--");
  Game().dataMgr->AddSpecial(15);
  // 30 인수 pays any one of the three, although the test has not touched the gold.
  EXPECT_EQ(enabled(), "+--+++");
}

TEST_F(Protagonist, HoldingStopsAtTheCapWhichOpensThePremiumTracks) {
  Play({{"22_upgrade_level", "0,485,0,0,988,0"},
        {"14_gold", "1000000000000"},
        {"15_special", "605"}});
  // 605 인수 would pay the price of 10, so it is track 1, five levels short of its cap, that keeps
  // this button closed.
  EXPECT_FALSE(CanTap("upgrade_3/Button04"));
  Hold("upgrade_1/Button02", 1);
  // The chance is 1 percent and a tenth more for each level: 1 + 490 / 10 = 50.
  EXPECT_EQ(Text("upgrade_1/upgradeInfoTxt"), "치명타 확률 50.0%");
  EXPECT_EQ(Text("Button02/upgradeGoldTxt"), "최대");
  EXPECT_FALSE(IsEnabled("upgrade_1/Button02"));

  ScrollTo("upgrade_4/Button05");
  Hold("upgrade_4/Button05", 1);
  EXPECT_EQ(Text("upgrade_4/upgradeInfoTxt"), "회심타 확률 100.0%");
  EXPECT_EQ(Text("Button05/upgradeGoldTxt"), "최대");
  // The two levels from 988 to 990 cost 300 each, so 605 leaves 5, too little for the 10 that
  // track 3 asks.
  EXPECT_FALSE(IsEnabled("upgrade_3/Button04"));
  EXPECT_EQ(Stored("15_special"), "5");
  EXPECT_EQ(Stored("22_upgrade_level"), "0,490,0,0,990,0");
}

TEST_F(Protagonist, ASkillLowersThePricesAtOnceAndEndsAtAHundred) {
  // Step 28 replaces the usual 35, so that the test can see the guide move on to 29.
  Play({{"23_skill_level", "1,1,1,0,0,0,99,0,0,0"},
        {"22_upgrade_level", "10,0,0,0,0,0"},
        {"16_contri", "1000"},
        {"53_tuto_num", "28"}});
  EXPECT_EQ(Text("Button01/upgradeGoldTxt"), "1783");  // 1978 less 9.9 percent.
  Tap("statTab_2");
  // The last level costs 1000, which is all the merit there is, so the next skill is refused.
  ScrollAndTap("skill_6/upgradeButton");
  EXPECT_EQ(Text("skill_6/skillInfoTxt"), "강화 비용 감소 10.0%");
  EXPECT_EQ(Text("skill_6/upgradeButton/upgradeContriTxt"), "최대");
  EXPECT_FALSE(IsEnabled("skill_6/upgradeButton"));
  Tap("skill_7/upgradeButton");
  EXPECT_TRUE(Shows("공적이 부족합니다"));
  EXPECT_EQ(Stored("16_contri"), "0");
  EXPECT_EQ(Stored("23_skill_level"), "1,1,1,0,0,0,100,0,0,0");
  EXPECT_EQ(Stored("53_tuto_num"), "29");
  Tap("statTab_1");
  // 1978 less 10 percent is 1780.2. The price is rounded up, just as 1782.2 became 1783 before.
  EXPECT_EQ(Text("Button01/upgradeGoldTxt"), "1781");
}

TEST_F(Protagonist, PromotionAsksForTheLevelFirstAndThenForMerit) {
  // Both demands are missed by one, level 149 of 150 and merit 999,999 of 1,000,000, so the
  // message tells which is checked first.
  Play({{"10_player_state", "3"}, {"11_player_level", "149"}, {"16_contri", "999999"}});
  Tap("statTab_3");
  EXPECT_TRUE(IsShown("emptyPanel_1"));
  Tap("classUpButton_2");
  EXPECT_TRUE(Shows("레벨이 부족합니다"));
  Game().dataMgr->SetPlayerLevel(150);
  Tap("classUpButton_2");
  EXPECT_TRUE(Shows("공적이 부족합니다"));
  EXPECT_EQ(Stored("10_player_state"), "3");

  Game().dataMgr->AddContri(1);
  Tap("classUpButton_2");
  EXPECT_FALSE(IsShown("classPanel_2"));
  EXPECT_EQ(Stored("10_player_state"), "4");
  EXPECT_EQ(Stored("16_contri"), "0");
  Tap("statTab_0");
  EXPECT_EQ(Text("playerStateTxt"), "군신 하솔");
  // The fourth state multiplies the base attack of 9 by 1000.
  EXPECT_THAT(Text("statTxt_1"), StartsWith("공격력 9000\n"));
  EXPECT_TRUE(IsShown("playerPanel/Player_4"));
  EXPECT_FALSE(IsShown("playerPanel/Player_3"));
}

TEST_F(Protagonist, TheLastTranscendenceTakesExactlyItsMerit) {
  // Level and merit both stand exactly on their limits, so a check for "more than" would fail
  // here.
  Play({{"12_player_class_level", "5"}, {"11_player_level", "125"}, {"16_contri", "500000"}});
  Tap("statTab_0");
  EXPECT_EQ(Text("transcendence/upgradeInfoTxt"), "초월 Lv.125이상");
  Tap("transcendence/upgradeButton");
  EXPECT_EQ(Text("transcendence/upgradeInfoTxt"), "최대 초월");
  EXPECT_EQ(Text("upgradeContriTxt"), "--");
  EXPECT_FALSE(IsEnabled("transcendence/upgradeButton"));
  EXPECT_TRUE(IsShown("playerGradePanel/Star6"));
  // Transcendence 6 multiplies by 6: attack 9 * 6 = 54 and health (100 + 10 * 125) * 6 = 8100. The
  // chance is not multiplied.
  EXPECT_EQ(Text("statTxt_1"),
            "공격력 54\n치명타 확률 1.0%\n치명타 공격력 54\n체력 8100\n금화 획득 0.0%");
  EXPECT_EQ(Stored("12_player_class_level"), "6");
  EXPECT_EQ(Stored("16_contri"), "0");
}

TEST_F(Protagonist, TheStatusShowsWhatIsWornAndNotWhatWasLastViewed) {
  // Weapon 3 is worn, while -1 leaves the armour and the accessory slots empty.
  Play({{"28_weapon_level", ListOf(kWeaponCount, {{3, 5}})},
        {"29_weapon_class_level", ListOf(kWeaponCount, {{3, 2}})},
        {"42_weapon_equip", "3,-1,-1"},
        {"37_treasure_level", ListOf(kTreasureCount, {{1, 4}})}});
  Tap("tab_1");
  Tap("heroTab_2");
  // Views a weapon other than the worn one; a status page that shared this selection would then
  // show the wrong name.
  Tap("weaponList/content/cell_1");
  Back();
  Tap("tab_0");
  Tap("statTab_0");
  EXPECT_EQ(Text("weaponNameTxt"), "칠성보검");
  EXPECT_EQ(Text("weaponInfoTxt_1"), "기본 공격력 +118%");
  EXPECT_EQ(Text("accNameTxt"), "착용 안함");
  EXPECT_EQ(Text("accInfoTxt_1"), "");
  EXPECT_EQ(Text("treasureObj_1/LvText"), "Lv.4");
  EXPECT_FALSE(IsShown("treasureObj_0"));
}

TEST_F(Protagonist, ACollectionRisesOneLevelACheckAndCountsFromTheNextRebuild) {
  Play({{"12_player_class_level", "2"}, {"53_tuto_num", "32"}});
  // Written straight to the record after the start, so the collection is still at level 0 when the
  // loop begins.
  Game().dataMgr->heroLv[0] = Game().dataMgr->heroLv[1] = 3;
  Tap("tab_1");
  // The transcendence of 2 ends the rise at level 2. The third check changes nothing and so takes
  // the mark away.
  for (const auto& [level, marked] : {std::pair{1, true}, {2, true}, {2, false}}) {
    Game().heroMgr->SetHeroInfo();
    WaitFrames(1);
    EXPECT_EQ(Stored("56_hero_collect_level"), ListOf(kCollectionCount, {{0, level}}));
    EXPECT_EQ(IsShown("collectionButton/noticeMark"), marked);
  }
  EXPECT_EQ(Stored("53_tuto_num"), "33");
  // Still 9 * 2 from the transcendence: the checks store the new level without rebuilding the
  // stats.
  EXPECT_EQ(Game().battleMgr->atk, 18);
  Game().battleMgr->SetPlayerStatInfo();
  // 18 with the 20 percent of collection level 2.
  EXPECT_DOUBLE_EQ(Game().battleMgr->atk, 21.6);

  Tap("collectionButton");
  EXPECT_EQ(Text("collection_0/gains/collectionInfoTxt_1"), "Lv.2 공격력 +20%");
  EXPECT_EQ(Text("collection_0/gains/collectionInfoTxt_2"), "다음 Lv. 공격력 +30%");
  // Level 2 of 6.
  EXPECT_EQ(Text("collection_0/colletionSlider"), "33.3%");
  EXPECT_FALSE(IsShown("collection_1/collectionLvTxt"));
  Back();
  EXPECT_FALSE(IsShown("collectionPanel"));
}

TEST_F(Protagonist, TheBreakdownIsShownWhileItsButtonIsHeld) {
  Play({{"24_hero_level", ListOf(kHeroCount, {{58, 1}})},
        {"40_hero_equip", "-1,58,-1"},
        {"28_weapon_level", ListOf(kWeaponCount, {{19, 1}})},
        {"42_weapon_equip", "19,-1,-1"},
        {"23_skill_level", "1,1,1,25,0,0,0,0,0,0"},
        {"65_pvp_class", "8"}});
  // The press and the release are sent apart, at the same point, because the texts have to be read
  // in between.
  const Vec2 button = Find("statDataButton").ScreenRect().Centre();
  GetEngine().Send({InputEvent::Kind::PointerDown, button});
  Wait(0.5);
  EXPECT_EQ(Text("atkDataTxt"),
            "[공격력]\n장수 배치 : 21,000%\n장비 착용 : 11,000%\n보물 보유 : 0%\n장수 조합 : "
            "0%\n조합 효과 : x500%");
  // 25 skill levels at 0.01 each.
  EXPECT_THAT(Text("moveSpeedDataTxt"), HasSubstr("스킬 패시브 : 0.25\n장수 배치 : 0.00\n"));
  GetEngine().Send({InputEvent::Kind::PointerUp, button});
  WaitFrames(1);
  EXPECT_FALSE(IsShown("statDataPanel"));
}

}  // namespace
}  // namespace hasol
