// The kinds of hit, the damage that one deals, and the pool of hit points that takes it.
#pragma once

#include "platform/big_int.h"

namespace hasol {

class Random;

enum class Swing { Normal, Skill };

/// A normal swing lands a normal hit, a skill swing one of the other two.
enum class HitKind { SuperCritical = 1, Critical = 2, Normal = 3 };

struct Hit {
  HitKind kind;
  BigInt damage;
};

/// What a fighter's hits are drawn from.
struct Strength {
  double atk = 0, criAtk = 0, superCriAtk = 0;
  float superCriPer = 0;
};

/// True in `percent` of a hundred cases.
bool RollPercent(float percent, Random& random);
/// From 0.9 to 1.1 times the amount.
float Spread(float amount, Random& random);

Hit DrawHit(Swing swing, const Strength& strength, Random& random);

/// False if the hit kills, for which it must be more than what is left: an opponent at exactly 0
/// still stands.
bool Absorb(BigInt& hitPoints, const BigInt& damage);

}  // namespace hasol
