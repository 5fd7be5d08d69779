/*
 * Turns named events of a figure's animation into calls on the battle, the sounds or the
 * `EnemyControl` on the same node, and moves, scales and colours the figure itself. `OnEvent`
 * finds the handler by name; the swing handlers go through `Relay`, which picks the battle's
 * operation by `playerIndex` and tells them whether to lunge. `Start` has to run before `Lunge`
 * and `Hurt`, which build on the speed and scale it stores.
 */
#include "battle/hero_control.h"

#include "battle/battle_manager.h"
#include "battle/enemy_control.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "record/sound_manager.h"

namespace hasol {
namespace {

// The world x to which the protagonist lunges; his opponent's are mirrored.
constexpr float kNormalLungeX = 0.01f;
constexpr float kSkillLungeX = 0.1f;

constexpr float kPunchGrowth = 0.35f;
constexpr float kPunchSeconds = 0.5f;
constexpr float kFlashSeconds = 0.1f;
/// A light red, under which a figure can still be told: at speed he flashes most of the time.
constexpr Color kFlashRed = Rgb(0xFF786E);

// Both limits belong to the slower side: a speed of 2 still takes 0.35 seconds, 3 takes 0.25 and
// 3.5 takes 0.15.
float LungeSeconds(float atkSpeed) { return atkSpeed <= 2 ? 0.35f : atkSpeed <= 3 ? 0.25f : 0.15f; }

}  // namespace

HeroControl::HeroControl(Node& node, BattleManager& battleMgr, SoundManager& soundMgr)
    : Behaviour(node), battleMgr(battleMgr), soundMgr(soundMgr) {
  if (auto* animator = node.Get<Animator>()) {
    animator->onEvent = [this](std::string_view event) { OnEvent(event); };
  }
}

void HeroControl::Start() {
  // A scale tween still running is finished first; otherwise `myScale` could be a size from the
  // middle of it, and later punches would build on that.
  engine.tweens.Complete(node, Tweens::Property::Scale);
  myScale = node.Scale().x;
  atkSpeed = battleMgr.GetAtkSpeed();
}

void HeroControl::OnEvent(std::string_view event) {
  static constexpr std::pair<std::string_view, void (HeroControl::*)()> kEvents[] = {
      {"CheckCriAttack", &HeroControl::CheckCriAttack},
      {"Attack", &HeroControl::Attack},
      {"CriAttack", &HeroControl::CriAttack},
      {"VoiceOn", &HeroControl::VoiceOn},
      {"VoiceCriOn", &HeroControl::VoiceCriOn},
      {"ArcherAttack", &HeroControl::ArcherAttack},
      {"RockAttack", &HeroControl::RockAttack},
      {"HitEnemy", &HeroControl::HitEnemy},
  };
  for (const auto& [name, handle] : kEvents) {
    // An event without an entry in the table is dropped silently.
    if (name == event) return (this->*handle)();
  }
}

bool HeroControl::Relay(Operation forProtagonist, Operation forOpponent) {
  // Leaves before the battle is called, so a bystander playing the same motion neither hits nor
  // lunges.
  if (playerIndex == PlayerIndex::Bystander) return false;
  (battleMgr.*(playerIndex == PlayerIndex::Protagonist ? forProtagonist : forOpponent))();
  return true;
}

void HeroControl::CheckCriAttack() {
  Relay(&BattleManager::CheckCritical, &BattleManager::MatchCheckCritical);
}

void HeroControl::Attack() {
  if (Relay(&BattleManager::Attack, &BattleManager::MatchAttack)) Lunge(kNormalLungeX);
}

void HeroControl::CriAttack() {
  if (Relay(&BattleManager::CriAttack, &BattleManager::MatchCriAttack)) Lunge(kSkillLungeX);
}

void HeroControl::VoiceOn() { soundMgr.VoiceNormalSoundOn(); }
void HeroControl::VoiceCriOn() { soundMgr.VoiceCriticalSoundOn(); }
void HeroControl::ArcherAttack() { battleMgr.ArcherAttack(node); }
void HeroControl::RockAttack() { battleMgr.RockAttack(node); }

void HeroControl::HitEnemy() {
  if (const auto* enemy = node.Get<EnemyControl>()) enemy->HitEnemy();
}

void HeroControl::Lunge(float worldX) {
  const float x = playerIndex == PlayerIndex::Protagonist ? worldX : -worldX;
  engine.tweens.MoveFromWorldX(node, x, LungeSeconds(atkSpeed), Ease::OutExpo);
}

void HeroControl::Hurt() {
  // Built on the stored scale, not the present one, so a hit during a punch doesn't swell further:
  // a scale of 1 gives 1.35 both times.
  const float punched = myScale + kPunchGrowth;
  engine.tweens.ScaleFrom(node, {punched, punched}, kPunchSeconds, Ease::OutExpo);
}

Routine HeroControl::FlashRed() {
  node.degrees = 0;
  SetColor(kFlashRed);
  co_await Seconds(kFlashSeconds);
  SetColor(kWhite);
}

void HeroControl::SetColor(Color color) {
  // The animator wins over a picture; a child image is only looked for without one.
  if (auto* animator = node.Get<Animator>()) {
    animator->color = color;
  } else if (auto* image = node.GetInChildren<Image>()) {
    image->color = color;
  }
}

}  // namespace hasol
