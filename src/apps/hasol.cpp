// The game in a window.
#include <CLI/CLI.hpp>
#include <random>

#include "apps/game_options.h"
#include "apps/program.h"
#include "host/main_loop.h"
#include "host/speakers.h"
#include "host/typefaces.h"
#include "host/window.h"
#include "platform/engine.h"
#include "scenes/boot.h"

namespace hasol {
namespace {

void Play(const BackendOptions& options) {
  const Assets assets(Assets::DefaultFolder());
  Typefaces typefaces(assets.Folder());
  const Profile profile = OpenProfile(options);
  Window window(assets, typefaces);
  const std::unique_ptr<Speaker> speaker = OpenSpeaker();

  // The engine is built from the objects above and, being declared last, is destroyed before them.
  // Moving it up would turn that order round.
  Engine engine({assets, typefaces, *speaker, window, *profile.backend, profile.settings,
                 profile.folder, std::random_device()()});
  Boot(engine);
  RunMainLoop(engine, window);
  // Reached once the main loop has returned. A false from Close becomes an exception, so that
  // RunProgram prints it, hands it to ShowFailure and returns a failing status.
  if (!engine.Close()) throw std::runtime_error("the latest progress could not be saved");
}

}  // namespace
}  // namespace hasol

int main(int argc, char** argv) {
  CLI::App program("하솔전, an idle role-playing game.", "hasol");
  hasol::BackendOptions options;
  hasol::AddGameOptions(program, options);
  // The body runs after the parse, so it reads the options through its reference once they are
  // filled.
  return hasol::RunProgram(
      program, argc, argv, [&] { hasol::Play(options); }, hasol::ShowFailure);
}
