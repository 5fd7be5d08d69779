// Does to a running game whatever a restless finger, a bad network and a handset could do to it.
// The same seed gives the same actions.
#pragma once

#include <map>
#include <string>

#include "platform/random.h"
#include "support/test_player.h"

namespace hasol {

class Shaker {
 public:
  Shaker(TestPlayer& player, std::uint64_t seed) : player(player), random(seed) {}

  /// One random action. It may end the game, as the exit dialog's button does.
  void Shake();
  /// Ends a pause and a loss of the network.
  void Relent();

 private:
  Vec2 AnyPoint();
  /// The centre of a button in reach. Those seldom shown are the likeliest, or the menus would
  /// get nearly every tap and the screens behind them none.
  Vec2 AnyButton();

  void TapButton() { player.TapAt(lastTap = AnyButton()); }
  void TapAgain() { player.TapAt(lastTap); }
  void TapAnywhere() { player.TapAt(AnyPoint()); }
  void Hold();
  void Drag();
  void Back() { player.Back(); }
  void Type();
  void Wait();
  void Look();
  void Pause();
  void LoseNetwork();

  TestPlayer& player;
  Random random;
  Vec2 lastTap;
  std::map<std::string, int> timesShown;
  // The number of actions until each ends; 0 while there is none.
  int pauseLeft = 0, outageLeft = 0;
};

}  // namespace hasol
