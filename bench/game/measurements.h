// The game's benchmarks. Each prints its rows of the table that bench/run puts together, and wants
// a process of its own.
#pragma once

#include <filesystem>

namespace hasol {

// Speed and peak memory without drawing.
void MeasureNewAccount();
void MeasureHeaviestScene();

/// The heaviest scene in a window: as fast as it can be drawn, and paced as a player sees it.
void MeasureDrawing();

/// Starts the game's own program and watches for its title in `screenFile`, where Xvfb keeps the
/// pixels of the display.
void MeasureStart(const std::filesystem::path& screenFile);

}  // namespace hasol
