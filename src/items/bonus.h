// What all bonuses share: how their values are written, and how the highest duel classes raise
// them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/numbers.h"

namespace hasol {

struct ValueFormat {
  int decimals = 0;
  std::string_view unit;

  std::string Of(float value) const { return FormatNumber(value, decimals).append(unit); }
};

inline constexpr ValueFormat kPercent{0, "%"}, kFinePercent{1, "%"}, kSpeed{2, ""};

/// A line of an item's detail.
struct BonusLine {
  BonusLine(std::string_view name, float amount, ValueFormat format)
      : name(name), value("+" + format.Of(amount)) {}

  std::string_view name;  ///< "일반 공격력"
  std::string value;      ///< "+1,200%"
};

/// From duel class 9 on, most of what an item gives counts for more.
constexpr float WithDuelClass(float value, int duelClass) {
  constexpr int kFirstClass = 9;
  constexpr std::array<float, 4> kPercents{10, 20, 30, 50};
  if (duelClass < kFirstClass || duelClass - kFirstClass >= std::ssize(kPercents)) return value;
  return value + kPercents[duelClass - kFirstClass] * value * 0.01f;
}

}  // namespace hasol
