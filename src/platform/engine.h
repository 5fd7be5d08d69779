// One running game: its tree of nodes, its time and its random numbers, and its ways to the
// outside. Nothing is global, so several can run in one process. Whoever owns it (a window, a test)
// sends it input and calls `Frame`; the same seed, clock and input give the same game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "platform/analytics.h"
#include "platform/assets.h"
#include "platform/backend.h"
#include "platform/behaviour.h"
#include "platform/devices.h"
#include "platform/input.h"
#include "platform/local_settings.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/scenes.h"
#include "platform/settings.h"
#include "platform/tween.h"

namespace hasol {

/// What an engine is given. All that is referred to outlives it.
struct EngineSetup {
  const Assets& assets;
  Fonts& fonts;
  Speaker& speaker;
  System& system;
  Backend& backend;
  Settings settings;
  std::filesystem::path profileFolder;  ///< For the local settings; empty keeps them in memory.
  std::uint64_t seed = 0;
};

enum class PauseCause : unsigned { Background = 1, Advert = 2 };

class Engine {
 public:
  static constexpr float kFrameSeconds = 1.0f / 48;
  /// After a stall the game goes on from where it was, rather than racing to catch up.
  static constexpr float kLongestFrameSeconds = 1.0f / 3;

  explicit Engine(EngineSetup setup);
  ~Engine();

  /// The only version that may play is the one that the operator has published.
  static std::string_view ApplicationVersion();

  // For the owner.

  /// Is handled by the next frame.
  void Send(InputEvent event) { input.Queue(std::move(event)); }
  void Frame(float seconds = kFrameSeconds);
  void Draw(Painter& painter);
  /// Where on the screen the player is typing, if he is.
  std::optional<Rect> TextInputArea() const;
  /// Whether the game has ended a composition on its own side since the last call: the input
  /// method must then forget it, or it would carry the syllable into the next text.
  bool TakeEndedComposition() { return input.TakeEndedComposition(); }
  bool HasQuit() const { return quit; }
  /// Ends the game and waits for its writes; false if some could not be saved.
  bool Close();

  int CountObjects() const;
  /// How often an operation was abandoned over an index outside its table. Each is a bug.
  int CountAbandoned() const { return abandoned; }

  // For the game.

  void Quit() { quit = true; }
  /// The game stands still while any cause holds.
  void SetPaused(PauseCause cause, bool on);
  bool IsPaused() const { return pauseCauses != 0; }

  Node& World() { return *world; }
  Node& Canvas() { return *canvas; }
  /// Its position shifts the world, and not the canvas.
  Node& Camera() { return *camera; }
  void DestroyAtEndOfFrame(Node& node) { doomed.emplace_back(node); }

  /// Runs one operation of the game. An index outside its table abandons it, and the game goes on.
  template <class Operation>
  void Attempt(const Operation& operation) {
    try {
      operation();
    } catch (const std::out_of_range& error) {
      Abandon(error);
    }
  }

  const Assets& assets;
  Fonts& fonts;
  Speaker& speaker;
  System& system;
  Backend& backend;
  const Settings settings;
  LocalSettings localSettings;
  Analytics analytics;
  Random random;
  Time time;
  float timeScale = 1;

  Behaviours behaviours;
  Routines routines{*this};
  Tweens tweens;
  Physics physics;

 private:
  // The nodes go before the lists above, from which they remove themselves.
  std::unique_ptr<Node> world, canvas, camera;

 public:
  Scenes scenes{*world, *canvas};
  Templates templates{scenes};
  Input input{*canvas};

 private:
  template <class Call>
  void CallBehaviours(const Call& call);
  void Abandon(const std::exception& error);

  std::vector<Handle<Node>> doomed;
  double unsimulated = 0;  ///< Game seconds that the physics steps have yet to cover.
  unsigned pauseCauses = 0;
  int abandoned = 0;
  bool quit = false;
  std::optional<bool> closedCleanly;
};

}  // namespace hasol
