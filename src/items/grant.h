// The one rule by which any source gives an item: the first copy makes it owned, and every later
// one is a piece. Pieces buy stars.
#pragma once

#include "items/item_kind.h"

namespace hasol {

class RecordWriters;
struct Managers;
struct PlayerRecord;
enum class Notice;

/// What the record holds of one item. The stars of a hero or strategist are his level.
struct Holding {
  bool IsOwned() const { return level > 0; }

  int& level;
  int& stars;
  int& pieces;
};

/// Where the equipment screen asks whether an item is owned. A grant gives the level and the class
/// level together, so the two answers differ only for a record that was changed by hand.
enum class OwnedWhere { List, Detail };

/// The lists go by the class level of weapons and armors, the detail by that of weapons; all else
/// goes by the level. For a hero or strategist the two are one.
bool IsOwnedIn(OwnedWhere where, ItemKind kind, const Holding& holding);

/// An index outside the kind abandons the operation.
Holding HoldingOf(PlayerRecord& record, Item item);

/// Saves nothing. True if the item is new.
bool Grant(PlayerRecord& record, Item item);

// These save the lists that they touch, redraw nothing, and are true if the thing is new.
bool GrantAndSave(const Managers& game, Item item);
bool GrantTreasureAndSave(const Managers& game, int treasure);

/// Spends pieces on the next star, or shows why not. Saves nothing.
bool RaiseClass(const Managers& game, Holding holding, Notice tooFewPieces);

/// The levels, class levels and pieces of all five kinds.
void SaveItemLists(RecordWriters& writers);

void RedrawRoster(const Managers& game, ItemKind kind);
void RedrawRosters(const Managers& game);

}  // namespace hasol
