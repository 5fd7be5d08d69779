// The twelve treasures: what each does at a level, and how they are drawn.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "items/item.h"

namespace hasol {

class Random;

/// Named after their effects, in the order of the record.
enum class Treasure {
  CriticalAttack,
  NormalAttack,
  MaxHealth,
  MoveSpeed,
  GoldGain,
  HeroDrop,
  FeverSeconds,
  StrategistDrop,
  AttackSpeed,
  EquipmentDrop,
  AllDrops,
  AllAttack,
};

inline constexpr int kMaxTreasureLevel = 30;
inline constexpr int kTreasureDrawPrice = 300;

/// From 1 to 6; two treasures share a tier.
constexpr int TreasureTier(int treasure) { return treasure / 2 + 1; }

/// The grade whose frame it is shown in.
constexpr Grade TreasureGrade(int treasure) {
  return static_cast<Grade>(TreasureTier(treasure) - 1);
}

inline std::string TreasureSpriteOf(int treasure) {
  return "item/treasure_" + std::to_string(treasure);
}

/// A full treasure has, or has the pieces for, the highest level, and is no longer drawn.
constexpr bool IsTreasureFull(int level, int pieces) { return pieces >= kMaxTreasureLevel - level; }

/// 0 for a treasure that is not owned.
float TreasureValue(int treasure, int level);
std::string TreasureEffectText(int treasure, float value);

/// The tier that a roll from 0 to 100 gives.
int TreasureTierOfRoll(float roll);
/// Nothing if every treasure is full.
std::optional<int> RollTreasure(Random& random, const std::array<bool, kTreasureCount>& full);

}  // namespace hasol
