// The battlefield frame by frame, early and late in the game, in each of its three contents.
#include "battle/battle_manager.h"
#include "battle/drops.h"
#include "platform/engine.h"
#include "platform/label.h"
#include "screens/tour.h"
#include "support/prepared_records.h"

namespace hasol {
namespace {

struct Age {
  const char* name;
  StoredValues (*record)();
};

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
  record.merge(LateRecord());
  return record;
}

/// Both speeds at their caps against opponents who last.
StoredValues FastRecord() {
  StoredValues record{{"22_upgrade_level", "1500,490,1500,100,300,100"}};
  record.merge(HeaviestScene());
  return record;
}

class Battlefield : public Tour, public testing::WithParamInterface<Age> {
 protected:
  Battlefield() { album = GetParam().name; }

  void Begin() {
    StoredValues record = GetParam().record();
    record.insert({{"49_castle_ticket", "6"}, {"50_pvp_ticket", "6"}});
    StartWith(record);
  }
};

INSTANTIATE_TEST_SUITE_P(, Battlefield,
                         testing::Values(Age{"early", EarlyRecord}, Age{"middle", MiddleRecord},
                                         Age{"fast", FastRecord}, Age{"late", LateRecord}),
                         testing::PrintToStringParamName());

TEST_P(Battlefield, WavesAndABoss) {
  Begin();
  if (album == "late") Game().battleMgr->EventStart();
  Wait(1.5);
  Watch("wave", 4, 6);
  ASSERT_TRUE(WaitUntil([&] { return Game().battleMgr->isBossFight; }, 300));
  Watch("boss", 5, 6);
}

using Drops = Tour;

TEST_F(Drops, EveryItemsMessageFits) {
  album = "drops";
  Start();
  for (const ItemKind kind : kItemKinds) {
    for (int index = 0; GradeOf({kind, index}) <= Grade::Heroic; ++index) {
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
  Watch("gate", 4, 3);

  Begin();
  Tap("pvpButton");
  Tap("rematchButton");
  Wait(1);
  Tap("startPvpButton");
  Wait(1);
  Watch("duel", 3, 3);
}

}  // namespace
}  // namespace hasol
