/*
 * Brings a player into the heaviest scene and confirms that the game is still in it.
 * StartHeaviestScene ends with the same check that the benchmarks repeat later.
 */
#include "game/subject.h"

#include "battle/battle_manager.h"
#include "battle/stat_rules.h"
#include "record/data_manager.h"
#include "scenes/wiring.h"
#include "support/prepared_records.h"

namespace hasol {
namespace {

constexpr int kHeaviestStory = 10;
/// Ample for the fever gauge to fill.
constexpr double kFeverSeconds = 60;

}  // namespace

// TemporaryFolder is the first base, so its path exists before TestPlayer is built on it.
Subject::Subject() : TestPlayer(Path()) {
  // No day begins, so that no calendar covers the battle.
  Database().SetJson("SysDate", R"({"SysDateVal": 0, "automatic": 0})");
}

void Subject::StartHeaviestScene() {
  StartWith(HeaviestScene());
  Game().battleMgr->ButtonBattleMode();
  CheckHeaviestScene();
}

void Subject::CheckHeaviestScene() {
  const BattleManager& battle = *Game().battleMgr;
  // The fever is waited for first; the other conditions are then read once, at the moment when it
  // is on.
  const bool heaviest = WaitUntil([&] { return battle.isFever; }, kFeverSeconds) &&
                        Game().dataMgr->curStory == kHeaviestStory &&
                        battle.atkSpeed == kMaxAttackSpeed && battle.moveSpeed == kMaxMoveSpeed &&
                        battle.isEffect && battle.isShake;
  if (!heaviest) throw std::runtime_error("this is not the heaviest scene: " + ScreenText());
}

const Managers& Subject::Game() { return *FindManagers(GetEngine()); }

}  // namespace hasol
