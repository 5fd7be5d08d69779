// What a hit looks and sounds like: effects, numbers, shakes, flashes and the running totals.
#include "battle/battle_manager.h"
#include "battle/camera_shake.h"
#include "battle/damage_popup.h"
#include "battle/hero_control.h"
#include "battle/hit_looks.h"
#include "platform/engine.h"
#include "record/object_pooling.h"
#include "record/sound_manager.h"

namespace hasol {
namespace {

// Makes resolved hits visible and audible without changing anyone's hit points. Opponents are
// struck through ShowOpponentHit and the protagonist through ShowPlayerHit, which also keeps his
// running total. Effects are borrowed from the pool by AttachEffect and given back by
// ReleaseAfter, with a Lease standing for the loan in between. Switching isEffect off silences the
// effects, the camera shake and the popup numbers, while the totals and the flashes go on.
constexpr float kEffectScatter = 0.1f;
constexpr float kOpponentEffectSeconds = 1;
constexpr float kPlayerEffectSeconds = 0.5f;

Vec2 Scatter(Random& random) {
  return {random.Float(-kEffectScatter, kEffectScatter),
          random.Float(-kEffectScatter, kEffectScatter)};
}

void FlashAndPunch(const Figure& general) {
  if (!general) return;
  general.Control().Flash();
  general.Control().Hurt();
}

}  // namespace

// A pooled effect still carries the place and size of its last use, so both are set on every loan.
// They are relative to the carrier, which is why callers with a world position pass the world as
// carrier.
Lease BattleManager::AttachEffect(std::string_view name, Node& carrier, Vec2 position, Vec2 scale) {
  Node& effect = *game.pool->GetEffectObject(name);
  effect.SetParent(carrier);
  effect.SetPosition(position);
  effect.SetScale(scale);
  return Lease(effect);
}

// The lease is taken by value because the routine outlives its caller's local variable; a
// reference would dangle after the wait.
Routine BattleManager::ReleaseAfter(Lease effect, float seconds) {
  co_await Seconds(seconds);
  game.pool->ReleaseObject(effect);
}

void BattleManager::PlayHitSound(Swing swing) {
  // Every swing other than the normal one gets the critical sound.
  if (swing == Swing::Normal) return game.soundMgr->NormalHitSoundOn();
  game.soundMgr->CriticalHitSoundOn();
}

void BattleManager::ShowOpponentHit(Node& target, const Hit& hit) {
  if (!isEffect) return;
  const HitLook& look = LookOf(hit.kind);
  const auto [name, scale] = look.onOpponent;
  const Vec2 position = Scatter(engine.random);
  // Variants are numbered from 1, and the number is appended to the effect's name.
  const int variant = engine.random.Int(1, kHitEffectVariants);
  // The effect stands in the world on its own, as the number does, so that it stays where the hit
  // landed though the struck flinch and the fallen slide away over the companions. It is as large
  // and faces the same way as it would on him.
  const Transform onTarget = target.ToWorld();
  // Length drops the sign, so a mirrored target's facing is put back by hand. For a mirrored
  // target at 0.85 and a look scale of 2, the effect's scale becomes -1.7 by 1.7.
  const float facing = onTarget.xAxis.x < 0 ? -1 : 1;
  const Vec2 worldScale{facing * onTarget.xAxis.Length() * scale, onTarget.yAxis.Length() * scale};
  const Lease effect = AttachEffect(std::string(name) + std::to_string(variant), engine.World(),
                                    onTarget(position), worldScale);
  StartRoutine(ReleaseAfter(effect, kOpponentEffectSeconds));
  if (isShake && look.shake > 0) view.cameraMgr->Shake(look.shake, look.shake);
  DamagePopup::Create(target, hit);
}

void BattleManager::ShowPlayerHitEffect(HitKind kind) {
  if (!isEffect) return;
  Node& player = *party.player;
  const auto [name, scale] = LookOf(kind).onProtagonist;
  // The effect is his child, so his own scale would shrink or stretch the scatter. Dividing first
  // cancels that: at scale 0.5 an offset of 0.1 becomes 0.2 in his space and shows as 0.1 again.
  const Vec2 position = Scatter(engine.random) * (1 / player.Scale().x);
  const Lease effect = AttachEffect(name, player, position, {scale, scale});
  StartRoutine(ReleaseAfter(effect, kPlayerEffectSeconds));
}

void BattleManager::ShowPlayerHit(const Hit& hit) {
  // ShowPlayerHitEffect uses the figure without a check of its own, so this test has to come
  // first.
  if (!party.player) return;
  playerDmg += hit.damage;
  ShowPlayerHitEffect(hit.kind);
  ShowTotalPlayerDamage(playerDmg, hit.kind);
  HitPlayer();
}

// The controls are handles to figures that may be gone already, so each is tested before use.
// Shake makes the same round without the flash.
void BattleManager::HitEnemy() {
  for (const Handle<HeroControl>& control : wave.enemyControl) {
    if (control) control->Flash();
  }
  Shake();
}

void BattleManager::Shake() {
  for (const Handle<HeroControl>& control : wave.enemyControl) {
    if (control) control->Hurt();
  }
}

void BattleManager::HitPlayer() { FlashAndPunch(party.player); }
void BattleManager::HitMatchPlayer() { FlashAndPunch(duel.matchPlayer); }

void BattleManager::ShowTotalDamage(const BigInt& total, HitKind kind) {
  // The label opens with the first hit after it was closed; later hits only update it.
  if (!labels.normalTxt.IsOpen()) OpenDamageText();
  labels.normalTxt.Show(total, kind);
}

void BattleManager::ShowTotalBossDamage(const BigInt& total, HitKind kind) {
  if (!labels.bossTxt.IsOpen()) OpenBossDamageText();
  labels.bossTxt.Show(total, kind);
}

void BattleManager::ShowTotalPlayerDamage(const BigInt& total, HitKind kind) {
  if (!labels.playerTxt.IsOpen()) OpenPlayerDamageText();
  labels.playerTxt.Show(total, kind);
}

// Closes the totals against waves and bosses. The total on the protagonist stays open and has a
// close method of its own.
void BattleManager::CloseDamageText() {
  labels.normalTxt.Close();
  labels.bossTxt.Close();
}

}  // namespace hasol
