// How each kind of hit is shown.
#pragma once

#include <array>
#include <string_view>

#include "battle/hit_rules.h"
#include "platform/color.h"

namespace hasol {

struct HitLook {
  struct Effect {
    std::string_view name;
    float scale;
  };

  Effect onOpponent;  ///< Its name is completed by a number from 1 to `kHitEffectVariants`.
  Effect onProtagonist;
  float shake;     ///< Of the camera, in world units.
  float fontSize;  ///< Of the damage number; 2.5 is the size of ordinary text.
  Color numberColor;
  Color totalColor;  ///< Of the running label.
  Color outline;     ///< Of both. Red would be lost on an enemy who flashes red.
};

inline constexpr int kHitEffectVariants = 3;

inline constexpr std::array<HitLook, 3> kHitLooks{{
    {{"hit - blue ", 1}, {"hit - orange 3", 0.5f}, 0.15f, 3.5f, Rgb(0xD000FF), kMagenta, kWhite},
    {{"hit - orange ", 0.75f}, {"CriHit_Red", 0.35f}, 0.1f, 3, kRed, kRed, kWhite},
    {{"hit - white ", 0.5f}, {"Hit_White", 0.25f}, 0, 2.5f, kWhite, kWhite, Rgb(0x24160F)},
}};

constexpr const HitLook& LookOf(HitKind kind) { return kHitLooks.at(static_cast<int>(kind) - 1); }

}  // namespace hasol
