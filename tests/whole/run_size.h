// How much a whole-game test does. The defaults are short; docs/testing.md has the full runs.
#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/numbers.h"

namespace hasol {

/// The number in that environment variable, if it is set.
inline int RunSize(const std::string& variable, int otherwise) {
  const char* text = std::getenv(variable.c_str());
  if (text == nullptr) return otherwise;
  const std::optional<int> size = Parse<int>(text);
  if (!size || *size < 1) throw std::runtime_error(variable + " must be a positive number");
  return *size;
}

}  // namespace hasol
