// A new player who does what the guide asks. He knows only what the screen shows, takes no pack and
// no coupon, and earns his way by battles, quests, missions, adverts and nights away.
#pragma once

#include <string>

#include "support/test_player.h"

namespace hasol {

struct Roster {
  const char* tab;
  const char* innerTab;  ///< Of equipment only.
  int slots;
};

class GuideBot {
 public:
  explicit GuideBot(TestPlayer& player) : player(player) {}

  /// Works at the goal on the screen until it is reached, and claims its reward.
  void CompleteGoal();
  /// Ends the game, and starts it again after that long.
  void StayAway(std::chrono::hours time);

 private:
  bool IsReached();
  void Attempt(const std::string& goal);
  void Earn();
  void Invest();

  void Upgrade(int track);
  void ReadStory();
  /// False if he cannot afford it.
  bool Draw(std::string_view button);
  void DrawTreasure();
  void UseBest(const Roster& roster);
  void BuyQuests();
  void BuySkill();
  void ClaimMissions();
  void WatchAdverts();
  void Open(std::initializer_list<std::string_view> buttons);

  TestPlayer& player;
  int roundsSinceRest = 0;
};

}  // namespace hasol
