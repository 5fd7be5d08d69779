/*
 * Plays the reveal of dealt cards: backs first, then each card turned after a wait, with light and
 * shaking according to its grade. Deal has to come first, because it returns the old effects to
 * the pool and resets the lights and the best grade. Each Turn then ends in Celebrate, which
 * raises the best grade shared by all cards. Update turns the rays and fades the flash from frame
 * to frame.
 */
#include "items/reveal_stage.h"

#include <functional>

#include "battle/battle_manager.h"
#include "items/treasure.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "record/sound_manager.h"

namespace hasol {
namespace {

constexpr Color kCalmRays = Rgb(0xF6E19C).WithAlpha(0.12f);
constexpr Color kCalmLight = Rgb(0x7A2A1E).WithAlpha(0.6f);
constexpr float kLitAlpha = 0.35f;
constexpr float kRaysDegreesPerSecond = 9;
constexpr float kFlashFadePerSecond = 2;
constexpr float kLandingSeconds = 0.3f;
constexpr float kShakeSeconds = 0.4f;

/// How hard a card of each grade lands.
struct Impact {
  float fromScale;
  float glow, flash;  ///< Alphas.
  float shakePixels;
};

// Indexed by grade, so the rows run from Common to Mythic. The flash and shake of the first two
// are not read, as Celebrate returns before them.
constexpr std::array<Impact, kGradeCount> kImpacts{{
    {1.3f, 0, 0, 0},
    {1.4f, 0.45f, 0, 0},
    {1.7f, 0.9f, 0.15f, 4},
    {2.0f, 1, 0.3f, 10},
    {2.3f, 1, 0.42f, 16},
    {2.6f, 1, 0.55f, 22},
}};

}  // namespace

std::string RevealEffectOf(Item item) {
  const Grade grade = GradeOf(item);
  if (grade < Grade::Rare || grade > Grade::Legendary) return {};
  // Rare gives 1, Heroic 2 and Legendary 3. Other grades have left with an empty name, which makes
  // Turn use the plain wait and sound.
  const int number = static_cast<int>(grade) - static_cast<int>(Grade::Advanced);
  return (IsEquipment(item.kind) ? "Gatcha_Weapon_Effect_" : "Gatcha_Effect_") +
         std::to_string(number);
}

std::string TreasureRevealEffectOf(int treasure) {
  constexpr int kLastPlainTier = 3;
  const int number = TreasureTier(treasure) - kLastPlainTier;
  return number > 0 ? "Gatcha_Treasure_Effect_" + std::to_string(number) : "";
}

void RevealStage::Deal(const std::vector<RevealCard>& cards, std::size_t count) {
  for (const Lease& effect : std::exchange(gEffectList, {})) game.pool->ReleaseObject(effect);
  float sumX = 0;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    cards[i].cell.node->Hide();
    cards[i].glow->node.Hide();
    cards[i].newMark->Hide();
    cards[i].back->SetActive(i < count);
    if (i < count) sumX += cards[i].anchor->Position().x;
  }
  // A shake may still be moving the table; it is completed first so that it cannot overwrite the
  // new position.
  engine.tweens.Complete(*view.table, Tweens::Property::Position);
  // Centres the dealt cards by their average x: two at 100 and 300 move the table to -200. The
  // count divides the sum, so it must be at least 1.
  view.table->SetPosition({-sumX / static_cast<float>(count), view.table->Position().y});
  best = Grade::Common;
  view.light->color = kCalmLight;
  view.rays->color = kCalmRays;
  view.flash->color.a = 0;
  view.exitButton->Hide();
  if (view.reGatchaButton) view.reGatchaButton->Hide();
  node.Show();
}

// The effect name is taken by value because the routine goes on after the call has returned. The
// card is only pointed to, so it must stay in place until the end.
Routine RevealStage::Turn(const RevealCard* card, Grade grade, bool isNew, std::string effect,
                          float seconds, void (SoundManager::*sound)()) {
  if (Node* object = effect.empty() ? nullptr : game.pool->GetGatchaObject(effect)) {
    object->SetParent(*card->anchor);
    object->SetPosition({});
    gEffectList.emplace_back(*object);
    // An effect sets its own wait and sound in place of the caller's, and the back shakes for just
    // as long.
    seconds = kEffectSeconds;
    sound = &SoundManager::GachaSpecialSoundOn;
    engine.tweens.Shake(*card->back, {4, 4}, seconds, Ease::Linear);
  }
  co_await Seconds(seconds);
  std::invoke(sound, game.soundMgr);
  card->back->Hide();
  card->newMark->SetActive(isNew);
  card->cell.node->Show();
  Celebrate(*card, grade);
}

Routine RevealStage::TurnPrize(const RevealCard* card, Prize prize, float seconds) {
  // The face is filled in at once, while Deal still keeps the cell hidden; only the turning waits.
  card->cell.Show(game, prize.item);
  return Turn(card, GradeOf(prize.item), prize.isNew, RevealEffectOf(prize.item), seconds,
              &SoundManager::GachaNormalSoundOn);
}

Routine RevealStage::ShowButtons() {
  co_await Seconds(kPauseSeconds);
  view.exitButton->Show();
  if (!view.reGatchaButton) co_return;
  co_await Seconds(kPauseSeconds);
  // The exit is there already, so the next cards may have been dealt in the meantime.
  view.reGatchaButton->SetActive(HasFinished());
}

void RevealStage::Celebrate(const RevealCard& card, Grade grade) {
  const Impact& impact = kImpacts.at(static_cast<int>(grade));
  const Color color = LookOf(grade).color;
  engine.tweens.ScaleFrom(*card.cell.node, {impact.fromScale, impact.fromScale}, kLandingSeconds,
                          Ease::OutExpo);
  card.glow->color = color.WithAlpha(impact.glow);
  card.glow->node.Show();
  if (grade < Grade::Rare) return;
  view.flash->color = color.WithAlpha(impact.flash);
  if (game.battleMgr->isShake) {
    engine.tweens.Shake(*view.table, {impact.shakePixels, impact.shakePixels}, kShakeSeconds,
                        Ease::Linear);
  }
  // The light and rays keep the colour of the best card so far: a Rare after a Legendary flashes
  // in its own colour but does not dim them to Rare.
  best = std::max(best, grade);
  view.light->color = view.rays->color = LookOf(best).color.WithAlpha(kLitAlpha);
}

void RevealStage::Update(float dt) {
  float& degrees = view.rays->node.degrees;
  degrees = std::fmod(degrees + kRaysDegreesPerSecond * dt, 360.0f);
  // The fade stops at zero. At 2 per second, the strongest flash of 0.55 is gone in a little over
  // a quarter of a second.
  view.flash->color.a = std::max(view.flash->color.a - kFlashFadePerSecond * dt, 0.0f);
}

}  // namespace hasol
