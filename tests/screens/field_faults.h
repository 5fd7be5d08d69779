// The rules of the battlefield, which lies in the world and not on the canvas: its texts stay on
// the field, readable and off the companions' faces, the effects of hits stay where they landed and
// off those faces, and its generals and bosses are in full view.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/handle.h"

namespace hasol {

class BattleManager;
struct Pooled;

/// Where a hit effect was first seen in the world, for one use of its pooled object.
struct PlacedEffect {
  Handle<const Pooled> effect;
  std::uint64_t use;
  Vec2 landed;
};
using EffectPlaces = std::vector<PlacedEffect>;

/// One line for each breach on the field as it stands. `places` carries the hit effects from one
/// frame to the next: an effect stays where its hit landed.
std::vector<std::string> FindFieldFaults(const BattleManager& battle, EffectPlaces& places);

}  // namespace hasol
