// What every program's main does alike: it answers --help, and turns a bad option or a failure into
// one line on standard error and a non-zero exit status.
#pragma once

#include <functional>
#include <string>

namespace CLI {  // NOLINT(readability-identifier-naming)
class App;
}

namespace hasol {

/// Parses the command line, runs `body` and returns the exit status. A failure of `body` is also
/// passed to `tell`, after its line.
int RunProgram(CLI::App& program, int argc, char** argv, const std::function<void()>& body,
               const std::function<void(const std::string& reason)>& tell = {});

}  // namespace hasol
