/*
 * Parses the arguments, runs the body and turns the way it ends into an exit status: 0 for
 * success, 2 for a usage error, EXIT_FAILURE for an exception from the body. The body runs only if
 * the parse succeeded.
 */
#include "apps/program.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>
#include <iostream>

namespace hasol {
namespace {

/// A usage error quotes the argument, which may be a database's URL.
std::string WithoutPassword(std::string message) {
  const std::size_t user = message.find("://");
  const std::size_t host = message.rfind('@');
  if (host != std::string::npos && user < host) message.replace(user, host - user, "://…");
  return message;
}

}  // namespace

int RunProgram(CLI::App& program, int argc, char** argv, const std::function<void()>& body,
               const std::function<void(const std::string& reason)>& tell) {
  constexpr int kUsageError = 2;
  // Standard output is for answers alone.
  spdlog::set_default_logger(spdlog::stderr_logger_mt(program.get_name()));
  try {
    program.parse(argc, argv);
    body();
    return EXIT_SUCCESS;
  } catch (const CLI::Success& request) {
    // A request such as --help arrives as an exception derived from ParseError, so it has to be
    // caught before it, or it would be reported as a usage error.
    return program.exit(request);
  } catch (const CLI::ParseError& error) {
    std::cerr << program.get_name() << ": " << WithoutPassword(error.what()) << " (see --help)\n";
    return kUsageError;
  } catch (const std::exception& error) {
    std::cerr << program.get_name() << ": " << error.what() << std::endl;
    if (tell) tell(error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace hasol
