// The game's log, on standard error.
#pragma once

#include <string_view>

namespace hasol {

void LogError(std::string_view message);

}  // namespace hasol
