// What the gate-breaking battle and the duel have in common: the way in, the clock, the
// protagonist's fall, the merit and the way back to the stage.
#include "battle/timed_modes.h"

#include "battle/battle_manager.h"
#include "online/packs.h"
#include "platform/label.h"
#include "platform/numbers.h"
#include "platform/slider.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/ui_manager.h"

namespace hasol {
namespace {

/// True on the one step on which the time runs out.
bool CountDown(float& secondsLeft, Label& shown, float dt) {
  if (secondsLeft <= 0) return false;
  secondsLeft = std::max(0.0f, secondsLeft - dt);
  shown.SetText(SecondsText(secondsLeft));
  return secondsLeft <= 0;
}

}  // namespace

std::string SecondsText(float seconds) { return FormatNumber(seconds) + "초"; }

std::string ResultAmount(const std::string& amount) {
  return "<color=#00C81E>" + amount + "</color>";
}

bool BattleManager::RefuseTimedMode() {
  if (!isBossFight) return game.uiMgr->RefuseDuringTimedMode();
  game.uiMgr->ShowNotice(Notice::FinishBossBattle);
  return true;
}

void BattleManager::LeaveStage(Node& playerStand, float hitPoints) {
  battleStatus = Content::None;
  ClearWave();
  totalDmg = playerDmg = 0;
  StandPlayer(playerStand);
  StartWalk();
  view.playerHpSlider->Refill(hitPoints);
  view.playerHpSlider->node.Show();
}

void BattleManager::RunModeClock(float dt) {
  // Each clock stops with its result, and shows when the battle ended.
  if (battleStatus == Content::Castle && !castle.isCastleLock &&
      CountDown(castle.castleTime, *castleView.remainTimeTxt, dt)) {
    StartRoutine(ShowCastleResult());
  }
  if (battleStatus == Content::Duel && !duel.isPvpLock &&
      CountDown(duel.pvpTime, *duelView.pvpRemainTimeTxt, dt)) {
    StartRoutine(ShowPvpResult(DuelEnd::TimeOut));
  }
}

void BattleManager::FellPlayer() {
  isAttack = isMove = false;
  party.player.Die();
}

int MeritThisMonth(const PlayerRecord& record, int merit) {
  return record.monthPackage[kMonthPass] > 0 ? 2 * merit : merit;
}

int BattleManager::WithMonthPass(int merit) const { return MeritThisMonth(*game.dataMgr, merit); }

void BattleManager::PayMerit(int merit, Label& resultTxt) {
  game.dataMgr->AddContri(merit);
  game.dbMgr->SaveContri(game.dataMgr->contri);
  resultTxt.SetText("보상 공적 : " + ResultAmount(FormatNumber(merit)));
}

void BattleManager::ReturnToStage() {
  ClearWave();
  CloseDamagePlayerText();
  StartWalk();
  SetEnemyStageInfo(false);
  SetPlayerStageInfo();
  StartMarch();
  battleStatus = Content::Stage;
  isCastleFight = isPvpFight = false;
}

}  // namespace hasol
