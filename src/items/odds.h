// What a draw and a merge give. The order in which the random numbers are taken is part of the
// rules, so that a seed always gives the same items.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "items/item.h"

namespace hasol {

class Random;

/// Any item of the grade. A grade with a single item takes no random number.
Item RollItem(Random& random, ItemKind kind, Grade grade);

// Draws.

enum class DrawCategory { Hero = 1, Strategist, Equipment };

DrawCategory RollCategory(Random& random);
/// Equipment is any of its three kinds; the other categories take no random number.
ItemKind RollKind(Random& random, DrawCategory category);

struct DrawBatch {
  int draws;
  int price;      ///< In the premium currency.
  int goldCoins;  ///< Paid to the player.
};

inline constexpr std::array<DrawBatch, 3> kDrawBatches{
    {{1, 20, 100}, {11, 200, 1000}, {33, 600, 3000}}};

/// A roll from 0 to 100 that is below `below`, and below no earlier band, gives `grade`.
struct GradeBand {
  float below;
  Grade grade;
};

inline constexpr std::array<GradeBand, 5> kDrawBands{{{0.1f, Grade::Legendary},
                                                      {1, Grade::Heroic},
                                                      {5, Grade::Rare},
                                                      {20, Grade::Advanced},
                                                      {100, Grade::Common}}};

Grade DrawGrade(float roll);
/// The guide fixes the category of its free draws.
Item RollSingleDraw(Random& random, std::optional<DrawCategory> fixed = {});
/// One of the 11 or 33.
Item RollBatchDraw(Random& random);

// Merges.

inline constexpr int kPiecesPerMerge = 4;
inline constexpr int kMaxMergePieces = 20;
inline constexpr int kMaxMergeResults = kMaxMergePieces / kPiecesPerMerge;

constexpr bool CanMerge(Grade grade) { return grade != Grade::Mythic; }

/// What pieces of the grade can become, from their own grade up.
std::vector<GradeBand> MergeBands(Grade pieces);
Grade MergeGrade(Grade pieces, float roll);
Item RollMerge(Random& random, Grade pieces);

}  // namespace hasol
