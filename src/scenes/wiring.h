// Creates the main scene's managers and gives them their references to one another.
#pragma once

#include "record/managers.h"

namespace hasol {

/// Each manager gets a node below `world` that is named after its class.
const Managers& AddManagers(Node& world);

/// Fails, naming each field, if the screens left a widget of a manager's view unset.
void CheckViews(const Managers& game);

/// The managers of a running game, for tools and tests; null before the main scene is there.
const Managers* FindManagers(Engine& engine);

}  // namespace hasol
