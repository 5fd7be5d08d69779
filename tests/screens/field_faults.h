// The rules of the battlefield, which lies in the world and not on the canvas: its texts stay on
// the field, readable and off the companions' faces, the effects of hits stay where they landed and
// off those faces, and its generals and bosses are in full view.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/geometry.h"

namespace hasol {

class BattleManager;
class Node;

/// Where each hit effect was first seen in the world, by its pooled object and the use of it.
using EffectPlaces = std::map<std::pair<const Node*, std::uint64_t>, Vec2>;

/// One line for each breach on the field as it stands. `places` carries the hit effects from one
/// frame to the next: an effect stays where its hit landed.
std::vector<std::string> FindFieldFaults(const BattleManager& battle, EffectPlaces& places);

}  // namespace hasol
