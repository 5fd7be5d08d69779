// The battle's start, its physics step, the march and the contact that ends it.
#include "battle/backdrop.h"
#include "battle/battle_manager.h"
#include "battle/collider_check.h"
#include "battle/stat_rules.h"
#include "growth/stage_manager.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/slider.h"
#include "record/sound_manager.h"

namespace hasol {
namespace {

/// Widths of the landscape a second at movement speed 1, which keeps pace with the opponents.
constexpr float kScrollSpeed = 0.5f;

constexpr const char* kRushModeKey = "RushMode";
constexpr int kAdvanceMode = 1;
constexpr int kRepeatMode = 0;

}  // namespace

// The gauge gets its maximum before any hit can fill it, and the button stays off until FillFever
// finds the gauge full.
void BattleManager::Start() {
  view.feverButton->SetInteractable(false);
  view.feverSlider->SetMaximum(kBaseFeverGauge);
  battleStatus = Content::Stage;
  SetBackGround();
  SetBattleMode();
}

void BattleManager::SetBackGround() {
  view.bgRender->Show(*view.bgMatereal[engine.random.Int(0, kLandscapes - 1)]);
}

bool BattleManager::IsAdvanceMode() const { return rushMode == kAdvanceMode; }

// Loads the stored choice, advance if there is none yet, and makes the image and the label match
// it.
void BattleManager::SetBattleMode() {
  rushMode = engine.localSettings.GetInt(kRushModeKey, kAdvanceMode);
  view.rushImage->SetSprite(view.rushSprite[IsAdvanceMode() ? 0 : 1]);
  view.rushModeTxt->SetText(IsAdvanceMode() ? "전진모드" : "반복모드");
}

void BattleManager::ButtonBattleMode() {
  game.soundMgr->ClickSoundOn();
  // The new mode is written first and then read back by SetBattleMode, so the setting, the field
  // and the sheet cannot differ. A boss fight in progress follows the new mode when it is won.
  engine.localSettings.SetInt(kRushModeKey, IsAdvanceMode() ? kRepeatMode : kAdvanceMode);
  SetBattleMode();
}

void BattleManager::FixedUpdate(float dt) {
  // Without running content everything rests, the fever gauge included.
  if (battleStatus == Content::None) return;
  if (isMove) March(dt);
  if (isBossFight) RunBossClock(dt);
  if (isFever) DrainFever(dt);
  RunModeClock(dt);
}

float BattleManager::MarchDistance(float dt) const { return dt * moveSpeed * kMarchSpeed; }

void BattleManager::March(float dt) {
  // At speed 2 a step of 0.02 seconds scrolls 0.02 of the landscape's width.
  view.bgRender->Scroll(dt * moveSpeed * kScrollSpeed);
  // Only the running content has anybody on the field.
  const float distance = MarchDistance(dt);
  for (const Figure& enemy : wave.enemy) enemy.MoveLeft(distance);
  castle.enemyCastle.MoveLeft(distance);
  duel.matchPlayer.MoveLeft(distance);
  duel.companions.MoveLeft(distance);
}

void BattleManager::StartMarch() {
  // Contact detection is switched on for every march, since the contact is what ends it.
  view.colCheck->CollisionOn();
  isMove = true;
}

void BattleManager::StopMove() {
  isMove = false;
  StartAttack();
  // In a duel the opponent begins in the same moment as the protagonist, so neither gets a head
  // start.
  if (isPvpFight) StartMatchUserAttack();
}

// Outside a fever the motion passes through unchanged. During one, whatever is neither Move nor
// Attack becomes SuperSkill.
Motion BattleManager::InFeverForm(Motion motion) const {
  if (!isFever) return motion;
  if (motion == Motion::Move) return Motion::SuperMove;
  return motion == Motion::Attack ? Motion::SuperAttack : Motion::SuperSkill;
}

void BattleManager::StartAttack() {
  // Remembered so that RefreshPlayerMotion knows which motion to replay when a fever starts or
  // ends in between.
  isAttack = true;
  party.player.Play(InFeverForm(Motion::Attack), atkSpeed);
  party.companions.Play(Motion::Skill, atkSpeed);
}

void BattleManager::StartWalk() {
  isAttack = false;
  party.player.Play(InFeverForm(Motion::Move), moveSpeed);
  party.companions.Play(Motion::Move, moveSpeed);
}

// Picks the next swing: criPer is the chance that it is a skill swing. The fever form is applied
// after the roll, so the chance is the same in and out of a fever.
void BattleManager::CheckCritical() {
  const Motion swing = RollPercent(criPer, engine.random) ? Motion::Skill : Motion::Attack;
  party.player.Play(InFeverForm(swing), atkSpeed);
}

// The old wave is cleared before the stage is set back, and the march begins last, when the field
// has been arranged again.
void BattleManager::GoBeforeEnemy() {
  ClearWave();
  StartWalk();
  game.stageMgr->SetFailedStageInfo();
  StartMarch();
}

}  // namespace hasol
