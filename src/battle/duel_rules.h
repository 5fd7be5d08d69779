// The hit points of a duel. Damage grows much faster than health, so both generals' health is
// multiplied by one factor, which the protagonist's own health chooses.
#pragma once

#include <cstdint>

namespace hasol {

/// The full bar of a general with that health; beyond the range of a float, the largest one.
float DuelHitPoints(std::uint64_t health, std::uint64_t protagonistHealth);

}  // namespace hasol
