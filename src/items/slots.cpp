/*
 * Works out which slots of a record can be used, leaving a usable item in its own slot and
 * emptying the rest.
 */
#include "items/slots.h"

#include <algorithm>

#include "items/item.h"

namespace hasol {
namespace {

bool IsOwned(Item item, const PlayerRecord& record) {
  // The range is tested first, so that an empty slot or an index outside the kind's items does not
  // reach LevelOf.
  return item.index >= 0 && item.index < ItemCount(item.kind) && record.LevelOf(item) > 0;
}

}  // namespace

Slots UsablePlacement(ItemKind kind, const Slots& placed, const PlayerRecord& record) {
  Slots usable;
  // The search below looks through the whole array, including slots not yet decided, so they must
  // read as empty from the start.
  usable.fill(kEmptySlot);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const Item item{kind, placed[slot]};
    const bool repeated = std::ranges::any_of(usable, [&](int earlier) {
      return earlier != kEmptySlot && IsSamePerson({kind, earlier}, item);
    });
    // An item that is not owned is not entered, so it cannot bar the same person from a later
    // slot. If 4 and 7 are two different people, both owned, {4, 4, 7} becomes {4, empty, 7};
    // nobody moves up.
    if (IsOwned(item, record) && !repeated) usable[slot] = item.index;
  }
  return usable;
}

Slots UsableEquipment(const Slots& worn, const PlayerRecord& record) {
  Slots usable;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const Item item{KindOfSlot(slot), worn[slot]};
    usable[slot] = IsOwned(item, record) ? item.index : kEmptySlot;
  }
  return usable;
}

void EmptyUnusableSlots(PlayerRecord& record) {
  record.heroEquipArr = UsablePlacement(ItemKind::Hero, record.heroEquipArr, record);
  record.magicEquipArr = UsablePlacement(ItemKind::Strategist, record.magicEquipArr, record);
  record.currentWeaponNum = UsableEquipment(record.currentWeaponNum, record);
}

}  // namespace hasol
