// The battlefield frame by frame, early and late in the game, in each of its three contents.
#include "battle/battle_manager.h"
#include "battle/drops.h"
#include "battle/figure.h"
#include "battle/wave_rules.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/label.h"
#include "record/korean_units.h"
#include "screens/tour.h"
#include "support/prepared_records.h"

namespace hasol {
namespace {

// The record is a function, so it is built when its test runs and not while the suites are being
// registered.
struct Age {
  const char* name;
  StoredValues (*record)();
};

// The test names are made from this output, as in WavesAndABoss/early, so each name has to be
// unique and may hold only letters, digits and underscores.
void PrintTo(const Age& age, std::ostream* out) { *out << age.name; }

StoredValues EarlyRecord() {
  return {{"53_tuto_num", "28"},
          {"11_player_level", "10"},
          {"22_upgrade_level", "12,50,20,0,0,0"},
          {"24_hero_level", "0,0,0,0,1"},
          {"40_hero_equip", "4,-1,-1"}};
}

StoredValues MiddleRecord() {
  StoredValues record{{"10_player_state", "2"},
                      {"11_player_level", "164"},
                      {"12_player_class_level", "2"},
                      {"14_gold", "1234005600"},
                      {"15_special", "1280"},
                      {"16_contri", "4620"},
                      {"17_gold_coin", "3100"},
                      {"18_cur_story", "4"},
                      {"19_max_story", "4"},
                      {"20_cur_stage", "42"},
                      {"21_max_stage", "42"},
                      {"22_upgrade_level", "412,196,380,0,0,0"},
                      {"23_skill_level", "9,9,9,9,9,9,9,9,9,9"},
                      {"37_treasure_level", "3,2,2,1,1,1,0,0,0,0,0,0"},
                      {"40_hero_equip", "44,30,35"},
                      {"41_magic_equip", "15,10,7"},
                      {"42_weapon_equip", "6,3,2"},
                      {"65_pvp_class", "6"},
                      {"66_pvp_score", "620"},
                      {"78_castle_num", "4"}};
  // merge() takes over only the keys that are still absent: the values above stay, and the late
  // record fills in the rest. Filled the other way round, the late values would win.
  record.merge(LateRecord());
  return record;
}

/// Both speeds at their caps against opponents who last.
StoredValues FastRecord() {
  // Set before the merge for the same reason, so these levels replace those of the heaviest scene.
  StoredValues record{{"22_upgrade_level", "1500,490,1500,100,300,100"}};
  record.merge(HeaviestScene());
  return record;
}

class Battlefield : public Tour, public testing::WithParamInterface<Age> {
 protected:
  // Each age files its pictures in an album of its own, so the same scene names can be used for
  // all five.
  Battlefield() { album = GetParam().name; }

  void Begin() {
    StoredValues record = GetParam().record();
    // insert() leaves a count that the record already has, so the 6 tickets go only to records
    // that name none.
    record.insert({{"49_castle_ticket", "6"}, {"50_pvp_ticket", "6"}});
    StartWith(record);
  }

