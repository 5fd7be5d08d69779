// The protagonist's hits: one body for both swings and every opponent, and what a kill brings.
#include "battle/battle_manager.h"
#include "growth/mission_manager.h"
#include "growth/state_manager.h"
#include "growth/tutorial_manager.h"
#include "platform/engine.h"
#include "platform/numbers.h"
#include "platform/slider.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/sound_manager.h"

namespace hasol {
namespace {

// Carries each swing of the protagonist from the choice of opponent to its consequences.
// CurrentTarget describes the opponent as two member functions and the fever each swing earns, so
// ResolveHit can draw, show and apply the hit without knowing whom it strikes. The damage methods
// then either play a flinch or handle the defeat, where waves and bosses also go through CountKill
// and CountForGuide.
constexpr float kFeverPerNormalHit = 0.1f;
constexpr int kKillsPerSave = 50;

/// A step of the guide that asks for waves or bosses.
struct KillGoal {
  GuideStep step;
  bool bosses;
  // Counted from zero for each step, because CountForGuide resets the counter when a step is done.
  int count;
};
constexpr KillGoal kKillGoals[] = {
    {GuideStep::Defeat10Waves, false, 10},
    {GuideStep::Defeat20Waves, false, 20},
    {GuideStep::DefeatBoss, true, 1},
    {GuideStep::Defeat2Bosses, true, 2},
};

}  // namespace

std::optional<BattleManager::Target> BattleManager::CurrentTarget() {
  // With no wave on the field there is no target, and the swing passes without sound, damage or
  // fever.
  if (battleStatus == Content::Stage && !wave.enemy.empty()) {
    return Target{
        .showEffect = &BattleManager::ShowHitEffect,
        .takeDamage = isBossFight ? &BattleManager::DamageBoss : &BattleManager::DamageWave,
        .feverPerNormalHit = kFeverPerNormalHit,
        .feverPerSkillHit = kFeverPerSkillHit};
  }
  if (battleStatus == Content::Castle && castle.enemyCastle) {
    // Normal swings at a gate earn as much fever as skill swings.
    return Target{.showEffect = &BattleManager::ShowCastleHitEffect,
                  .takeDamage = &BattleManager::DamageCastle,
                  .feverPerNormalHit = kFeverPerSkillHit,
                  .feverPerSkillHit = kFeverPerSkillHit,
                  .isGate = true};
  }
  if (battleStatus == Content::Duel && duel.matchPlayer) {
    return Target{.showEffect = &BattleManager::ShowPvpHitEffect,
                  .takeDamage = &BattleManager::DamageMatchPlayer};
  }
  return std::nullopt;
}

void BattleManager::ResolveHit(Swing swing) {
  const std::optional<Target> target = CurrentTarget();
  if (!target) return;
  if (target->isGate) {
    game.soundMgr->CastleHitSoundOn();
  } else {
    PlayHitSound(swing);
  }
  const Hit hit = DrawHit(swing, {atk, criAtk, superCriAtk, superCriPer}, engine.random);
  // The total takes the full damage drawn, even beyond what the opponent had left: a hit of 100 on
  // 30 hit points adds 100. It must be shown before the damage is applied, since a defeat can
  // close the label and bring in the next opponent.
  totalDmg += hit.damage;
  (this->*target->showEffect)(hit);
  if (isBossFight) {
    ShowTotalBossDamage(totalDmg, hit.kind);
  } else {
    ShowTotalDamage(totalDmg, hit.kind);
  }
  (this->*target->takeDamage)(hit.damage);
  FillFever(swing == Swing::Normal ? target->feverPerNormalHit : target->feverPerSkillHit);
}

// The exact count is hitPoints; the bar only shows it as a float and disappears when the pool is
// empty. Returns true while the opponent lives.
bool BattleManager::DrainPool(BigInt& hitPoints, Slider& bar, const BigInt& damage) {
  const bool survives = Absorb(hitPoints, damage);
  bar.SetValue(hitPoints.ToFloat());
  bar.node.SetActive(survives);
  return survives;
}

void BattleManager::DamageWave(const BigInt& damage) {
  if (DrainPool(wave.enemyCurHp, *view.enemyHpSlider, damage)) return HitEnemy();
  GoNextEnemy();
  CountKill();
  GetItem();
  CountForGuide(false);
}

void BattleManager::DamageBoss(const BigInt& damage) {
  if (DrainPool(boss.bossCurHp, *view.bossHpSlider, damage)) return HitEnemy();
  ShowBossResult();
  // In advance mode a beaten boss opens the way forward; in repeat mode the stage goes back, as
  // after a failure.
  if (IsAdvanceMode()) {
    GoNextEnemy();
  } else {
    GoBeforeEnemy();
  }
  CountKill();
  SetBackGround();
  CountForGuide(true);
}

void BattleManager::CountKill() {
  int& kills = game.dataMgr->totalDeadEnemy;
  // The count stays at its upper limit instead of wrapping to a negative number. It is saved at
  // 50, 100, 150 and so on, so up to 49 kills exist only in memory.
  kills = SaturatingAdd(kills, 1);
  if (kills % kKillsPerSave == 0) game.dbMgr->SaveDeadEnemy(kills);
  game.stateMgr->SetPlayTime();
  game.missionMgr->SetMissionInfo();
}

void BattleManager::CountForGuide(bool isBoss) {
  for (const KillGoal& goal : kKillGoals) {
    // Kills of the other kind leave the counter alone, so a boss beaten during a step that asks
    // for waves does not count. For a goal of 10 the ninth wave returns early and the tenth
    // completes the step.
    if (goal.step != game.tutoMgr->CurrentStep() || goal.bosses != isBoss) continue;
    if (++rewards.enemyNum < goal.count) return;
    // Reset before the step is cleared, so the next one starts from zero.
    rewards.enemyNum = 0;
    return game.tutoMgr->ClearTutorial();
  }
}

}  // namespace hasol
