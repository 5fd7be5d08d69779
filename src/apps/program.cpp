#include "apps/program.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace hasol {

int RunProgram(CLI::App& program, int argc, char** argv, const std::function<void()>& body) {
  constexpr int kUsageError = 2;
  try {
    program.parse(argc, argv);
    body();
    return EXIT_SUCCESS;
  } catch (const CLI::Success& request) {
    return program.exit(request);
  } catch (const CLI::ParseError& error) {
    std::cerr << program.get_name() << ": " << error.what() << " (see --help)\n";
    return kUsageError;
  } catch (const std::exception& error) {
    std::cerr << program.get_name() << ": " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

}  // namespace hasol
