#include "host/input.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <SDL_syswm.h>
#ifdef SDL_VIDEO_DRIVER_X11
#include <X11/keysym.h>
#endif

namespace hasol {
namespace {

using Kind = InputEvent::Kind;
using KeyName = WindowKey::Name;

InputEvent Typed(Kind kind, const char* text) { return {.kind = kind, .text = text}; }

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& key) {
  if (key.keysym.sym == SDLK_BACKSPACE) return InputEvent{Kind::Backspace};
  if (key.repeat != 0) return std::nullopt;
  switch (key.keysym.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return InputEvent{Kind::Enter};
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return InputEvent{Kind::Back};
    default:
      return std::nullopt;
  }
}

/// The key that SDL reports with `event`, if `WindowKey` names it.
std::optional<KeyName> NameOfKeyDown(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN) return std::nullopt;
  switch (event.key.keysym.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyName::Enter;
    case SDLK_BACKSPACE:
      return KeyName::Backspace;
    case SDLK_SPACE:
      return KeyName::Space;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<InputEvent> Translate(const SDL_Event& event, SDL_Rect picture) {
  const auto inPicture = [picture](int x, int y) {
    return Vec2{(x - picture.x) * kScreenWidth / picture.w,
                (y - picture.y) * kScreenHeight / picture.h};
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return InputEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                        inPicture(event.button.x, event.button.y)};
    case SDL_MOUSEMOTION:
      return InputEvent{Kind::PointerMove, inPicture(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
      return InputEvent{Kind::Wheel, inPicture(event.wheel.mouseX, event.wheel.mouseY),
                        event.wheel.preciseY};
    case SDL_TEXTINPUT:
      return Typed(Kind::Text, event.text.text);
    case SDL_TEXTEDITING:
      return Typed(Kind::Composition, event.edit.text);
    case SDL_KEYDOWN:
      return TranslateKey(event.key);
    default:
      return std::nullopt;
  }
}

std::optional<WindowKey> ReadWindowKey(const SDL_SysWMmsg& message) {
#ifdef SDL_VIDEO_DRIVER_X11
  if (message.subsystem != SDL_SYSWM_X11) return std::nullopt;
  const XEvent& event = message.msg.x11.event;
  if (event.type != KeyPress && event.type != KeyRelease) return std::nullopt;
  XKeyEvent key = event.xkey;
  std::optional<KeyName> name;
  switch (XLookupKeysym(&key, 0)) {
    case XK_Return:
    case XK_KP_Enter:
      name = KeyName::Enter;
      break;
    case XK_BackSpace:
      name = KeyName::Backspace;
      break;
    case XK_space:
      name = KeyName::Space;
      break;
    default:
      return std::nullopt;
  }
  return WindowKey{*name, event.type == KeyPress, key.keycode, key.time};
#else
  (void)message;
  return std::nullopt;
#endif
}

void InputTranslator::Take(const SDL_Event& event, SDL_Rect picture) {
  if (taken) {
    // SDL reports a key that it saw right after the window system's event of it.
    if (NameOfKeyDown(event) == taken->name) {
      taken.reset();
    } else {
      Recover();
    }
  }
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    held.clear();
  }
  // The input method's text comes after all the keys of a poll: a recovered key stands after
  // the syllable that it closed, and before one that a later key opens.
  if (event.type == SDL_TEXTEDITING && event.edit.text[0] != '\0') ReleaseWaiting();
  if (auto input = Translate(event, picture)) events.push_back(std::move(*input));
  if (event.type == SDL_TEXTINPUT) ReleaseWaiting();
}

void InputTranslator::Take(WindowKey key) {
  if (taken) Recover();
  const auto down = std::ranges::find(held, key.code);
  if (!key.pressed) {
    if (down != held.end()) held.erase(down);
    lastRelease = key;
    return;
  }
  // A window system that repeats a held key either sends presses alone, or pairs each with a
  // release at the same moment.
  const bool repeat = down != held.end() || (lastRelease && lastRelease->code == key.code &&
                                             lastRelease->time == key.time);
  if (!repeat) held.push_back(key.code);
  if (repeat && key.name == KeyName::Enter) return;
  taken = key;
}

std::vector<InputEvent> InputTranslator::Finish() {
  if (taken) Recover();
  ReleaseWaiting();
  return std::exchange(events, {});
}

void InputTranslator::Recover() {
  switch (std::exchange(taken, std::nullopt)->name) {
    case KeyName::Backspace:
      // At once: while a syllable is open, the field leaves backspace to the input method.
      events.push_back(InputEvent{Kind::Backspace});
      break;
    case KeyName::Enter:
      waiting.push_back(InputEvent{Kind::Enter});
      break;
    case KeyName::Space:
      waiting.push_back(Typed(Kind::Text, " "));
      break;
  }
}

void InputTranslator::ReleaseWaiting() {
  std::ranges::move(waiting, std::back_inserter(events));
  waiting.clear();
}

}  // namespace hasol
