// Runs an engine in a window, in real time.
#pragma once

namespace hasol {

class Engine;
class Window;

/// Returns when the game has quit, the window is closed or the process is told to end.
void RunMainLoop(Engine& engine, Window& window);

}  // namespace hasol
