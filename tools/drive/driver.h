// Plays the real game without a display, on simulated time, through the same input path as a
// finger. A driver is one device: it runs one game at a time, and its clock goes on from one launch
// to the next. The same options and calls give the same game. Whatever cannot be done throws
// `std::runtime_error` with the reason.
//
// A `name` is the end of an object's path on the canvas, in whole names: "goldTxt", "row_3/button".
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/typefaces.h"
#include "platform/assets.h"
#include "service/open.h"

namespace hasol {

class Engine;
class Node;

/// What is slow to load and never changes; the drivers of one thread share it.
struct DriverResources {
  Assets assets{Assets::DefaultFolder()};
  Typefaces typefaces{assets.Folder()};
};

struct DriverOptions {
  std::function<void(Engine&)> boot;  ///< Opens the first scene.
  BackendOptions backend;             ///< The driver sets its `lockstep` and `clock`.
  std::uint64_t seed = 1;
  /// Where the embedded service's clock starts, to follow game time; unset, it is the real one.
  std::optional<std::chrono::sys_seconds> clock;
  /// Optional: makes what the game talks to in place of the service, which it may pass calls on to.
  std::function<std::unique_ptr<Backend>(Backend& service)> interpose;
};

/// What is on screen and not under a panel.
struct ScreenReport {
  struct Entry {
    std::string path, text;
    Rect rect;
    bool enabled = true;
  };

  std::vector<Entry> labels, buttons;
};

struct GameStats {
  int objects = 0, routines = 0, tweens = 0;
};

class Driver {
 public:
  Driver(DriverResources& resources, DriverOptions options);
  ~Driver();

  /// Starts the game, after quitting one that is running, and runs its first frame.
  void Launch();
  /// Ends the game as closing its window does; false if some writes could not be saved.
  bool Quit();
  /// True also once the game has ended by itself, and before the first launch.
  bool HasQuit() const;
  Engine& GetEngine();

  // Time.

  /// Runs whole frames, and stops early if the game ends.
  void Wait(double seconds);
  void WaitFrames(std::int64_t count);
  /// The embedded service's time.
  std::chrono::sys_seconds Now() const;
  /// Lets the service's time pass while the game gets none of it.
  void AdvanceClock(std::chrono::seconds time) { skipped += time; }

  // Input. Each call runs the frames that handle it.

  /// Down, a frame, up, a frame, on the centre of what is in view of the object.
  void Tap(std::string_view name) { Hold(name, 0); }
  void TapAt(Vec2 point) { HoldAt(point, 0); }
  void Hold(std::string_view name, double seconds);
  void HoldAt(Vec2 point, double seconds);
  /// The two halves of a hold, for looking at what it shows.
  void Press(Vec2 point);
  void Release(Vec2 point);
  /// Comes to rest before it lets go, so a list does not glide on.
  void Drag(Vec2 from, Vec2 to);
  /// Into the input field that was tapped last.
  void Type(std::string text);
  void Enter();
  void Back();
  void Network(bool reachable);
  /// Sends the game to the background, or brings it back.
  void Pause(bool on);

  // Looking and listening.

  ScreenReport Screen();
  /// The one shown object of that name; among several, the one in view and not under a panel.
  Node& Find(std::string_view name);
  /// True if exactly one object of that name is in view and not under a panel.
  bool CanTap(std::string_view name);
  GameStats Stats();
  /// Operations abandoned over an index outside its table, in all launches. Each is a bug.
  int CountAbandoned() const;
  /// Draws the frame with the real renderer, which the first call starts. Returns its batches.
  int Draw();
  void Shot(const std::filesystem::path& file);
  /// How often a clip such as "sfx/click" has been played since the launch.
  int TimesHeard(const std::string& sound);
  const std::vector<std::string>& OpenedLinks();

  /// Read by every launch.
  DriverOptions options;

 private:
  struct Game;

  Game& Current();
  void Send(InputEvent event);

  DriverResources& resources;
  std::unique_ptr<Game> game;
  std::int64_t frames = 0;
  std::chrono::seconds skipped{0};
  int abandonedBefore = 0;
};

}  // namespace hasol
