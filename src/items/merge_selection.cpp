/*
 * Collects pieces of a single grade for merging and hands them out in whole groups, oldest first.
 */
#include "items/merge_selection.h"

#include <algorithm>

#include "items/odds.h"

namespace hasol {

MergeSelection::Answer MergeSelection::Offer(Item item, int sparePieces) {
  const Grade grade = GradeOf(item);
  if (!CanMerge(grade)) return Answer::CannotBeMerged;
  if (sparePieces <= 0) return Answer::NoPiece;
  if (std::ssize(pieces) == kMaxMergePieces) return Answer::Full;
  // An empty selection has no grade, so the item is compared with its own and passes; the first
  // piece thus fixes the grade for the rest.
  if (grade != GradeOfPieces().value_or(grade)) return Answer::OtherGrade;
  pieces.push_back(item);
  return Answer::Taken;
}

std::vector<Item> MergeSelection::TakeGroups() {
  // Ten pieces hold two groups, so eight are taken and two stay. They are copied out before the
  // erase, which invalidates both iterators.
  const auto end = pieces.begin() + std::ptrdiff_t{CountGroups()} * kPiecesPerMerge;
  std::vector<Item> taken(pieces.begin(), end);
  pieces.erase(pieces.begin(), end);
  return taken;
}

int MergeSelection::CountOf(Item item) const {
  return static_cast<int>(std::ranges::count(pieces, item));
}

int MergeSelection::CountGroups() const {
  return static_cast<int>(pieces.size()) / kPiecesPerMerge;
}

std::optional<Grade> MergeSelection::GradeOfPieces() const {
  if (pieces.empty()) return std::nullopt;
  return GradeOf(pieces.front());
}

}  // namespace hasol
