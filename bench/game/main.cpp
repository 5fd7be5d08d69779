// One of the game's benchmarks; bench/run runs them all.
#include <CLI/CLI.hpp>

#include "apps/program.h"
#include "game/measurements.h"

// Exactly one subcommand is required, so just one of the four conditions in the lambda holds: a
// subcommand converts to true once it has been parsed. The lambda captures `screenFile` by
// reference and so sees the path that parsing stored there, which only `start` demands.
int main(int argc, char** argv) {
  CLI::App program("Measures the game's speed; bench/run shows how.", "hasol-bench");
  program.require_subcommand(1);
  const CLI::App* fresh = program.add_subcommand("new", "A new account, undrawn");
  const CLI::App* heaviest = program.add_subcommand("heaviest", "The heaviest scene, undrawn");
  const CLI::App* drawn = program.add_subcommand("drawn", "The heaviest scene in a window");
  CLI::App* start = program.add_subcommand("start", "The time until the title shows");
  std::string screenFile;
  start->add_option("screen", screenFile, "The file in which Xvfb keeps its screen")->required();

  return hasol::RunProgram(program, argc, argv, [&] {
    if (*fresh) hasol::MeasureNewAccount();
    if (*heaviest) hasol::MeasureHeaviestScene();
    if (*drawn) hasol::MeasureDrawing();
    if (*start) hasol::MeasureStart(screenFile);
  });
}
