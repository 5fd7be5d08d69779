/*
 * Turns calls such as taps, waits and drags into input events and engine frames, and reads the
 * result back from the engine's objects. Input goes through Send, which queues one event and runs
 * one frame, and the frames that Driver runs all pass through WaitFrames, which also moves the
 * simulated clock. Launch builds a Game that holds the engine with its recorder, profile and
 * renderer, and Quit destroys it. The frame count, the skipped time and the tally of abandoned
 * operations live in Driver, so they outlast a game.
 */
#include "drive/driver.h"

#include <fmt/core.h>

#include <map>

#include "apps/game_options.h"
#include "host/offscreen.h"
#include "platform/engine.h"
#include "platform/inspect.h"
#include "platform/label.h"

namespace hasol {
namespace {

using Kind = InputEvent::Kind;

constexpr int kFramesPerSecond = 48;
static_assert(Engine::kFrameSeconds == 1.0f / kFramesPerSecond);
// Keeps the frame count far inside 64 bits: 1e9 seconds are 4.8e10 frames.
constexpr double kLongestWaitSeconds = 1e9;
constexpr int kDragFrames = 12, kDragRestFrames = 8;

/// Stands in for the speaker and the browser, and remembers what they were asked for.
struct Recorder final : Speaker, System {
  // Counts by clip name whatever the volume, in the same map as music.
  void PlayEffect(const SoundClip& clip, float /*volume*/) override { ++plays[clip.name]; }
  void PlayMusic(const SoundClip& clip) override { ++plays[clip.name]; }
  void SetMusicVolume(float /*volume*/) override {}
  bool OpenLink(const std::string& address) override {
    links.push_back(address);
    return true;
  }
  void SetFullScreen(bool /*on*/) override {}
  void KeepScreenAwake() override {}

  std::map<std::string, int> plays;
  std::vector<std::string> links;
};

/// Any time at all takes a frame.
std::int64_t FramesIn(double seconds) {
  // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
  if (!(seconds >= 0 && seconds <= kLongestWaitSeconds)) {
    throw std::runtime_error(fmt::format("{} is not a length of time", seconds));
  }
  // 0.5 s gives 24 frames; 0.01 s would round from 0.48 to 0 and is raised to 1; exactly 0 stays
  // 0.
  return std::max<std::int64_t>(seconds > 0 ? 1 : 0, std::llround(seconds * kFramesPerSecond));
}

bool IsInView(const Node* node) { return !VisibleRect(*node).Empty(); }

/// The object's own children do not count: a row is tapped through the button at its centre.
const Node* CoverAtCentre(const Node& node) {
  const Node* cover = CoverOf(node, VisibleRect(node).Centre());
  return cover != nullptr && !cover->IsWithin(node) ? cover : nullptr;
}

bool IsReachable(const Node* node) { return IsInView(node) && CoverAtCentre(*node) == nullptr; }

}  // namespace

struct Driver::Game {
  Game(DriverResources& resources, const BackendOptions& backend, const DriverOptions& options)
      : profile(OpenProfile(backend)),
        interposed(options.interpose ? options.interpose(*profile.backend) : nullptr),
        engine({resources.assets, resources.typefaces, recorder, recorder,
                interposed ? *interposed : *profile.backend, profile.settings, profile.folder,
                options.seed}) {}

