#include "host/input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>

#include "host/renderer.h"

namespace hasol {
namespace {

TEST(Input, AClickInALetterboxedWindowLandsOnThePicture) {
  SDL_Event click{};
  click.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 330, .y = 600};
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

/// One poll of an input method that closes "한" on enter and hands the key back, as the Korean
/// one does; `handBack` false for one that lets SDL report the key.
class InputMethodTest : public testing::Test {
 protected:
  using Kind = InputEvent::Kind;
  using Name = WindowKey::Name;

  void Press(Name name, unsigned code, std::uint64_t time, bool handBack, bool pressed = true) {
    translator.Take(WindowKey{name, pressed, code, time});
    if (handBack || !pressed) return;
    SDL_Event event{};
    event.key = {.type = SDL_KEYDOWN,
                 .keysym = {.sym = name == Name::Enter       ? SDLK_RETURN
                                   : name == Name::Backspace ? SDLK_BACKSPACE
                                                             : SDLK_SPACE}};
    Take(event);
  }
  void Edit(const char* text) {
    SDL_Event event{};
    event.edit.type = SDL_TEXTEDITING;
    SDL_strlcpy(event.edit.text, text, sizeof event.edit.text);
    Take(event);
  }
  void Commit(const char* text) {
    SDL_Event event{};
    event.text.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    Take(event);
  }
  void Take(const SDL_Event& event) { translator.Take(event, FitPicture(720, 1280)); }

  /// The poll's events, as kinds and texts.
  std::vector<std::pair<Kind, std::string>> Finish() {
    std::vector<std::pair<Kind, std::string>> kinds;
    for (const InputEvent& event : translator.Finish()) kinds.emplace_back(event.kind, event.text);
    return kinds;
  }

  InputTranslator translator;
};

constexpr unsigned kEnterCode = 36, kBackspaceCode = 22, kSpaceCode = 65;

TEST_F(InputMethodTest, AKeyThatTheInputMethodHandsBackComesAfterTheSyllableItClosed) {
  for (const auto& [name, code, after] :
       {std::tuple{Name::Enter, kEnterCode, std::pair{Kind::Enter, std::string()}},
        std::tuple{Name::Space, kSpaceCode, std::pair{Kind::Text, std::string(" ")}}}) {
    Press(name, code, 1, true);
    Edit("");
    Commit("한");
    EXPECT_THAT(Finish(), testing::ElementsAre(std::pair{Kind::Composition, std::string()},
                                               std::pair{Kind::Text, std::string("한")}, after));
    Press(name, code, 1, true, false);
    // With nothing open, it stands where it was pressed, before the syllable that a later key
    // of the same poll opens.
    Press(name, code, 2, true);
    Press(name, code, 2, true, false);
    Edit("ㅇ");
    EXPECT_THAT(Finish(), testing::ElementsAre(after, std::pair{Kind::Composition, "ㅇ"}));
  }
}

TEST_F(InputMethodTest, AKeyThatSdlReportsItselfCountsOnce) {
  Press(Name::Enter, kEnterCode, 1, false);
  Press(Name::Backspace, kBackspaceCode, 2, false);
  EXPECT_THAT(Finish(), testing::ElementsAre(std::pair{Kind::Enter, std::string()},
                                             std::pair{Kind::Backspace, std::string()}));
}

TEST_F(InputMethodTest, BackspaceReachesTheFieldBeforeTheInputMethodsText) {
  // While "ㅇ" is open the field leaves backspace to the input method, which then empties it.
  Press(Name::Backspace, kBackspaceCode, 1, true);
  Edit("");
  EXPECT_THAT(Finish(), testing::ElementsAre(std::pair{Kind::Backspace, std::string()},
                                             std::pair{Kind::Composition, std::string()}));
}

TEST_F(InputMethodTest, AHeldEnterSendsOnceAndAHeldBackspaceRepeats) {
  // Presses alone while the key is down, and presses that a release at the same moment precedes.
  Press(Name::Enter, kEnterCode, 1, true);
  Press(Name::Enter, kEnterCode, 2, true);
  Press(Name::Enter, kEnterCode, 3, true, false);
  Press(Name::Enter, kEnterCode, 3, true);
  Press(Name::Enter, kEnterCode, 4, true, false);
  EXPECT_THAT(Finish(), testing::ElementsAre(std::pair{Kind::Enter, std::string()}));
  Press(Name::Enter, kEnterCode, 5, true);
  EXPECT_THAT(Finish(), testing::ElementsAre(std::pair{Kind::Enter, std::string()}));
  Press(Name::Backspace, kBackspaceCode, 6, true);
  Press(Name::Backspace, kBackspaceCode, 7, true);
  EXPECT_THAT(Finish(), testing::ElementsAre(std::pair{Kind::Backspace, std::string()},
                                             std::pair{Kind::Backspace, std::string()}));
}

}  // namespace
}  // namespace hasol
