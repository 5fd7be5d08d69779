// Typing through an input method that runs on the desktop (ibus or fcitx5), read from its own
// channel. While a text field is open, every key the window system reports goes to the input
// method, which answers whether it took the key, sends the text it composes and commits, and hands
// back keys that it has no use for. A Korean one closes a syllable and hands back the digit or mark
// that closed it; those keys are typed here after the syllable, in the order of the channel. SDL's
// own client of the input method is kept idle, so that nothing is read twice.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/sdl.h"
#include "platform/devices.h"

namespace hasol {

/// A key as the client reads it: what the key does where nothing takes it.
struct TypedKey {
  enum class Does { Nothing, Type, Enter, Backspace, Back };

  Does does = Does::Nothing;
  std::string text;  ///< For `Type`.
  bool pressed = true;
  /// Held down and sent again by the window system.
  bool repeat = false;
};

/// Turns the input method's messages into the engine's events in the order in which they arrive.
/// The input method answers each key after the commits and the keys it handed back for it, so a
/// key that it did not take stands after them.
class TypingOrder {
 public:
  /// `key` was sent as the message `serial`.
  void Sent(std::uint32_t serial, TypedKey key);
  void Answered(std::uint32_t serial, bool taken);
  void Committed(std::string_view text);
  void Composing(std::string_view text);
  /// A key handed back is held down if the one that the input method is answering is.
  void Forwarded(TypedKey key);
  /// The input method has gone: the keys that wait for its answer are typed as keys nobody took.
  void Lost();
  /// The input method was told to forget its composition, which the game has already committed or
  /// dropped. It may commit that composition as it forgets it; such a commit comes before the
  /// answer to the next key sent, and is not typed again.
  void Reset();
  bool Waiting() const { return !waiting.empty(); }
  std::vector<InputEvent> Finish();

 private:
  void Type(const TypedKey& key);

  std::vector<std::pair<std::uint32_t, TypedKey>> waiting;
  std::vector<InputEvent> events;
  /// What the input method shows as being composed.
  std::string composing;
  /// The composition that it was told to forget, until it commits it or answers a later key.
  std::optional<std::string> forgotten;
  bool keySentSinceReset = false;
  std::uint32_t firstKeyAfterReset = 0;
};

/// Tells a key held down, which the window system sends again, from a new press.
class HeldKeys {
 public:
  /// `code` is the window system's number for the key, `time` its moment in milliseconds.
  bool Repeats(unsigned code, std::uint64_t time, bool pressed);
  void Clear() { held.clear(); }

 private:
  std::vector<unsigned> held;
  std::optional<std::pair<unsigned, std::uint64_t>> lastRelease;
};

class InputMethod {
 public:
  /// The input method that serves `window`, or nothing where none runs or the window system is not
  /// X11. `SDL_IM_MODULE` (`ibus` or `fcitx`) picks one; otherwise fcitx5 where its name is on the
  /// session bus, then ibus.
  static std::unique_ptr<InputMethod> Find(SDL_Window& window);
  virtual ~InputMethod() = default;

  /// Opens typing into a field at `area` (in the window's pixels) or, with nothing, closes it.
  virtual void SetField(std::optional<SDL_Rect> area) = 0;
  /// The window gained or lost the keyboard.
  virtual void SetWindowFocus(bool focused) = 0;
  /// Sends the input method a key that the window system reported, while a field is open.
  virtual void Take(const SDL_SysWMmsg& message) = 0;
  /// The game has committed or dropped the composition on its own: the input method starts the
  /// open field's next syllable afresh.
  virtual void Reset() = 0;
  /// While a field is open, keys come from here and not from SDL's key events.
  virtual bool Typing() const = 0;
  /// What the input method has sent since the last call.
  virtual std::vector<InputEvent> Read() = 0;
  /// False once the input method has gone; then the window types as where none runs.
  virtual bool Connected() const = 0;
};

}  // namespace hasol