  /// Watches the fight that `content` names, which must have begun; a late player may end it
  /// before the watch does.
  void WatchFight(Content content, const std::string& scene, double seconds, int stops) {
    const BattleManager& battle = *Game().battleMgr;
    // Checked before anything is watched, or the pictures of an ordinary wave would be filed under
    // the fight's name. A failed ASSERT leaves only this function, and the calling test goes on.
    ASSERT_EQ(battle.battleStatus, content) << "no " << scene << " is being fought";
    ASSERT_TRUE(content == Content::Castle ? battle.isCastleFight : battle.isPvpFight)
        << "no " << scene << " is being fought";
    Watch(scene, seconds, stops);
  }
};

INSTANTIATE_TEST_SUITE_P(, Battlefield,
                         testing::Values(Age{"early", EarlyRecord}, Age{"middle", MiddleRecord},
                                         Age{"fast", FastRecord}, Age{"late", LateRecord},
                                         Age{"maxed", MaxedRecord}),
                         testing::PrintToStringParamName());

TEST_P(Battlefield, WavesAndABoss) {
  Begin();
  // Only the late age shows the event along with the wave.
  if (album == "late") Game().battleMgr->EventStart();
  Wait(1.5);
  Watch("wave", 4, 6);
  // A weak player needs long to get through the stage, so the limit is generous; the wait ends as
  // soon as the boss fight begins.
  ASSERT_TRUE(WaitUntil([&] { return Game().battleMgr->isBossFight; }, 300));
  Watch("boss", 5, 6);
}

using Drops = Tour;

TEST_F(Drops, EveryItemsMessageFits) {
  album = "drops";
  Start();
  for (const ItemKind kind : kItemKinds) {
    // Stops at the first item above Heroic, so it relies on the grades rising with the index
    // within each kind.
    for (int index = 0; GradeOf({kind, index}) <= Grade::Heroic; ++index) {
      // Opened in the panel that the battle uses, so that the message is measured against its real
      // place.
      Node& message =
          GetEngine().templates.Instantiate("GetItemText", *Game().battleMgr->view.getItemPanel);
      message.GetInChildren<Label>()->SetText(DropMessage({kind, index}));
      WaitFrames(1);
      Look(std::to_string(KindCode(kind)));
    }
  }
}

TEST_P(Battlefield, AGateAndADuel) {
  Begin();
  Tap("castleButton");
  Tap("castleStartButton");
  Wait(1.5);
  WatchFight(Content::Castle, "gate", 4, 3);

  // Starts afresh, so that the duel does not depend on how the gate fight went or how long it
  // lasted.
  Begin();
  Tap("pvpButton");
  Tap("rematchButton");
  Wait(1);
  Tap("startPvpButton");
  Wait(1);
  WatchFight(Content::Duel, "duel", 3, 3);
}

using Generals = Tour;

// On horseback he stands no taller than on foot, or he would hide the front of a wave.
TEST_F(Generals, TheMountedOneIsNoTallerThanOnFoot) {
  // The parts of man and horse together. A state without a horse has no box for the last ones, and
  // those are skipped below.
  constexpr std::string_view kParts[] = {"head",  "body",       "far_leg", "near_leg",
                                         "horse", "horse_head", "plume",   "back"};
  Start();
  // Both generals stand in the field where the player stands, so their boxes are measured under
  // the same transforms.
  Node& field = *Game().battleMgr->view.playerPosition->Parent();
  const auto height = [&](int state) {
    Node& general = GetEngine().templates.Instantiate("Player_" + std::to_string(state), field);
    general.SetScale(1.75f);
    // The two begin at the opposite edges, so the first box that is not empty replaces both. The y
    // axis points down: the top is the smallest y.
    float top = kScreenHeight, bottom = 0;
    for (const std::string_view part : kParts) {
      const Rect box = general.Get<Animator>()->PartBounds(part);
      // An empty box has no extent, but its position would still pull the top or the bottom
      // towards it.
      if (box.Empty()) continue;
      top = std::min(top, box.y);
      bottom = std::max(bottom, box.Bottom());
    }
    general.Destroy();
    return bottom - top;
  };
  EXPECT_LE(height(kMountedState), height(kMountedState - 1));
}

using Totals = Tour;

// However long a fight lasts, no total passes the largest boss's hit points and a last blow as
// large again.
TEST_F(Totals, TheLargestKeepClearOfTheEdges) {
  album = "totals";
  Start();
  // The last stage of the last story has the most hit points; the factor makes them a boss's, and
  // the 2 adds the last blow.
  const BigInt largest = WaveHitPoints({kStoryCount, kStagesPerStory}) * kBossHitPointFactor * 2;
  // Where the battle opens them, for the damage dealt and for the damage taken.
  const struct {
    const char* name;
    Vec2 position;
  } kTotals[] = {{"DamageText", {136, -75.5f}},
                 {"DamageBossText", {136, -50}},
                 {"DamagePlayerText", {-55.5f, -74.5f}}};
  for (const auto& [name, position] : kTotals) {
    Node& total = GetEngine().templates.Instantiate(name, *Game().battleMgr->view.battlePanel);
    total.SetPosition(position);
    total.SetScale({1, -1});
    total.GetInChildren<Label>()->SetText(ChangeNumber(largest));
    WaitFrames(1);
    Look(name);
    // Removed before the next one opens, so that each picture shows a single total.
    total.Destroy();
  }
}

using TimedModesEnd = Tour;

TEST_F(TimedModesEnd, TheSheetSaysSoUntilTheResultIsCollected) {
  // The names and texts in which the two timed contents differ, so that both go through the same
  // steps.
  struct Mode {
    const char *ticket, *open, *start, *playing, *clock, *collect, *running, *ended;
  };
  const Mode modes[] = {
      {"50_pvp_ticket", "pvpButton", "startPvpButton", "pvpPlayingTxt", "pvpRemainTimeTxt",
       "pvpRewardButton", "일기토 진행 중", "일기토 종료"},
      {"49_castle_ticket", "castleButton", "castleStartButton", "castlePlayingTxt", "remainTimeTxt",
       "castleRewardButton", "관문 돌파 진행 중", "관문 돌파 종료"},
  };
  album = "timed-end";
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.open);
    StoredValues record = LateRecord();
    // Overwrites the record's own count, since each mode is started twice and needs its tickets.
    record.insert_or_assign(mode.ticket, "6");
    StartWith(record);
    // Waits for the second of ten battles, so that the timed fight does not fall together with a
    // boss. The ASSERT leaves only this lambda, which has to return void for it.
    const auto startFarFromTheBoss = [&] {
      ASSERT_TRUE(WaitUntil([&] { return Text("battleNumTxt") == "2/10"; }, 120));
      Tap(mode.start);
    };
    Tap(mode.open);
    startFarFromTheBoss();
    Wait(0.1);
    EXPECT_EQ(Text(mode.playing), mode.running);

    // The clock starts at 30 seconds, so 40 leave room for the result to appear.
    WaitFor(mode.collect, 40);
    Look(std::string(mode.open) + "-result");
    const std::string stopped = Text(mode.clock);
    EXPECT_EQ(Text(mode.playing), mode.ended);
    // After the end the clock has to stand still for as long as the result waits to be collected.
    Wait(1);
    EXPECT_EQ(Text(mode.clock), stopped);

    Tap(mode.collect);
    EXPECT_FALSE(IsShown(mode.playing));
    // A second round shows that nothing of the first one stays: the sheet says again that the
    // fight is running, and a tenth of a second in, the clock still reads the full 30.
    startFarFromTheBoss();
    Wait(0.1);
    EXPECT_EQ(Text(mode.playing), mode.running);
    EXPECT_EQ(Text(mode.clock), "30초");
  }
}

}  // namespace
}  // namespace hasol
