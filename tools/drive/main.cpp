// hasol-drive: plays the game by commands on standard input.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "apps/game_options.h"
#include "apps/program.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "scenes/boot.h"

namespace hasol {
namespace {

constexpr const char* kClockForm = "\"YYYY-MM-DD HH:MM:SS\"";

volatile std::sig_atomic_t terminated = 0;

/// Ends the input, so that the game ends as it does there, once the command that runs is done.
extern "C" void EndInput(int /*signal*/) {
  terminated = 1;
  close(STDIN_FILENO);
}

void EndInputOnTerminate() {
  struct sigaction action {};
  action.sa_handler = EndInput;  // Without SA_RESTART, so that a read waiting for input gives up.
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
}

void Drive(const DriverOptions& options) {
  DriverResources resources;
  Driver driver(resources, options);
  driver.Launch();
  EndInputOnTerminate();
  for (std::string line; terminated == 0 && std::getline(std::cin, line);) {
    std::cout << Answer(driver, line) << std::endl;
  }
  if (!driver.Quit()) throw std::runtime_error("the latest progress could not be saved");
}

int Main(int argc, char** argv) {
  CLI::App program("Plays 하솔전 without a display, on simulated time.", "hasol-drive");
  program.footer("Reads one command a line and answers each with a line of JSON:\n" +
                 DescribeCommands() +
                 "\nThe end of the input, or SIGTERM, ends the game as closing its window does.");
  DriverOptions options{Boot};
  AddGameOptions(program, options.backend);
  program.add_option("--seed", options.seed, "Of the game's random numbers")
      ->type_name("N")
      ->capture_default_str();
  const auto setClock = [&](const std::string& text) {
    options.clock = ParseKoreanTime(text);
    if (!options.clock) throw CLI::ValidationError("--clock", std::string("is not ") + kClockForm);
  };
  program
      .add_option_function<std::string>(
          "--clock", setClock, "Sets the embedded service's clock, which then follows game time")
      ->type_name(kClockForm);
  return RunProgram(program, argc, argv, [&] { Drive(options); });
}

}  // namespace
}  // namespace hasol

int main(int argc, char** argv) { return hasol::Main(argc, argv); }
