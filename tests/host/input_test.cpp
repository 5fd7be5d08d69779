/*
 * Checks how SDL mouse and key events become the game's input events, with the picture fitted into
 * the window.
 */
#include "host/input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/renderer.h"

namespace hasol {
namespace {

TEST(Input, AClickInALetterboxedWindowLandsOnThePicture) {
  SDL_Event click{};
  click.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 330, .y = 600};
  // The 720 by 1280 picture is halved to 360 by 640, with bars of 320 beside it: (330 - 320) * 2 =
  // 20 and 600 * 2 = 1200.
  EXPECT_EQ(Translate(click, FitPicture(1000, 640))->position, (Vec2{20, 1200}));
  click.button.button = SDL_BUTTON_RIGHT;
  EXPECT_FALSE(Translate(click, FitPicture(1000, 640)));
}

TEST(Input, AHeldKeyRepeatsBackspaceButNotBack) {
  const auto press = [](SDL_Keycode key, Uint8 repeat) {
    SDL_Event event{};
    event.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key}};
    return Translate(event, FitPicture(720, 1280));
  };
  EXPECT_EQ(press(SDLK_ESCAPE, 0)->kind, InputEvent::Kind::Back);
  EXPECT_FALSE(press(SDLK_ESCAPE, 1));
  EXPECT_EQ(press(SDLK_BACKSPACE, 1)->kind, InputEvent::Kind::Backspace);
}

}  // namespace
}  // namespace hasol
