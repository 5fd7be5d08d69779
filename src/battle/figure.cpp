/*
 * Puts generals, companions and soldiers on their stands, animates them and takes them away again.
 * Both constructors end in `Stand`, and `Dismiss` tells by the node itself whether it goes back to
 * the pool or is destroyed. `Companions` passes each order on to its two rows of slots, where
 * empty ones ignore it.
 */
#include "battle/figure.h"

#include "battle/damage_popup.h"
#include "battle/hero_control.h"
#include "platform/engine.h"
#include "record/object_pooling.h"

namespace hasol {
namespace {

// `Play` switches off only what is listed here; a motion left out would keep running beside the
// new one.
constexpr std::array kMotions{Motion::Move,        Motion::SuperMove, Motion::Attack,
                              Motion::SuperAttack, Motion::Skill,     Motion::SuperSkill};

constexpr float kMountedHeight = 0.27f;

constexpr float kCompanionScale = 1.25f;
// By slot: the first shares the default order of a `Stance`, the second lies one below it and the
// third one above.
constexpr std::array<int, kSlotCount> kCompanionOrders{5, 4, 6};

void SetSolid(Node& node, bool solid) {
  if (auto* collider = node.Get<BoxCollider>()) collider->SetEnabled(solid);
}

}  // namespace

Figure::Figure(ObjectPooling& pool, const std::string& templateName, Node& stand,
               const Stance& stance)
    : Figure(pool, stand.engine.templates.Instantiate(templateName, stand), stand, stance) {}

// The constructor from a template also ends here, so both kinds are placed alike.
Figure::Figure(ObjectPooling& pool, Node& taken, Node& stand, const Stance& stance)
    : node(taken), pool(&pool) {
  Stand(stand, stance);
}

// Must not be called on an empty figure: unlike the methods below, it does not check.
HeroControl& Figure::Control() const { return *node->GetInChildren<HeroControl>(); }

void Figure::Stand(Node& stand, const Stance& stance) const {
  if (!node) return;
  node->SetParent(stand);
  node->SetPosition({0, stance.height});
  node->SetScale(stance.scale);
  node->sortingOrder = stance.sortingOrder;
  if (auto* animator = node->Get<Animator>()) animator->flipX = stance.flipped;
  SetSolid(*node, stance.solid);
}

void Figure::Play(Motion motion, float speed) const {
  if (!node) return;
  Animator& animator = *node->Get<Animator>();
  // Set even when `speed` is `kMotionOff`, which is how `Halt` stops everything: `Move` is
  // switched off here and the loop clears the rest.
  animator.Set(motion, speed);
  for (const Motion other : kMotions) {
    if (other != motion && animator.Speed(other) > 0) animator.Set(other, kMotionOff);
  }
}

void Figure::Die() const {
  if (!node) return;
  node->Get<Animator>()->SetDie(true);
  Halt();
  // The fallen must no longer stop the march by touching the contact trigger.
  SetSolid(*node, false);
}

void Figure::MoveLeft(float units) const {
  if (node) node->TranslateInWorld({-units, 0});
}

void Figure::Dismiss() {
  // Empties the handle first, so a second call finds nothing and cannot release the same node
  // twice.
  Node* leaving = std::exchange(node, {}).Get();
  if (!leaving) return;
  // Before he goes, while the effects still hang on him; destroying him first would take them
  // along.
  pool->ReleaseCarried(*leaving);
  // Damage numbers are made as children of their target, and on a pooled figure they would survive
  // into his next use.
  for (const auto& child : leaving->Children()) {
    if (child->Get<DamagePopup>()) child->Destroy();
  }
  // The mark of a figure from the pool; one made from a template lacks it and is destroyed.
  if (leaving->Get<Pooled>()) return pool->ReleaseObject(leaving);
  leaving->Hide();  // Or he could still land a hit in this frame.
  leaving->Destroy();
}

std::string GeneralTemplate(int promotionState) {
  return "Player_" + std::to_string(promotionState);
}

Stance GeneralStance(int promotionState) {
  return {.height = promotionState == kMountedState ? kMountedHeight : 0};
}

const Figure& Companions::Place(ObjectPooling& pool, Item companion, int slot, Node& stand,
                                bool flipped) {
  Figure& figure = At(companion.kind, slot);
  // A `Figure` does not remove its node when it is overwritten, so the old companion would stay on
  // the field without this.
  figure.Dismiss();
  const Stance stance{
      .scale = kCompanionScale, .sortingOrder = kCompanionOrders.at(slot), .flipped = flipped};
  return figure = Figure(pool, FigureOf(companion), stand, stance);
}

Figure& Companions::At(ItemKind kind, int slot) {
  // Every kind but a hero counts as a strategist here, and a slot out of range throws.
  return (kind == ItemKind::Hero ? heroPlayerArr : magicPlayerArr).at(slot);
}

void Companions::Play(Motion motion, float speed) const {
  for (const Figure& hero : heroPlayerArr) hero.Play(motion, speed);
  for (const Figure& strategist : magicPlayerArr) strategist.Play(motion, speed);
}

void Companions::MoveLeft(float units) const {
  for (const Figure& hero : heroPlayerArr) hero.MoveLeft(units);
  for (const Figure& strategist : magicPlayerArr) strategist.MoveLeft(units);
}

void Companions::Dismiss() {
  for (Figure& hero : heroPlayerArr) hero.Dismiss();
  for (Figure& strategist : magicPlayerArr) strategist.Dismiss();
}

}  // namespace hasol
