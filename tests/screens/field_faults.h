// The rules of the battlefield, which lies in the world and not on the canvas: its texts stay on
// the field, readable and off the companions' faces, and its generals and bosses are in full view.
#pragma once

#include <string>
#include <vector>

namespace hasol {

class BattleManager;

/// One line for each breach on the field as it stands.
std::vector<std::string> FindFieldFaults(const BattleManager& battle);

}  // namespace hasol
