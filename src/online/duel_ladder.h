// The ladder of duel classes: what searches and duels cost, what a duel is worth, and where its
// result takes the player.
#pragma once

#include <string>

namespace hasol {

class Random;

inline constexpr int kFreeSearches = 10;

/// In premium currency; 0 while the day's free searches last.
int SearchPrice(int searchesToday);
/// In premium currency; 0 while there is a ticket. Tickets below 0 count the duels bought since.
int DuelPrice(int tickets);

struct DuelStakes {
  int pvpWinPoint = 0, pvpLossPoint = 0;
  int pvpWinContri = 0;  ///< Merit, paid for a loss too.
};
DuelStakes DrawStakes(int ownScore, int opponentScore, Random& random);

struct DuelStanding {
  int duelClass, score;

  bool operator==(const DuelStanding&) const = default;
};
/// A duel moves the player by one class at most, to ten points beyond the threshold he crossed.
DuelStanding AfterDuel(DuelStanding before, const DuelStakes& stakes, bool isWin);

// Of a class from 1 to 12.
int LowestScoreOf(int duelClass);
std::string DuelClassIcon(int duelClass);
std::string DuelClassTitle(int duelClass);
std::string ClassChangeText(int newClass, bool isPromotion);

}  // namespace hasol
