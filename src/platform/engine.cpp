/*
 * Drives the game one frame at a time: it advances the clock, polls the backend and dispatches
 * input, then runs physics, updates, routines and tweens, and only after them removes the
 * destroyed nodes. A pause sets the game's time step to 0 while frames go on. `CallBehaviours`
 * wraps each call in `Attempt`, so that a behaviour that throws `std::out_of_range` is logged and
 * counted and the rest still get their turn.
 */
#include "platform/engine.h"

#include "platform/input_field.h"
#include "platform/log.h"
#include "platform/render.h"

namespace hasol {
namespace {

std::filesystem::path FileIn(const std::filesystem::path& folder, const char* name) {
  // An empty folder stays empty, since joining the name to it would give a path in the working
  // directory.
  return folder.empty() ? folder : folder / name;
}

int CountBelow(const Node& node) {
  int count = 0;
  for (const auto& child : node.Children()) count += 1 + CountBelow(*child);
  return count;
}

}  // namespace

Engine::Engine(EngineSetup setup)
    : assets(setup.assets),
      fonts(setup.fonts),
      speaker(setup.speaker),
      system(setup.system),
      backend(setup.backend),
      settings(std::move(setup.settings)),
      localSettings(FileIn(setup.profileFolder, "local_settings.json")),
      analytics(FileIn(setup.profileFolder, "analytics.log")),
      random(setup.seed),
      world(std::make_unique<Node>(*this, "World")),
      canvas(std::make_unique<Node>(*this, "Canvas")),
      camera(std::make_unique<Node>(*this, "Camera")) {
  canvas->size = {kScreenWidth, kScreenHeight};
  canvas->scale = {1 / kPixelsPerUnit, 1 / kPixelsPerUnit};
}

Engine::~Engine() {
  routines.Clear();
  // Everything is told that it is no longer shown while all that it refers to still exists.
  world->Hide();
  canvas->Hide();
  camera->Hide();
}

std::string_view Engine::ApplicationVersion() { return HASOL_VERSION; }

template <class Call>
void Engine::CallBehaviours(const Call& call) {
  behaviours.ForEach([&](Behaviour& behaviour) { Attempt([&] { behaviour.Start(); }); },
                     [&](Behaviour& behaviour) { Attempt([&] { call(behaviour); }); });
}

void Engine::Frame(float seconds) {
  if (quit) return;
  ++time.frame;
  time.realDelta = std::clamp(seconds, 0.0f, kLongestFrameSeconds);
  time.realNow += time.realDelta;
  time.delta = IsPaused() ? 0 : time.realDelta * timeScale;
  time.now += time.delta;

  Attempt([this] { backend.Poll(); });
  scenes.AdvanceLoads();
  input.Dispatch();
  // A tap that stops the game does so at once, or a countdown could still end behind its advert.
  if (IsPaused()) time.now -= std::exchange(time.delta, 0.0f);
  // Runs whole steps and carries the rest over: with 2.5 steps due, two run and half a step waits
  // for the next frame.
  for (unsimulated += time.delta; unsimulated >= Physics::kStep; unsimulated -= Physics::kStep) {
    CallBehaviours([](Behaviour& behaviour) { behaviour.FixedUpdate(Physics::kStep); });
    Attempt([this] { physics.Step(); });
  }
  CallBehaviours([this](Behaviour& behaviour) { behaviour.Update(time.delta); });
  routines.ResumeDue();
  Attempt([this] { tweens.Advance(time.delta); });
  input.CommitHiddenComposition();

  // `OnDisable` may destroy further nodes while these are hidden. Each round therefore takes the
  // list away and leaves an empty one to fill, until nothing is added.
  while (!doomed.empty()) {
    for (const Handle<Node>& node : std::exchange(doomed, {})) {
      if (!node) continue;
      node->Hide();
      node->Detach();
    }
  }
  routines.Sweep();
  // Follows the removals, which leave the gaps, and must stay outside `ForEach`, whose fixed count
  // would run past the end of a shortened list.
  behaviours.Sweep();
  backend.Commit();
}

void Engine::Draw(Painter& painter) {
  painter.SetClip(kScreen);
  DrawWorld(painter, *world, camera->Position());
  DrawCanvas(painter, *canvas);
}

std::optional<Rect> Engine::TextInputArea() const {
  const InputField* field = input.Focus();
  return field ? std::optional(field->node.ScreenRect()) : std::nullopt;
}

bool Engine::Close() {
  // Only the first call tells the behaviours and closes the backend; later ones return the same
  // result.
  if (!closedCleanly) {
    quit = true;
    CallBehaviours([](Behaviour& behaviour) { behaviour.OnQuit(); });
    closedCleanly = backend.Close();
  }
  return *closedCleanly;
}

int Engine::CountObjects() const { return CountBelow(*world) + CountBelow(*canvas); }

void Engine::SetPaused(PauseCause cause, bool on) {
  const bool was = IsPaused();
  const auto bit = static_cast<unsigned>(cause);
  // Each cause has its own bit. With both set the value is 3, and clearing `Advert` leaves 1, so
  // the game stays paused and `OnPause` is not called.
  pauseCauses = on ? pauseCauses | bit : pauseCauses & ~bit;
  if (IsPaused() != was) CallBehaviours([was](Behaviour& behaviour) { behaviour.OnPause(!was); });
}

void Engine::Abandon(const std::exception& error) {
  ++abandoned;
  LogError(std::string("an operation was abandoned: ") + error.what());
}

}  // namespace hasol
