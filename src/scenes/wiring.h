// Creates the main scene's managers and gives them their references to one another.
#pragma once

#include "record/managers.h"

namespace hasol {

/// Each manager gets a node below `world` that is named after its class.
const Managers& AddManagers(Node& world);

/// The managers of a running game, for tools and tests; null before the main scene is there.
const Managers* FindManagers(Engine& engine);

}  // namespace hasol
