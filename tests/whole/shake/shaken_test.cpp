// Random input, after which the game has to be as sound as before.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "battle/battle_manager.h"
#include "items/item.h"
#include "platform/engine.h"
#include "platform/label.h"
#include "platform/record_keys.h"
#include "record/data_manager.h"
#include "scenes/wiring.h"
#include "support/prepared_records.h"
#include "support/temporary_folder.h"
#include "whole/habits.h"
#include "whole/run_size.h"
#include "whole/shake/shaker.h"

namespace hasol {
namespace {

// With the default 2,000 actions there are calms after 500, 1,000, 1,500 and 2,000, and the last
// of them also restarts the game.
constexpr int kActionsPerCalm = 500;
constexpr int kCalmsPerRestart = 4;
/// Longer than an advert, a timed mode and its result together.
constexpr double kLongestInterludeSeconds = 90;

// Holds a function and not the values, so that the table can be constexpr and a record is built
// only when its test runs.
struct Beginning {
  const char* name;
  StoredValues (*record)();
};

// GoogleTest finds this by its name and uses it to show the parameter in its reports.
void PrintTo(const Beginning& beginning, std::ostream* out) { *out << beginning.name; }

constexpr Beginning kBeginnings[] = {
    {"NewAccount", [] { return StoredValues{}; }},
    {"EarlyRecord",
     [] {
       return StoredValues{{"53_tuto_num", "25"},     {"21_max_stage", "30"},
                           {"11_player_level", "50"}, {"14_gold", "50000000"},
                           {"15_special", "3000"},    {"16_contri", "20000"}};
     }},
    {"LateRecord", LateRecord},
    {"MaxedRecord", MaxedRecord},
};

/// What has to be in the store as soon as it changes.
std::map<RecordKey, RecordText> Belongings(const PlayerRecord& r) {
  using enum RecordKey;
  // Each value is held as text, the form in which Stored() gives it back, so the two can be
  // compared directly.
  return {{Special, r.special},
          {Contri, r.contri},
          {GoldCoin, r.goldCoin},
          {PlayerState, r.playerState},
          {PlayerClassLevel, r.playerClassLevel},
          {MaxStory, r.maxStory},
          {MaxStage, r.maxStage},
          {UpgradeLevel, r.upgradeLv},
          {SkillLevel, r.skillLv},
          {QuestLevel, r.questLv},
          {HeroLevel, r.heroLv},
          {HeroPiece, r.heroPiece},
          {MagicLevel, r.magicHeroLv},
          {MagicPiece, r.magicHeroPiece},
          {WeaponLevel, r.weaponLevel},
          {WeaponClassLevel, r.weaponClassLevel},
          {WeaponPiece, r.weaponPiece},
          {ArmorLevel, r.armorLevel},
          {ArmorClassLevel, r.armorClassLevel},
          {ArmorPiece, r.armorPiece},
          {AccLevel, r.accLevel},
          {AccClassLevel, r.accClassLevel},
          {AccPiece, r.accPiece},
          {TreasureLevel, r.treasureLevel},
          {TreasurePiece, r.treasurePiece},
          {HeroEquip, r.heroEquipArr},
          {MagicEquip, r.magicEquipArr},
          {WeaponEquip, r.currentWeaponNum},
          {MissionLevel, r.missionLv},
          {HeroCollectLevel, r.heroCollectionLv},
          {CastleTicket, r.castleTicket},
          {PvpTicket, r.pvpTicket},
          {PvpClass, r.pvpClass},
          {TutoNum, r.tutoNum},
          {NormalPackage, r.normalPackage},
          {OncePackage, r.oncePackage},
          {MonthPackage, r.monthPackage}};
}

// Throws instead of using EXPECT, so that the first broken rule ends the run and the catch in the
// test can add the seed and the action.
void Require(bool holds, std::string_view rule) {
  if (!holds) throw std::runtime_error(fmt::format("it does not hold that {}", rule));
}

// The order of the bases matters: the folder is made before the player opens his record in it, and
// removed only after he is gone.
class Shaken : private TemporaryFolder,
               public TestPlayer,
               public testing::TestWithParam<Beginning> {
 protected:
  Shaken() : TestPlayer(Path()) {}

  // Looked up at every call, so that no reference is kept across a restart.
  const Managers& Game() { return *FindManagers(GetEngine()); }

  // Runs after every action, even one that ended the game, so it reads the record in memory and
  // not the screen.
  void CheckCounts() {
    PlayerRecord& record = *Game().dataMgr;
    Require(CountAbandoned() == 0, "no operation is abandoned");
    Require(std::min({record.special, record.contri, record.goldCoin, record.castleTicket,
                      record.playerExp, record.pvpScore}) >= 0,
            "no currency is negative");
    Require(std::ranges::min(record.treasurePiece) >= 0, "no treasure's pieces are negative");
    for (const ItemKind kind : kItemKinds) {
      Require(std::ranges::min(record.PiecesOf(kind)) >= 0, "no item's pieces are negative");
    }
  }

  /// Changes with every hit of a stage battle: it adds to the total shown, or kills.
  std::string Blows() {
    // Experience stands for kills and the damage labels for hits. A label that is not there adds
    // nothing, so its coming or going also changes the text.
    std::string blows = std::to_string(Game().dataMgr->playerExp);
    for (const char* name : {"DamageText", "DamageBossText"}) {
      const Node* total = Game().battleMgr->view.battlePanel->Find(name);
      if (total) blows += total->GetInChildren<Label>()->Text();
    }
    return blows;
  }

  void CheckBattleGoesOn() {
    ReturnToMainScreen(*this);
    const BattleManager& battle = *Game().battleMgr;
    // Three changes in a row are asked for, each against a fresh reading, since a single one could
    // be the tail of an earlier blow.
    for (int hit = 0; hit < 3; ++hit) {
      const std::string before = Blows();
      const auto hasHit = [&] {
        // Changes in another mode do not count. The wait goes on until the stage battle is back,
        // for at most 90 seconds per hit.
        return battle.battleStatus == Content::Stage && Blows() != before;
      };
      Require(WaitUntil(hasHit, kLongestInterludeSeconds), "the stage battle goes on");
    }
  }

  void CheckRecordLoadsAgain() {
    // What the game holds and whether it is offline are noted before it quits, because afterwards
    // the store is all that can be asked.
    const auto held = Belongings(*Game().dataMgr);
    const bool isOffline = !GetEngine().backend.Reachable();
    const bool saved = Quit();
    // A failed save is allowed only without a network, and the stored values are then not
    // compared, as they may be older.
    Require(saved || isOffline, "every write is saved");
    for (const auto& [key, value] : held) {
      const std::string name(NameOf(key)), stored = Stored(name);
      Require(!saved || stored == value.text,
              fmt::format("{} is {}, not {}", name, value.text, stored));
    }
    // The next run begins five hours later and with another seed, so it meets time away and does
    // not repeat the same chances.
    AdvanceClock(std::chrono::hours(5));
    ++options.seed;
    Start();
  }
};

TEST_P(Shaken, TheGameStaysSound) {
  const int seed = RunSize("HASOL_SEED", 1);
  const int actions = RunSize("HASOL_ACTIONS", 2'000);
  // Printed first, since a crash leaves no time for it.
  fmt::print("To repeat: HASOL_SEED={} HASOL_ACTIONS={}\n", seed, actions);
  // Flushed by hand, since buffered output would be lost in a crash.
  std::fflush(stdout);
  options.seed = seed;
  StartWith(GetParam().record());

  Shaker shaker(*this, seed);
  for (int action = 1; action <= actions; ++action) {
    try {
      shaker.Shake();
      CheckCounts();
      const bool isLast = action == actions;
      // The game was ended by a tap. The record is checked while an outage may still last, so a
      // failed save is judged by the network it had, and the shaker relents once the game runs
      // again.
      if (HasQuit()) {
        CheckRecordLoadsAgain();
        shaker.Relent();
      } else if (isLast || action % kActionsPerCalm == 0) {
        // Here the pause and the outage end first, as a paused game would not fight on and the
        // save that may follow should find its network.
        shaker.Relent();
        CheckBattleGoesOn();
        if (isLast || action % (kActionsPerCalm * kCalmsPerRestart) == 0) CheckRecordLoadsAgain();
      }
    } catch (const std::exception& error) {
      // FAIL also returns from the test, so no action follows a broken rule. The screen can only
      // be read while the game runs.
      FAIL() << "seed " << seed << ", action " << action << ": " << error.what()
             << "\nThe screen shows: " << (HasQuit() ? "" : ScreenText());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(From, Shaken, testing::ValuesIn(kBeginnings));

}  // namespace
}  // namespace hasol
