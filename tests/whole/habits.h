// What any player does, by taps, to find his way about while the game goes on around him.
#pragma once

#include <stdexcept>
#include <string>

#include "support/test_player.h"

namespace hasol {

/// The request for a review can come after any boss, and stays until it is answered.
inline bool PutOffReview(TestPlayer& player) {
  if (!player.CanTap("closeReviewButton")) return false;
  player.Tap("closeReviewButton");
  return true;
}

/// Waits out whatever lies over the object just now, such as a reward.
inline void TapWhenFree(TestPlayer& player, std::string_view name, double seconds = 10) {
  const auto isFree = [&] {
    return player.CanTap(name) || (PutOffReview(player) && player.CanTap(name));
  };
  if (!player.WaitUntil(isFree, seconds)) {
    throw std::runtime_error(std::string(name) + " cannot be tapped on: " + player.ScreenText());
  }
  player.Tap(name);
}

/// Presses the back key until nothing is left to close, and sits out what cannot be closed.
inline void ReturnToMainScreen(TestPlayer& player) {
  constexpr int kLongestWaitSeconds = 120;
  for (int waited = 0; waited < kLongestWaitSeconds; ++waited) {
    player.Back();
    if (player.IsShown("exitPanel")) {
      player.Tap("closeExitButton");
      if (player.CanTap("tab_0") && player.CanTap("gatchaButton")) return;
    }
    player.Wait(1);
  }
  throw std::runtime_error("no way leads back to the main screen from: " + player.ScreenText());
}

struct TimedMode {
  const char *menuButton, *startButton, *resultButton;
};
inline constexpr TimedMode kGateBattle{"castleButton", "castleStartButton", "castleRewardButton"};
inline constexpr TimedMode kDuel{"pvpButton", "startPvpButton", "pvpRewardButton"};

/// From the main screen and back to it.
inline void Fight(TestPlayer& player, const TimedMode& mode) {
  constexpr int kAttempts = 120;
  constexpr double kLongestFightSeconds = 90;
  TapWhenFree(player, mode.menuButton);
  if (player.IsShown("rematchButton") && !player.IsEnabled(mode.startButton)) {
    TapWhenFree(player, "rematchButton");
  }
  // A boss has to be fought to the end first.
  for (int attempt = 0; player.IsShown(mode.startButton); ++attempt) {
    if (attempt == kAttempts) throw std::runtime_error("no fight starts: " + player.ScreenText());
    TapWhenFree(player, mode.startButton);
    player.Wait(1);
  }
  TapWhenFree(player, mode.resultButton, kLongestFightSeconds);
  ReturnToMainScreen(player);
}

}  // namespace hasol
