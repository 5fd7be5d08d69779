// Where the game begins.
#pragma once

namespace hasol {

class Engine;

/// Defines the three scenes and opens the title.
void Boot(Engine& engine);

}  // namespace hasol
