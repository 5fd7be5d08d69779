// The pieces that the player has picked for a merge, in the order of picking. They are only set
// aside: the record keeps them until they are merged, so no saved list ever lacks one.
#pragma once

#include <optional>
#include <vector>

#include "items/item.h"

namespace hasol {

class MergeSelection {
 public:
  enum class Answer { Taken, CannotBeMerged, NoPiece, Full, OtherGrade };

  Answer Offer(Item item, int sparePieces);
  /// Removes and returns as many whole groups as there are. The leftovers stay.
  std::vector<Item> TakeGroups();
  void Clear() { pieces.clear(); }

  const std::vector<Item>& Pieces() const { return pieces; }
  int CountOf(Item item) const;
  int CountGroups() const;
  /// Every piece has the grade of the first.
  std::optional<Grade> GradeOfPieces() const;

 private:
  std::vector<Item> pieces;
};

}  // namespace hasol
