// The game's window: it shows the picture at any size and turns mouse, touch and keyboard into the
// engine's input. A process has one.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/devices.h"

namespace hasol {

class Typefaces;

class Window final : public System {
 public:
  /// What happened since the last look.
  struct News {
    std::vector<InputEvent> input;
    /// Set when a handset sent the game to the background or brought it back.
    std::optional<bool> inBackground;
    /// The window was closed, or the process was told to end.
    bool closed = false;
  };

  Window(const Assets& assets, Typefaces& typefaces);
  ~Window() override;

  News Poll();
  /// Draws a frame, unless the window cannot be seen, and returns the number of batches.
  int Show(const std::function<void(Painter&)>& paint);
  /// Takes typing while an input field is open; the input method's list appears beside `field`.
  /// `compositionEnded` tells that the game has committed or dropped the composition itself.
  void SetTextInput(std::optional<Rect> field, bool compositionEnded);

  bool OpenLink(const std::string& address) override;
  void SetFullScreen(bool on) override;
  void KeepScreenAwake() override;

 private:
  struct State;

  std::unique_ptr<State> state;
};

/// Tells why the game has stopped in a message box, and waits until it is closed, for a player who
/// started the game from a menu and cannot see its terminal. Does nothing without a display.
void ShowFailure(const std::string& reason);

}  // namespace hasol
