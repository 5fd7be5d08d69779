// Every screen, panel and result, seen by a player who has nothing and by one who has everything.
#include <fmt/format.h>

#include "growth/skill_rules.h"
#include "items/item.h"
#include "online/ranking.h"
#include "platform/engine.h"
#include "platform/inspect.h"
#include "platform/label.h"
#include "record/ui_manager.h"
#include "screens/tour.h"
#include "support/prepared_records.h"

namespace hasol {
namespace {

// The last step that the guide's tour looks at. Begin stores 35, one more, to have the guide
// behind the player.
constexpr int kGuideSteps = 34;

enum class Fortune { Empty, Maxed };

// Googletest finds this by its signature, and PrintToStringParamName puts the text into the test's
// name, so it must stay unique for each value and hold just letters, digits and underscores.
void PrintTo(Fortune fortune, std::ostream* out) {
  *out << (fortune == Fortune::Maxed ? "Maxed" : "Empty");
}

class Screens : public Tour, public testing::WithParamInterface<Fortune> {
 protected:
  // The parameter is already set when the fixture is constructed. The album becomes part of each
  // picture's file name, which keeps the two runs from overwriting each other.
  Screens() {
    album = IsMaxed() ? "maxed" : "empty";
    if (IsMaxed()) nickname = kLongestNickname;
  }

  static bool IsMaxed() { return GetParam() == Fortune::Maxed; }

  /// The guide is over for both, or it would keep the screens locked.
  void Begin(StoredValues values = {}) {
    // merge adds just the keys that are missing, so what a test passes in wins over the prepared
    // record: a test's "18_cur_story" of 10 stays 10 for the maxed player too.
    values.merge(IsMaxed() ? MaxedRecord() : StoredValues{{"53_tuto_num", "35"}});
    StartWith(values);
    Wait(1);
  }

  /// Waits for a panel that opens by itself.
  void Meet(const std::string& stop, std::string_view panel, double seconds = 10) {
    // A failed assertion leaves this helper but not the test that called it, which goes on with
    // its next line.
    ASSERT_TRUE(WaitUntil([&] { return IsShown(panel); }, seconds)) << panel;
    // Gives the panel time to finish opening, since the layout rules pass over whatever is still
    // being scaled.
    Wait(0.6);
    Look(stop);
  }

  /// Neither a gate battle nor a duel starts while he is on the field.
  void TapFarFromTheBoss(std::string_view button) {
    ASSERT_TRUE(WaitUntil([&] { return Text("battleNumTxt") == "2/10"; }, 120));
    Tap(button);
  }

