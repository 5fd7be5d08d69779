/*
 * Turns one SDL event into at most one engine event. Translate picks the case and maps window
 * points into the game's screen, and leaves pressed keys to TranslateKey; what neither names
 * yields nothing.
 */
#include "host/input.h"

namespace hasol {
namespace {

using Kind = InputEvent::Kind;

InputEvent Typed(Kind kind, const char* text) { return {.kind = kind, .text = text}; }

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& key) {
  // Tested before the repeat check, so a held backspace goes on deleting while a held enter or
  // escape counts once.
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

}  // namespace

std::optional<InputEvent> Translate(const SDL_Event& event, SDL_Rect picture) {
  // The picture's left edge maps to 0 and its right edge to kScreenWidth. Points outside the
  // picture are not clamped, so they come out negative or too large. The picture's width and
  // height must not be 0.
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

}  // namespace hasol
