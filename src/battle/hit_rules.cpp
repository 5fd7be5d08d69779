/*
 * Draws a hit in two steps, first its kind and then a damage spread around the attack value of
 * that kind, and takes damage off a pool that stops at 0.
 */
#include "battle/hit_rules.h"

#include "platform/numbers.h"
#include "platform/random.h"

namespace hasol {

bool RollPercent(float percent, Random& random) { return random.Float(0, 100) < percent; }

float Spread(float amount, Random& random) {
  return random.Float(amount * 0.9f, ToFloat(amount * 1.1f));
}

Hit DrawHit(Swing swing, const Strength& strength, Random& random) {
  const auto draw = [&random](HitKind kind, double attack) {
    return Hit{kind, BigInt::Truncated(Spread(ToFloat(attack), random))};
  };
  if (swing == Swing::Normal) return draw(HitKind::Normal, strength.atk);
  if (RollPercent(strength.superCriPer, random)) {
    return draw(HitKind::SuperCritical, strength.superCriAtk);
  }
  return draw(HitKind::Critical, strength.criAtk);
}

bool Absorb(BigInt& hitPoints, const BigInt& damage) {
  const bool survives = hitPoints >= damage;
  // With 50 left, a damage of 50 leaves 0 and is survived; 51 also leaves 0 but kills.
  hitPoints = survives ? hitPoints - damage : 0;
  return survives;
}

}  // namespace hasol
