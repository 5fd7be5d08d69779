#include "apps/program.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>
#include <iostream>

namespace hasol {

int RunProgram(CLI::App& program, int argc, char** argv, const std::function<void()>& body) {
  constexpr int kUsageError = 2;
  // Standard output is for answers alone.
  spdlog::set_default_logger(spdlog::stderr_logger_mt(program.get_name()));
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
