// The ways in which a simulated game can behave.
#pragma once

#include "crowd.h"

namespace hasol::load {

/// Sends what a real game sends, as often. A request's time counts from when it was due, so the
/// wait behind the game's own earlier batch is part of it.
BotMaker Players();

// These send the next request as soon as the last is answered.
BotMaker MarkReaders();
BotMaker GoldSavers();

}  // namespace hasol::load
