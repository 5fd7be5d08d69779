// The gate-breaking battle: one gate after another, each with more and stronger archers, until the
// time is up or the protagonist falls.
#include "battle/battle_manager.h"
#include "battle/castle_manager.h"
#include "battle/hero_control.h"
#include "battle/move_arrow.h"
#include "battle/result_panel.h"
#include "platform/engine.h"
#include "platform/label.h"
#include "platform/slider.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/sound_manager.h"

namespace hasol {
namespace {

// Runs the siege as a chain of gates. SetCastleBattle resets the state in castle and puts up the
// first gate; ResolveHit sends the protagonist's hits to DamageCastle, and an emptied gate goes
// through GoNextCastle, which credits it, removes it and builds the next. In the other direction
// Shoot launches the archers' missiles and PlayerHurt settles each landing on the protagonist's
// health bar. ShowCastleResult closes the battle once, pays the merit and, after a pause, returns
// to the stage.
constexpr Stance kGateStance{.scale = 0.85f, .sortingOrder = 3, .solid = true};
constexpr int kFirstArcherOrder = 1100;
/// Where a missile leaves its archer, in his own space.
constexpr Vec2 kMuzzle{-0.335f, -0.144f};

constexpr Vec2 kBreakPosition{1.6f, 3};
constexpr float kBreakSeconds = 0.3f;

// Also undoes ShowEnded: the text and the clock colour are reset on both calls, so the next battle
// doesn't open with the marks of the last one.
void ShowRunning(const CastleView& view, bool running) {
  for (Node* ready : {view.castleReadyPanel, view.castleStartButton, view.castleCloseButton}) {
    ready->SetActive(!running);
  }
  view.castlePlayPanel->SetActive(running);
  view.castlePlayingTxt->SetActive(running);
  view.castlePlayingTxt->Get<Label>()->SetText("관문 돌파 진행 중");
  view.remainTimeTxt->SetColor(kWhite);
}

/// Until the result is collected, the sheet says that the battle is over, and when the clock
/// stopped.
void ShowEnded(const CastleView& view) {
  view.castlePlayingTxt->Get<Label>()->SetText("관문 돌파 종료");
  view.remainTimeTxt->SetColor(kStoppedClockColor);
}

void ShowTally(const CastleView& view, const CastleFight& fight) {
  view.breakTxt->SetText(std::to_string(fight.castleBreak) + "개");
  view.rewardContriTxt->SetText("x" + std::to_string(fight.contriReward));
}

}  // namespace

// The fight state is emptied before SetCastleUiInfo, which reads the time and the tally from it.
// battleStatus comes last because Shoot, PlayerHurt and CurrentTarget go by it, and by then the
// gate is standing.
void BattleManager::SetCastleBattle() {
  isCastleFight = true;
  castle = {};
  SetCastleUiInfo();
  LeaveStage(*castleView.playerCastlePosition, BigInt(health).ToFloat());
  SetCastleStageInfo();
  battleStatus = Content::Castle;
}

void BattleManager::SetCastleUiInfo() {
  ShowRunning(castleView, true);
  ShowTally(castleView, castle);
  castleView.remainTimeTxt->SetText(SecondsText(castle.castleTime));
}

// The order matters: the archers are placed on stands found inside the gate's figure, so the gate
// must exist before SetCastleArcher, and the march starts once everything is in place.
void BattleManager::SetCastleStageInfo() {
  const int look = GateLook(game.dataMgr->curCastleNum);
  Node& gate = *game.pool->GetCastleObject("Castle_" + std::to_string(look));
  castle.enemyCastle = Figure(*game.pool, gate, *castleView.enemyCastlePosition, kGateStance);
  // The gate's door takes the place of a wave's controls, so HitEnemy and Shake would act on the
  // door while a gate is up.
  wave.enemyControl = {gate.Find("Door")->Get<HeroControl>()};
  SetEnemyCastle();
  SetCastleArcher();
  StartMarch();
}

void BattleManager::SetEnemyCastle() {
  const int level = game.dataMgr->curCastleNum;
  castle.enemyCastleCurHp = castle.enemyCastleMaxHp = GateHitPoints(level);
  castleView.enemyCastleSlider->Refill(castle.enemyCastleMaxHp.ToFloat());
  // The month pass is worked into the reward of each gate here, so the sum in contriReward is paid
  // out later without applying it again.
  castle.rewardCastleContri = WithMonthPass(MeritPerGate(level));
}

// The garrison depends on the castle's level and on how many gates have gone before. The gate
// needs a stand named "Pos_0", "Pos_1" and so on for each archer; with three archers the sorting
// orders are 1100, 1101 and 1102. Names are drawn one by one, so a garrison can be mixed.
void BattleManager::SetCastleArcher() {
  castle.garrison = GarrisonOf(game.dataMgr->curCastleNum, castle.curCastleStage);
  const Node& stands = *castle.enemyCastle->Find("Archer_Pos");
  for (int j = 0; j < castle.garrison.archers; ++j) {
    Node& archer =
        *game.pool->GetCharacterObject(DrawEnemyName(castle.garrison.enemyType, engine.random));
    castle.enemyArcherList.emplace_back(
        *game.pool, archer, *stands.Find("Pos_" + std::to_string(j)),
        Stance{.scale = kArcherScale, .sortingOrder = kFirstArcherOrder + j});
  }
  // The archers begin their attack motion at once, while the gate is still marching in.
  ArcherAttackAnim();
}

void BattleManager::ArcherAttackAnim() {
  for (const Figure& archer : castle.enemyArcherList) {
    archer.Play(Motion::Attack, castle.garrison.archerAtkSpeed);
  }
}

void BattleManager::RemoveGate() {
  // The list has to be emptied as well, since SetCastleArcher appends to it and would otherwise
  // keep the old garrison beside the new one.
  for (Figure& archer : castle.enemyArcherList) archer.Dismiss();
  castle.enemyArcherList.clear();
  castle.enemyCastle.Dismiss();
  castleView.enemyCastleSlider->node.Hide();
}

void BattleManager::Shoot(std::string_view missile, Node& archer) {
  // The health bar is checked before the protagonist is used as the target, so archers whose
  // motion runs on after his fall launch nothing.
  if (battleStatus != Content::Castle || view.playerHpSlider->Value() <= 0) return;
  AttachEffect(missile, archer, kMuzzle, {1, 1}).Get()->Get<MoveArrow>()->SetArrow(*party.player);
}

void BattleManager::PlayerHurt(Node& missile) {
  // The missile goes back to the pool before the content is checked, so one that lands after the
  // battle has ended is still returned.
  game.pool->ReleaseObject(&missile);
  if (battleStatus != Content::Castle) return;
  const Garrison& garrison = castle.garrison;
  const Hit hit = RollPercent(garrison.archerCriPer, engine.random)
                      ? Hit{HitKind::Critical, garrison.archerCriAtk}
                      : Hit{HitKind::Normal, garrison.archerAtk};
  ShowPlayerHit(hit);
  Slider& bar = *view.playerHpSlider;
  // The bar itself is the count of hit points here. With 100 left, a hit of 120 brings him down at
  // once; there is no extra hit as in the duel.
  bar.SetValue(bar.Value() - hit.damage.ToFloat());
  if (bar.Value() > 0) return;
  FellPlayer();
  StartRoutine(ShowCastleResult());
}

void BattleManager::DamageCastle(const BigInt& damage) {
  // Damage beyond the gate's last hit points is lost, because the next gate starts from its own
  // full value.
  if (DrainPool(castle.enemyCastleCurHp, *castleView.enemyCastleSlider, damage)) return HitCastle();
  game.soundMgr->CastleBreakSoundOn();
  GoNextCastle();
}

void BattleManager::GoNextCastle() {
  CloseDamageText();
  CloseDamagePlayerText();
  ShowCastleBreak();
  StartWalk();
  // Once the result has begun, a gate that still breaks no longer counts, so the tally stays what
  // was paid. The reward must be added before SetCastleStageInfo overwrites it with that of the
  // next gate.
  if (!castle.isCastleLock) {
    ++castle.castleBreak;
    castle.contriReward += castle.rewardCastleContri;
    ShowTally(castleView, castle);
  }
  ++castle.curCastleStage;
  RemoveGate();
  SetCastleStageInfo();
  game.dbMgr->SaveCurCastleNum(game.dataMgr->curCastleNum);
}

void BattleManager::ShowCastleBreak() {
  // The blast hangs on the manager's own node and not on the gate, which RemoveGate takes away
  // right after. Its place is then set in world space.
  const Lease blast = AttachEffect("CastleBreak", node, {}, {1, 1});
  blast.Get()->SetWorldPosition(kBreakPosition);
  StartRoutine(ReleaseAfter(blast, kBreakSeconds));
}

Routine BattleManager::ShowCastleResult() {
  // The exchange lets only the first call through, so a fall and an expired clock cannot pay
  // twice.
  if (std::exchange(castle.isCastleLock, true)) co_return;
  ShowEnded(castleView);
  game.soundMgr->CrowdSoundOn();
  view.playerHpSlider->node.Hide();
  castleView.enemyCastleSlider->node.Hide();
  for (const Figure& archer : castle.enemyArcherList) game.pool->ReleaseCarried(*archer);

  // Levels count from 1 and the list from 0, so level 1 has its record at index 0. Only a higher
  // count is stored: with a best of 7, breaking 7 gates saves nothing and 8 replaces it.
  int& best = game.dataMgr->castleMaxBreak.at(game.dataMgr->curCastleNum - 1);
  if (castle.castleBreak > best) {
    best = castle.castleBreak;
    game.dbMgr->SetCastleMax();
  }
  castleView.breakResultTxt->SetText("돌파 성문 수 : " +
                                     ResultAmount(std::to_string(castle.castleBreak) + "개"));
  // The merit is paid before the pause, so it does not depend on the result panel; the button
  // there merely closes it.
  PayMerit(castle.contriReward, *castleView.contriResultTxt);

  co_await Seconds(kAftermathSeconds);
  RemoveGate();
  castleView.castleResultPanel->Open();
  AutoCastleResult();
  ReturnToStage();
}

void BattleManager::AutoCastleResult() {
  StartRoutine(ShowCastleTxt());
  // When the countdown ends it takes the same path as a press of the button, including the click
  // sound.
  StartRoutine(castleView.castleResultPanel->CountDown([this] { ButtonGetCastleReward(); }));
}

Routine BattleManager::ShowCastleTxt() { return castleView.castleResultPanel->Blink(); }

void BattleManager::ButtonGetCastleReward() {
  game.soundMgr->ClickSoundOn();
  castleView.castleResultPanel->Close();
  ShowRunning(castleView, false);
  game.castleMgr->SetCastleInfo();
}

}  // namespace hasol