  // The order matters: the engine is built from the members above it, so they must be constructed
  // before it and destroyed after it.
  Recorder recorder;
  Profile profile;
  std::unique_ptr<Backend> interposed;
  Engine engine;
  std::optional<Offscreen> offscreen;
};

Driver::Driver(DriverResources& resources, DriverOptions options)
    : options(std::move(options)), resources(resources) {}

// Drops the result of Quit, so a caller who needs to know about failed saves must call Quit first.
Driver::~Driver() { Quit(); }

void Driver::Launch() {
  Quit();
  BackendOptions backend = options.backend;
  backend.lockstep = true;
  backend.clock = [this] { return Now(); };
  game = std::make_unique<Game>(resources, backend, options);
  options.boot(game->engine);
  WaitFrames(1);
}

bool Driver::Quit() {
  if (!game) return true;
  const bool saved = game->engine.Close();
  // Taken after Close, to include what closing adds, and before the reset, while the engine can
  // still be asked. With 2 from earlier launches and 3 in this one, 5 is carried on.
  abandonedBefore = CountAbandoned();
  game.reset();
  return saved;
}

bool Driver::HasQuit() const { return !game || game->engine.HasQuit(); }

Driver::Game& Driver::Current() {
  if (!game) throw std::runtime_error("the game is not running");
  return *game;
}

Engine& Driver::GetEngine() { return Current().engine; }

void Driver::Wait(double seconds) { WaitFrames(FramesIn(seconds)); }

void Driver::WaitFrames(std::int64_t count) {
  Engine& engine = GetEngine();
  for (; count > 0 && !engine.HasQuit(); --count) {
    // Counted before the frame runs, so that Now already includes the frame when it is asked from
    // inside it.
    ++frames;
    engine.Frame();
  }
  if (engine.HasQuit()) engine.Close();
}

std::chrono::sys_seconds Driver::Now() const {
  // Whole seconds only: 95 frames are 1 s, 96 are 2 s. Played time is added only to a clock set in
  // the options; skipped time is added to the real one as well.
  const std::chrono::seconds played(frames / kFramesPerSecond);
  return (options.clock ? *options.clock + played : SystemTime()) + skipped;
}

void Driver::Send(InputEvent event) {
  if (HasQuit()) throw std::runtime_error("the game has ended");
  game->engine.Send(std::move(event));
  WaitFrames(1);
}

void Driver::Hold(std::string_view name, double seconds) {
  const Node& target = Find(name);
  if (!IsInView(&target)) throw std::runtime_error(target.Path() + " is out of view");
  if (const Node* cover = CoverAtCentre(target)) {
    throw std::runtime_error(target.Path() + " is covered by " + cover->Path());
  }
  HoldAt(VisibleRect(target).Centre(), seconds);
}

void Driver::HoldAt(Vec2 point, double seconds) {
  // Converted before the press, so that a bad duration throws without leaving the pointer down.
  const std::int64_t heldFrames = FramesIn(seconds);
  Press(point);
  // Press has already run one of the held frames: 0.5 s is 1 + 23. For a tap the count is -1,
  // which runs none.
  WaitFrames(heldFrames - 1);
  // The press or the wait may have ended the game, and Send would then throw.
  if (!HasQuit()) Release(point);
}

void Driver::Press(Vec2 point) { Send({Kind::PointerDown, point}); }

void Driver::Release(Vec2 point) { Send({Kind::PointerUp, point}); }

void Driver::Drag(Vec2 from, Vec2 to) {
  Send({Kind::PointerDown, from});
  for (int frame = 1; frame <= kDragFrames && !HasQuit(); ++frame) {
    // Moves in equal steps, one a frame: frame 3 of 12 is a quarter of the way.
    Send({Kind::PointerMove, from + (to - from) * (static_cast<float>(frame) / kDragFrames)});
  }
  WaitFrames(kDragRestFrames);
  if (!HasQuit()) Send({Kind::PointerUp, to});
}

void Driver::Type(std::string text) {
  if (!GetEngine().TextInputArea()) throw std::runtime_error("no input field has been tapped");
  Send({.kind = Kind::Text, .text = std::move(text)});
}

void Driver::Enter() { Send({Kind::Enter}); }

void Driver::Back() { Send({Kind::Back}); }

void Driver::Network(bool reachable) {
  // Set on the profile's own backend, even when the game talks to an interposed one.
  Current().profile.backend->SetReachable(reachable);
  WaitFrames(1);
}

void Driver::Pause(bool on) {
  if (!HasQuit()) GetEngine().SetPaused(PauseCause::Background, on);
  WaitFrames(1);
}

ScreenReport Driver::Screen() {
  ScreenContents contents = InspectScreen(GetEngine());
  ScreenReport report;
  for (auto& [label, text, rect] : contents.labels) {
    report.labels.push_back({label->node.Path(), std::move(text), rect});
  }
  for (auto& [button, text, rect] : contents.buttons) {
    report.buttons.push_back(
        {button->node.Path(), std::move(text), rect, button->IsInteractable()});
  }
  return report;
}

Node& Driver::Find(std::string_view name) {
  std::vector<Node*> found = FindShown(GetEngine(), name);
  if (found.empty()) throw std::runtime_error(fmt::format("nothing shown is named \"{}\"", name));
  // Each pass narrows the matches only if at least one would remain, so an object out of view can
  // still be found. Of three matches with two in view and one of those covered, the first pass
  // leaves two and the second leaves one.
  for (const auto preferred : {IsInView, IsReachable}) {
    if (std::ranges::any_of(found, preferred)) std::erase_if(found, std::not_fn(preferred));
  }
  if (found.size() > 1) {
    throw std::runtime_error(fmt::format("{} objects are named \"{}\", such as {} and {}",
                                         found.size(), name, found[0]->Path(), found[1]->Path()));
  }
  return *found.front();
}

bool Driver::CanTap(std::string_view name) {
  // When this holds, Find settles on that same object, since both of its passes keep it.
  return std::ranges::count_if(FindShown(GetEngine(), name), IsReachable) == 1;
}

GameStats Driver::Stats() {
  const Engine& engine = GetEngine();
  return {engine.CountObjects(), engine.routines.Count(), engine.tweens.Count()};
}

int Driver::CountAbandoned() const {
  return abandonedBefore + (game ? game->engine.CountAbandoned() : 0);
}

int Driver::Draw() {
  // Belongs to the game, so each launch that draws starts its own renderer.
  std::optional<Offscreen>& offscreen = Current().offscreen;
  if (!offscreen) offscreen.emplace(resources.assets, resources.typefaces);
  return offscreen->Render([this](Painter& painter) { game->engine.Draw(painter); });
}

void Driver::Shot(const std::filesystem::path& file) {
  Draw();
  game->offscreen->SavePng(file);
}

int Driver::TimesHeard(const std::string& sound) {
  // Looks up the clip's own name because the recorder counts under it; a clip not yet played gives
  // 0.
  return Current().recorder.plays[resources.assets.GetSound(sound).name];
}

// The list lives in the current game: the reference ends with Quit or the next Launch.
const std::vector<std::string>& Driver::OpenedLinks() { return Current().recorder.links; }

}  // namespace hasol
