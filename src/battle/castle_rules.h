// The eleven levels of the gate-breaking battle: their gates, their archers and their merit. Gates
// are counted from 1 within a battle. A level outside the table throws `std::out_of_range`.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/big_int.h"

namespace hasol {

/// The last two levels share a gate.
inline constexpr int kGateLooks = 10;
inline constexpr int kArcherStands = 10;
inline constexpr float kArcherScale = 1.5f;

std::string_view CastleTitle(int level);
int GateLook(int level);
BigInt GateHitPoints(int level);
int MeritPerGate(int level);

struct Garrison {
  int archers = 0;
  int enemyType = 0;  ///< Of the archers' figures.
  std::uint64_t archerAtk = 0, archerCriAtk = 0;
  float archerAtkSpeed = 0;
  float archerCriPer = 0;

  bool operator==(const Garrison&) const = default;
};
Garrison GarrisonOf(int level, int gate);

}  // namespace hasol
