// What the slots of a loaded record may hold. A slot names an index and nothing more, so the record
// can name an item that the player does not own, or two appearances of one person; neither is worn
// or placed.
#pragma once

#include "record/player_record.h"

namespace hasol {

/// The heroes or strategists placed: a slot is empty if its item is not owned, or if an earlier
/// slot holds the same person.
Slots UsablePlacement(ItemKind kind, const Slots& placed, const PlayerRecord& record);
/// The weapon, armor and accessory worn: a slot is empty if its item is not owned.
Slots UsableEquipment(const Slots& worn, const PlayerRecord& record);

/// Empties the record's slots that cannot be used. Nothing is saved: the record keeps them until
/// the player changes his slots.
void EmptyUnusableSlots(PlayerRecord& record);

}  // namespace hasol
