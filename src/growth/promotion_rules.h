// The two ladders that the protagonist climbs with merit. Promotion changes his title and his
// figure; transcendence gives him stars, and multiplies attack and hit points by their number.
#pragma once

#include <array>
#include <string_view>

#include "platform/color.h"
#include "record/player_record.h"

namespace hasol {

/// What a step takes: the protagonist's level, which he keeps, and merit, which he pays.
struct Requirement {
  int level = 0;
  int merit = 0;
};

struct Promotion {
  std::string_view title;
  Color color;
  Requirement requirement;
  int factor;   ///< On attack, critical attack and hit points.
  float speed;  ///< The base of both speeds.
};

inline constexpr std::array<Promotion, kPromotionStates> kPromotions{{
    {"의용병 하솔", Rgb(0x00C81E), {}, 1, 1},
    {"좌장군 하솔", Rgb(0x1C95FF), {50, 5'000}, 10, 1.2f},
    {"대장군 하솔", Rgb(0xFF1C4C), {100, 100'000}, 100, 1.5f},
    {"군신 하솔", Rgb(0xFF1CED), {150, 1'000'000}, 1000, 2},
}};

/// `state` is from 1 to 4.
constexpr const Promotion& PromotionOf(int state) { return kPromotions.at(state - 1); }

inline constexpr int kMaxTranscendence = 6;

/// What the step from `level`, 1 to 5, to the next takes.
constexpr Requirement TranscendenceRequirement(int level) {
  constexpr std::array<Requirement, kMaxTranscendence - 1> kSteps{
      {{25, 1'000}, {50, 5'000}, {75, 25'000}, {100, 100'000}, {125, 500'000}}};
  return kSteps.at(level - 1);
}

}  // namespace hasol
