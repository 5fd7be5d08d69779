// Fever: hits fill its gauge, and while the gauge drains the protagonist is stronger and faster.
#include "battle/battle_manager.h"
#include "battle/stat_rules.h"
#include "growth/skill_manager.h"
#include "growth/skill_rules.h"
#include "online/packs.h"
#include "platform/button.h"
#include "platform/slider.h"
#include "record/data_manager.h"
#include "record/sound_manager.h"

namespace hasol {
namespace {

// Keeps the fever cycle in one slider: ResolveHit adds to it through FillFever, a full gauge
// allows ButtonStartFever, and DrainFever empties it step by step from FixedUpdate. The bonuses
// are written straight into atk, moveSpeed and atkSpeed, and the end of the fever recomputes those
// values instead of subtracting. At this rate a gauge of 5 would last 10 seconds.
constexpr float kDrainPerSecond = 0.5f;

constexpr Vec2 kEffectPosition{-0.05f, 0.475f};
constexpr Vec2 kEffectScale{0.07f, 0.2f};

}  // namespace

void BattleManager::FillFever(float amount) {
  Slider& gauge = *view.feverSlider;
  // Hits during a fever do not refill the gauge, so a fever cannot prolong itself, and a full
  // gauge is not announced again.
  if (isFever || gauge.Value() >= gauge.Maximum()) return;
  gauge.SetValue(gauge.Value() + amount);
  if (gauge.Value() < gauge.Maximum()) return;
  // With this pack the fever starts by itself, through the same method as a press, and the button
  // stays off.
  if (game.dataMgr->oncePackage[kAutoFeverPack] > 0) return ButtonStartFever();
  view.feverButton->SetInteractable(true);
}

void BattleManager::ButtonStartFever() {
  game.soundMgr->ClickSoundOn();
  view.feverButton->SetInteractable(false);
  isFever = true;
  view.feverMask->Show();

  const auto bonus = [this](PassiveSkill skill) {
    return game.skillMgr->GetSkillValue(static_cast<int>(skill));
  };
  // Attack grows by a percentage, so 200 with a bonus of 30 becomes 260. The two speeds get their
  // bonus as a plain addition and are capped. Since the fields are overwritten, a second start
  // during a fever would add the bonus twice.
  atk += atk * bonus(PassiveSkill::FeverAtk) * 0.01f;
  moveSpeed = std::min(moveSpeed + bonus(PassiveSkill::FeverMoveSpeed), kMaxMoveSpeed);
  atkSpeed = std::min(atkSpeed + bonus(PassiveSkill::FeverAtkSpeed), kMaxAttackSpeed);
  ShowFeverEffect();
  RefreshPlayerMotion();
}

void BattleManager::ShowFeverEffect() {
  if (!party.player) return;
  // The lease is kept so that DrainFever can return the effect when the gauge is empty.
  party.feverEffect = AttachEffect("Fever_Effect", *party.player, kEffectPosition, kEffectScale);
}

void BattleManager::DrainFever(float dt) {
  Slider& gauge = *view.feverSlider;
  gauge.SetValue(gauge.Value() - kDrainPerSecond * dt);
  if (gauge.Value() > 0) return;
  // The flag falls before the motion is refreshed, because InFeverForm reads it and would
  // otherwise choose the fever motion again.
  isFever = false;
  SetPlayerStatInfo();
  game.pool->ReleaseObject(party.feverEffect);
  view.feverMask->Hide();
  RefreshPlayerMotion();
}

// Replays the current motion so that a changed form or speed shows at once, not at the next swing
// or march. The companions are left as they are.
void BattleManager::RefreshPlayerMotion() {
  party.player.Play(InFeverForm(isAttack ? Motion::Attack : Motion::Move),
                    isAttack ? atkSpeed : moveSpeed);
}

}  // namespace hasol
