// Translates SDL's events into the engine's. SDL reports the first finger as the mouse, so touch
// takes the same path.
#pragma once

#include <optional>

#include "host/sdl.h"
#include "platform/devices.h"

namespace hasol {

/// `picture` is where the window shows the game. Nothing for an event that the game ignores.
std::optional<InputEvent> Translate(const SDL_Event& event, SDL_Rect picture);

}  // namespace hasol
