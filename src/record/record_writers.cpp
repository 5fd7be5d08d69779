/*
 * Picks, by item kind, which of the list writers in RecordWriters to call, through a table of
 * member function pointers that are invoked on this object.
 */
#include "record/record_writers.h"

namespace hasol {
namespace {

using W = RecordWriters;

struct ListWriters {
  void (W::*levels)();
  void (W::*pieces)();
  void (W::*classLevels)() = nullptr;
};

const ListWriters& WritersOf(ItemKind kind) {
  // Indexed by the enum's numeric value, so the rows must follow ItemKind's order; an index past
  // the fifth row makes at throw std::out_of_range.
  static constexpr std::array<ListWriters, 5> kByKind = {{
      {&W::SetHeroLevelDbInfo, &W::SetHeroPieceDbInfo},
      {&W::SetMagicLevelDbInfo, &W::SetMagicPieceDbInfo},
      {&W::SetWeaponLevelDbInfo, &W::SetWeaponPieceDbInfo, &W::SetWeaponClassLevelDbInfo},
      {&W::SetArmorLevelDbInfo, &W::SetArmorPieceDbInfo, &W::SetArmorClassLevelDbInfo},
      {&W::SetAccLevelDbInfo, &W::SetAccPieceDbInfo, &W::SetAccClassLevelDbInfo},
  }};
  return kByKind.at(static_cast<std::size_t>(kind));
}

}  // namespace

void RecordWriters::SaveLevels(ItemKind kind) { (this->*WritersOf(kind).levels)(); }

void RecordWriters::SavePieces(ItemKind kind) { (this->*WritersOf(kind).pieces)(); }

void RecordWriters::SaveClassLevels(ItemKind kind) {
  // The pointer is null where the row lists only two writers.
  if (const auto write = WritersOf(kind).classLevels) (this->*write)();
}

}  // namespace hasol
