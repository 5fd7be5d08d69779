// A new player who does, by taps alone, whatever the guide's panel says.

#include <algorithm>

#include "battle/battle_manager.h"
#include "record/data_manager.h"
#include "scenes/wiring.h"
#include "support/flow_test.h"

namespace hasol {
namespace {

// The goal text picks the taps in Do, and the enabled reward button is the one sign of success, so
// a helper that gets nowhere shows up as a timeout in the test body.
class GuideWalk : public FlowTest {
 protected:
  DataManager& Data() { return *FindManagers(GetEngine())->dataMgr; }
  bool IsReached() { return IsEnabled("tutoRewardButton"); }

  void TapWhenFree(std::string_view name) {
    WaitFor(name, 60);
    Tap(name);
  }

  void Upgrade(const std::string& button) {
    Tap("tab_0");
    Tap("statTab_1");
    // The goal is tested before each tap, so one already met costs nothing, and the cap ends the
    // loop when the goal stays out of reach.
    for (int taps = 0; taps < 300 && !IsReached(); ++taps) ScrollAndTap(button);
  }

  void DrawOnce() {
    Tap("gatchaButton");
    Tap("gachaButton_1");
    TapWhenFree("exitButton");
    Back();
  }

  /// Puts the first owned thing of the kind into use; false if there is none.
  bool Use(ItemKind kind, const std::vector<std::string>& tabs) {
    const auto levels = Data().LevelsOf(kind);
    const auto owned = std::ranges::find_if(levels, [](int level) { return level > 0; });
    // Returns before the first tap, so a caller can try another kind from the same screen.
    if (owned == levels.end()) return false;
    Tap("tab_1");
    for (const std::string& tab : tabs) Tap(tab);
    // The position in the list names the cell: levels 0, 0, 3 give cell_2.
    ScrollAndTap("cell_" + std::to_string(owned - levels.begin()));
    Tap("changeButton");
    if (!CanTap("heroTab_0")) Back();
    return true;
  }

  // Matches by prefix, so "치명타 공격력" is not taken for "공격력". A goal that matches no branch gets no
  // taps and must be met by the record alone.
  void Do(const std::string& goal) {
    if (goal.starts_with("공격력")) return Upgrade("upgrade_0/Button01");
    if (goal.starts_with("치명타 확률")) return Upgrade("upgrade_1/Button02");
    if (goal.starts_with("치명타 공격력")) return Upgrade("upgrade_2/Button03");
    if (goal.starts_with("뽑기")) return DrawOnce();
    if (goal.starts_with("대장")) {
      Hold("upgrade_0/Button01", 0.55);  // The guide's own levels are too few for the later bosses.
    } else if (goal.starts_with("반동탁")) {
      Tap("tab_4");
      Tap("showStoryButton");
      TapWhenFree("storyCloseButton");
    } else if (goal.starts_with("장수")) {
      Use(ItemKind::Hero, {"heroTab_0"});
    } else if (goal.starts_with("책사")) {
      Use(ItemKind::Strategist, {"heroTab_1"});
    } else if (goal.starts_with("장비")) {
      // The || stops at the first kind that has an owned item, so only that one is put on.
      EXPECT_TRUE(Use(ItemKind::Weapon, {"heroTab_2", "weaponTab_0"}) ||
                  Use(ItemKind::Armor, {"heroTab_2", "weaponTab_1"}) ||
                  Use(ItemKind::Accessory, {"heroTab_2", "weaponTab_2"}));
    } else if (goal.starts_with("보물")) {
      Tap("tab_3");
      Tap("getTreasureButton");
      TapWhenFree("exitButton");
    } else if (goal.starts_with("임무")) {
      Tap("tab_2");
      Tap("quest_0/Button01");
    } else if (goal.starts_with("관문")) {
      Tap("castleButton");
      Fight("castleStartButton");
    } else if (goal.starts_with("일기토")) {
      Tap("pvpButton");
      Tap("rematchButton");
      Fight("startPvpButton");
    } else if (goal.starts_with("스킬")) {
      Tap("tab_0");
      Tap("statTab_2");
      Tap("skill_0/upgradeButton");
    }
  }

  void Fight(const char* start) {
    const BattleManager& battle = *FindManagers(GetEngine())->battleMgr;
    // A failed ASSERT leaves only this function, and the walk goes on to its own wait.
    ASSERT_TRUE(WaitUntil([&] { return IsEnabled(start) && !battle.isBossFight; }, 30));
    Tap(start);
    // Gives the fight time to raise its flag; without this the next wait could find both flags
    // down and end at once.
    Wait(2);
    ASSERT_TRUE(WaitUntil([&] { return !battle.isCastleFight && !battle.isPvpFight; }, 60));
    Wait(4);  // For the result to close.
    Tap("tab_0");
  }
};

TEST_F(GuideWalk, EveryGoalCanBeReachedWhileItIsShown) {
  // The gold and the merit spare him the hours of fighting that they would take, and the first
  // collection is a matter of luck.
  StartWith({{"14_gold", "1000000000000"},
             {"16_contri", "100"},
             {"56_hero_collect_level", "1,0,0,0,0,0,0,0,0,0,0,0"}});
  for (int step = 1; step <= 34; ++step) {
    // Read before acting, because the panel's text changes once the goal is reached.
    const std::string goal = Text("tutoTxt");
    SCOPED_TRACE(testing::Message() << step << ": " << goal);
    Do(goal);
    ASSERT_TRUE(WaitUntil([this] { return IsReached(); }, 1800)) << ScreenText();
    // The stored step moves on when the goal is reached, before the reward is claimed.
    ASSERT_EQ(Stored("53_tuto_num"), std::to_string(step + 1));
    TapWhenFree("tutoRewardButton");
  }
  EXPECT_FALSE(IsShown("tutoPanel"));
}

}  // namespace
}  // namespace hasol