  // The exit button marks the end of the reveal. Tapping it at the end closes the result, so that
  // the caller can go straight on to the next button.
  void Reveal(const std::string& stop, std::string_view button) {
    ScrollAndTap(button);
    WaitFor("exitButton", 60);
    Wait(0.5);
    Look(stop);
    Tap("exitButton");
  }
};

// The empty first argument leaves out the prefix, so a test is called
// Screens.DrawsAndMerges/Maxed, for example.
INSTANTIATE_TEST_SUITE_P(, Screens, testing::Values(Fortune::Empty, Fortune::Maxed),
                         testing::PrintToStringParamName());

TEST_P(Screens, TheProtagonistsPages) {
  Begin();
  Visit("upgrades");
  Visit("skills", {"statTab_2"});
  Visit("promotion", {"statTab_3"});
  Visit("status", {"statTab_0"});
  Visit("collections", {"collectionButton"});
  Back();
  const Vec2 button = Find("statDataButton").ScreenRect().Centre();
  // Press and Release instead of a tap, because the breakdown is looked at while the button is
  // held down.
  Press(button);
  Meet("breakdown", "statDataPanel");
  Release(button);
}

TEST_P(Screens, TheRostersAndEveryDetail) {
  constexpr struct {
    const char *list, *page, *tab;
    ItemKind kind;
  } kRosters[] = {{"heroList", "heroTab_0", "heroTab_0", ItemKind::Hero},
                  {"magicList", "heroTab_1", "heroTab_1", ItemKind::Strategist},
                  {"weaponList", "heroTab_2", "weaponTab_0", ItemKind::Weapon},
                  {"armorList", "heroTab_2", "weaponTab_1", ItemKind::Armor},
                  {"accList", "heroTab_2", "weaponTab_2", ItemKind::Accessory}};
  Begin();
  Tap("tab_1");
  for (const auto& [list, page, tab, kind] : kRosters) {
    // Heroes and strategists have no inner tabs, so their rows name the same tab twice, and one
    // path serves all five lists.
    Visit(list, {page, tab});
    for (int i = 0; i < ItemCount(kind); ++i) {
      ScrollAndTap(fmt::format("cell_{}", i));
      // All details of a list share one stop name, so the first is pictured and the others are
      // just judged.
      Look(fmt::format("{}-detail", list));
      Tap("heroInfoPanel/closeButton");
    }
  }
  Tap("arrayButton");
  Look("sorting");
}

TEST_P(Screens, DrawsAndMerges) {
  Begin(IsMaxed() ? StoredValues{} : StoredValues{{"15_special", "50000"}});
  Visit("draws", {"gatchaButton"});
  // The second "3" repeats a stop name, so that draw is judged again but gives no new picture.
  for (const char* batch : {"1", "2", "3", "3"}) {
    Reveal(fmt::format("draws-{}", batch), fmt::format("gachaButton_{}", batch));
  }
  Back();
  Tap("tab_1");
  Tap("mergeButton");
  Look("merge");
  Tap("autoSelectButton");
  Look("merge-chosen");
  Reveal("merge-result", "startMergeButton");

  Visit("treasures", {"tab_3"});
  if (!IsMaxed()) Reveal("treasure-draw", "getTreasureButton");
}

TEST_P(Screens, QuestsMissionsAndStories) {
  Begin();
  Visit("quests", {"tab_2"});
  Visit("missions", {"missionButton"});
  Back();
  Visit("stories", {"tab_4"});
  // The maxed player leafs backwards through the stories and the empty one forwards, each until
  // the button can no longer be tapped.
  const char* onwards = IsMaxed() ? "leftButton" : "rightButton";
  while (CanTap(onwards)) Visit("stories-other", {onwards});

  Begin({{"52_story_max", "1"}, {"19_max_story", "11"}, {"18_cur_story", "11"}});
  Tap("tab_4");
  while (CanTap("leftButton")) Tap("leftButton");
  Visit("chapter-move", {"chaperButton_0"});
  Back();
  // The left button was tapped until it gave out, so the count begins at the first story. The last
  // round must not tap the right button, as no story follows.
  for (int story = 1; story <= kStoryCount; ++story) {
    Tap("showStoryButton");
    WaitFor("storyCloseButton", 60);
    Look("story");
    Visit("story-reward", {"storyCloseButton"});
    if (story < kStoryCount) Tap("rightButton");
  }
}

TEST_P(Screens, TheShop) {
  // The largest signed 32-bit number, which also gives the counter ten digits to fit.
  Begin({{"17_gold_coin", "2147483647"}});
  Tap("tab_5");
  for (int tab = 0; tab < 5; ++tab) {
    Visit(fmt::format("shop-{}", tab), {fmt::format("shopTab_{}", tab)});
    // The offers are collected once for each tab, so these nodes must outlive the purchases made
    // in the loop. The button itself is looked up again by its path.
    const std::vector<Node*> offers = FindShown(GetEngine(), "buyButton");
    for (const Node* offer : offers) {
      const std::string row = offer->Parent()->name, button = row + "/buyButton";
      // Asked when the offer's turn comes, as an earlier purchase may have changed what can still
      // be bought.
      if (!IsEnabled(button)) continue;
      ScrollTo(button);
      Tap(button);
      if (IsShown("purchasePanel")) {
        Look("purchase");
        Tap("confirmButton");
      }
      Wait(0.6);
      Look("bought-" + row);
      Wait(6);
    }
    Look(fmt::format("shop-{}-sold", tab));
  }
}

TEST_P(Screens, TheRankingAndTheChat) {
  if (IsMaxed()) {
    // Between them the rivals have every companion and piece of equipment, and every title.
    std::vector<DbChild> table;
    // Each remainder runs through its whole range only if there are at least that many rows. The
    // last field goes from 1 to 12, and the row with i = 12 starts again at 1.
    for (int i = 0; i < kRankingRows; ++i) {
      const auto three = [i](int count) { return Slots{i % count, i % count, i % count}; };
      const Loadout loadout{three(kHeroCount),
                            three(kMagicCount),
                            {i % ItemCount(ItemKind::Weapon), i % ItemCount(ItemKind::Armor),
                             i % ItemCount(ItemKind::Accessory)}};
      const StageLeaderboardEntry rival{i,   kLongestNickname, 1 + i % 4, 260, 1 + i % kStoryCount,
                                        100, loadout,          1 + i % 12};
      table.push_back({fmt::format("rival{}", i), rival.ToDictionary()});
    }
    // Stored before Begin, so that the table is already there when the game starts.
    Database().Set("StageRank/all_rank", DbValue::Branch(table));
  }
  Begin();
  Visit("ranking", {"rankButton"});
  Back();
  Visit("chat", {"chatButton"});
  for (int post = 0; post < (IsMaxed() ? 12 : 1); ++post) {
    Tap("chatInput");
    Type(IsMaxed()
             ? "하느님이 보우하사 우리나라 만세 무궁화 삼천리 화려강산 대한 사람 대한으로 길이"
             : "안녕하세요");
    Tap("sendButton");
    Wait(11);
  }
  Visit("chat-posted");
  Back();
  Look("ticker");
}

TEST_P(Screens, GatesAndDuels) {
  Begin({{"49_castle_ticket", IsMaxed() ? "2147483647" : "3"},
         {"50_pvp_ticket", IsMaxed() ? "2147483647" : "3"}});
  Visit("gate", {"castleButton"});
  TapFarFromTheBoss("castleStartButton");
  Watch("gate-fight", 6, 3);
  Meet("gate-result", "castleResultPanel", 40);
  WaitFor("castleCloseButton");
  Tap("castleCloseButton");

  Visit("duel", {"pvpButton"});
  Visit("duel-classes", {"rankInfoButton"});
  Back();
  Tap("rematchButton");
  Wait(1);
  Look("duel-matched");
  TapFarFromTheBoss("startPvpButton");
  Watch("duel-fight", 3, 3);
  Meet("duel-result", "pvpResultPanel", 40);
}

// A single duel has to cross the border between classes 11 and 12, so the scores lie on either
// side of it, at 1999 and 2000. The test relies on the maxed player winning and the empty one
// losing.
TEST_P(Screens, AChangeOfClass) {
  // One is about to rise to the highest class, and the other to fall from it.
  Begin({{"67_pvp_user", "1"},
         {"60_last_match", "1"},
         {"65_pvp_class", IsMaxed() ? "11" : "12"},
         {"66_pvp_score", IsMaxed() ? "1999" : "2000"}});
  Tap("pvpButton");
  TapFarFromTheBoss("startPvpButton");
  Meet("class-change", "changeClassPanel", 40);
}

TEST_P(Screens, SettingsBuffsAndRewards) {
  Database().Set("CouponCode/coupon_22", DbValue(std::string("봄맞이")));
  Begin();
  Visit("settings", {"settingButton"});
  Visit("coupon", {"couponButton"});
  // A code too short to look up, and a wrong one: each notice leaves the box in view.
  for (const auto& [code, stop] : {std::pair{"봄", "coupon-short"}, {"가을맞이", "coupon-wrong"}}) {
    Tap("couponInput");
    Type(code);
    Tap("couponInputButton");
    ASSERT_TRUE(WaitUntil([&] { return IsShown("NoticePanel"); }, 3)) << code;
    Look(stop);
    // Lets the notice go before the next code is entered; otherwise the next wait could be met by
    // the old notice.
    Wait(1.1);
  }
  Tap("couponInput");
  Type("봄맞이");
  Tap("couponInputButton");
  Meet("coupon-reward", "couponRewardPanel");

  // The day is changed before the restart, and the attendance reward is then looked at without a
  // tap, as it opens by itself.
  Database().SetJson("SysDate/SysDateVal", "1");
  Begin();
  Look("attendance-reward");
  Wait(4);
  Look("attendance");
  Back();
  for (const char* buff : {"buffButton_0", "buffButton_1", "buffButton_2"}) {
    if (IsMaxed()) break;  // His packs keep them on.
    ASSERT_TRUE(WaitUntil([&] { return IsEnabled(buff); }, 120));
    Visit("buff", {buff});
    Visit("advert", {"startBuffButton"});
    Wait(6);
  }
  Look("buffs-on");

  Begin(IsMaxed() ? StoredValues{} : StoredValues{{"11_player_level", "10"}});
  // The order matters: the game is closed first, then the exit time is stored, and then the clock
  // moves, which leaves an absence of ten days. Storing the time after moving the clock would
  // leave almost none.
  Quit();
  Store({{"75_exit_time", FormatKoreanTime(Now())}});
  AdvanceClock(std::chrono::days(10));
  Start();
  Meet("offline-gold", "offRewardPanel");

  if (!IsMaxed()) return;
  Begin({{"76_reset_val", "4"}});
  Meet("compensation", "rewardPanel");
}

TEST_P(Screens, ABossAndWhatFollowsHim) {
  Begin(IsMaxed() ? StoredValues{{"18_cur_story", "10"}}
                  : StoredValues{{"22_upgrade_level", "50,0,0,0,0,0"}});
  GetEngine().localSettings.SetInt("Review", 199);
  Meet("boss-warning", "bossWarning", 120);
  Meet("boss-result", "bossResultPanel", 30);
  Tap("bossRewardButton");
  Meet("review", "reviewPanel");
}

using Prices = Tour;

// At its cap nothing has a price any more.
TEST_F(Prices, AreLongestOneLevelBeforeTheCap) {
  album = "prices";
  StoredValues record{{"22_upgrade_level", "19999,489,19999,999,989,999"},
                      {"12_player_class_level", "5"}};
  // Writes one level for each entry, separated by commas: a size of 3 and a level of 9 give
  // "9,9,9".
  const auto fill = [&](const char* key, int size, int level) {
    record[key] = fmt::format("{}", fmt::join(std::vector(size, level), ","));
  };
  fill("23_skill_level", kSkillCount, kMaxSkillLevel - 1);
  fill("28_weapon_level", ItemCount(ItemKind::Weapon), kMaxEquipmentLevel - 1);
  fill("29_weapon_class_level", ItemCount(ItemKind::Weapon), kMaxStars - 1);
  // Merged last, because merge leaves existing keys alone: the levels just below the cap stay, and
  // the maxed record supplies the rest.
  record.merge(MaxedRecord());
  StartWith(record);
  Visit("upgrades");
  Visit("skills", {"statTab_2"});
  Visit("status", {"statTab_0"});
  Visit("weapon", {"tab_1", "heroTab_2", "cell_24"});
}

using FirstSteps = Tour;

TEST_F(FirstSteps, FromTheTitleThroughEveryStepOfTheGuide) {
  album = "start";
  Launch();
  WaitFor("startButton");
  Wait(1);
  Look("title");
  Tap("startButton");
  Watch("loading", 3, 4);
  ASSERT_TRUE(WaitUntil([&] { return IsShown("intro"); }, 10));
  Watch("intro", 12, 2);
  WaitFor("userNameInput", 40);
  // Tapped with the box still empty, to see the answer to a missing nickname before a real one is
  // typed.
  Tap("createButton");
  Look("nickname-empty");
  Tap("userNameInput");
  Type(kLongestNickname);
  Look("nickname");
  Tap("createButton");
  WaitFor("tab_0");
  Watch("main", 4, 1);
  // Each step starts from a stored record of its own instead of being played through, so it does
  // not depend on the step before.
  for (int step = 2; step <= kGuideSteps; ++step) {
    StartWith({{"53_tuto_num", std::to_string(step)}});
    Look("guide");
  }
}

TEST_F(FirstSteps, TheGuidesRewardRisesOverWhatItPays) {
  album = "start";
  StartWith({{"22_upgrade_level", "4,1,1,0,0,0"}, {"14_gold", "100000"}});
  Tap("upgrade_0/Button01");
  Tap("tutoRewardButton");
  Tap("tutoRewardButton");
  // Measured before anything else happens, because the text is on its way up.
  const Rect reward = Find("RewardText").GetInChildren<Label>()->ScreenBounds();
  Look("guide-reward");
  // The layout rules skip "RewardText" as a moving gain, so its place is checked here: centred
  // within the one pill, and clear of both the other pill and the number.
  EXPECT_TRUE(Find("specialButton/pill").ScreenRect().Contains(reward.Centre()));
  EXPECT_TRUE(Find("goldCoinButton/pill").ScreenRect().Overlap(reward).Empty());
  EXPECT_TRUE(Find("specialTxt").GetInChildren<Label>()->ScreenBounds().Overlap(reward).Empty());
}

using Interruptions = Tour;

TEST_F(Interruptions, NoticesAndSystemPanels) {
  album = "system";
  Start();
  for (int number = 1; number < 200; ++number) {
    // Not every number below 200 has a text, and those without one are skipped.
    if (TextOf(static_cast<Notice>(number)).empty()) continue;
    Game().uiMgr->ShowNotice(static_cast<Notice>(number));
    Watch("notice", 0.4, 1);
    Wait(1);
  }
  Back();
  Look("exit");
  // The second Back closes the exit panel that the first one opened.
  Back();
  Network(false);
  Wait(2);
  Look("offline");
  Network(true);

  // A second player starts on the same data folder. The wait below uses the fixture's own IsShown,
  // so it is the first player who must see the panel.
  TestPlayer later(DataFolder());
  later.options.seed = 2;
  later.Start();
  ASSERT_TRUE(WaitUntil([&] { return IsShown("stopNoticePanel"); }, 10));
  Look("stopped");
  later.Quit();

  Database().Set("Version/current_version", DbValue(std::string("0")));
  PassTitle();
  ASSERT_TRUE(WaitUntil([&] { return IsShown("versionPanel"); }, 30));
  Look("version");
}

}  // namespace
}  // namespace hasol
