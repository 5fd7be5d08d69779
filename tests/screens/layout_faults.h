// The rules that every screen keeps: texts fit their boxes, stay clear of one another and can be
// read, whatever can be pressed is large enough for a finger, and a notice leaves the input fields
// in view.
#pragma once

#include <string>
#include <vector>

namespace hasol {

class Engine;

/// One line for each breach on the screen as it stands.
std::vector<std::string> FindLayoutFaults(Engine& engine);

}  // namespace hasol
