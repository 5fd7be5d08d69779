// Translates SDL's events into the engine's. SDL reports the first finger as the mouse, so touch
// takes the same path.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "host/sdl.h"
#include "platform/devices.h"

namespace hasol {

/// `picture` is where the window shows the game. Nothing for an event that the game ignores.
std::optional<InputEvent> Translate(const SDL_Event& event, SDL_Rect picture);

/// A key as the window system reported it, before any input method saw it.
struct WindowKey {
  enum class Name { Enter, Backspace, Space };

  Name name;
  bool pressed;
  unsigned code;       ///< The window system's number for the key.
  std::uint64_t time;  ///< In the window system's milliseconds.
};

/// Of the keys that `WindowKey` names, the one that the window system's event holds, if any.
std::optional<WindowKey> ReadWindowKey(const SDL_SysWMmsg& message);

/// Translates one poll's events in order. An input method may take a key that it has no use for
/// and hand it back to the window in a way that SDL does not read: the Korean one does so with
/// enter, space and backspace. Then SDL reports nothing of the key but the window system's own
/// event, which the window passes on as a `WindowKey`; a key that SDL then reports itself is
/// counted once. Enter and space stand after the syllable that the input method closes for them.
class InputTranslator {
 public:
  void Take(const SDL_Event& event, SDL_Rect picture);
  void Take(WindowKey key);
  /// Ends the poll and hands over its events.
  std::vector<InputEvent> Finish();

 private:
  /// `taken`, which SDL did not report.
  void Recover();
  void ReleaseWaiting();

  std::vector<InputEvent> events;
  /// A press that SDL reports next, unless an input method took it.
  std::optional<WindowKey> taken;
  /// Recovered keys that wait for the input method's text.
  std::vector<InputEvent> waiting;
  /// Keys held down, to tell a repeat from a new press.
  std::vector<unsigned> held;
  std::optional<WindowKey> lastRelease;
};

}  // namespace hasol
