/*
 * Turns a copy of an item into ownership or a piece, and pieces into stars. HoldingOf() gathers
 * references to an item's numbers in the record, and the other functions change the record through
 * them. Some functions only change memory and leave saving to the caller, so that a batch can be
 * saved once at its end.
 */
#include "items/grant.h"

#include <stdexcept>

#include "items/hero_manager.h"
#include "items/item.h"
#include "items/magic_manager.h"
#include "items/weapon_manager.h"
#include "platform/numbers.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/sound_manager.h"
#include "record/ui_manager.h"

namespace hasol {
namespace {

// `holding` is a copy, but its members are references, so the writes reach the record. Three
// copies of an unowned item leave level 1, one star and 2 pieces.
bool AddCopy(Holding holding) {
  if (holding.IsOwned()) {
    holding.pieces = SaturatingAdd(holding.pieces, 1);
    return false;
  }
  holding.level = 1;
  holding.stars = 1;
  return true;
}

}  // namespace

// An armor with level 1 and class level 0 is owned for the detail but not for the list.
bool IsOwnedIn(OwnedWhere where, ItemKind kind, const Holding& holding) {
  const bool byClass =
      kind == ItemKind::Weapon || (kind == ItemKind::Armor && where == OwnedWhere::List);
  return (byClass ? holding.stars : holding.level) > 0;
}

Holding HoldingOf(PlayerRecord& record, Item item) {
  const auto [kind, index] = item;
  // The subscripts below rely on this check.
  if (index < 0 || index >= ItemCount(kind)) throw std::out_of_range("no such item");
  int& level = record.LevelsOf(kind)[index];
  // For a hero or strategist `stars` refers to the same int as `level`, so a change to one is a
  // change to both.
  return {level, IsEquipment(kind) ? record.ClassLevelsOf(kind)[index] : level,
          record.PiecesOf(kind)[index]};
}

bool Grant(PlayerRecord& record, Item item) { return AddCopy(HoldingOf(record, item)); }

bool GrantAndSave(const Managers& game, Item item) {
  const bool isNew = Grant(*game.dataMgr, item);
  if (isNew) {
    game.dbMgr->SaveLevels(item.kind);
    game.dbMgr->SaveClassLevels(item.kind);
  } else {
    game.dbMgr->SavePieces(item.kind);
  }
  return isNew;
}

bool GrantTreasureAndSave(const Managers& game, int treasure) {
  DataManager& data = *game.dataMgr;
  // The level is reached through a getter and a setter, so AddCopy() works on this local, which is
  // written back if it changed. The pieces are changed in place.
  int level = data.GetTreasureLevel(treasure);
  const bool isNew = AddCopy({level, level, data.treasurePiece.at(treasure)});
  if (isNew) {
    data.SetTreasureLevel(treasure, level);
    game.dbMgr->SetTreasureLevelDbInfo();
  } else {
    game.dbMgr->SetTreasurePieceDbInfo();
  }
  return isNew;
}

bool RaiseClass(const Managers& game, Holding holding, Notice tooFewPieces) {
  const bool atMaximum = holding.stars >= kMaxStars;
  // The maximum is tested first, so no cost is asked for at the highest class.
  if (atMaximum || holding.pieces < ClassUpCost(holding.stars)) {
    game.uiMgr->ShowNotice(atMaximum ? Notice::HighestClass : tooFewPieces);
    return false;
  }
  game.soundMgr->GachaSpecialSoundOn();
  // The cost depends on the current stars, so it is paid before they rise; the other order would
  // charge for the star after.
  holding.pieces -= ClassUpCost(holding.stars);
  ++holding.stars;
  return true;
}

void SaveItemLists(RecordWriters& writers) {
  for (ItemKind kind : kItemKinds) {
    writers.SaveLevels(kind);
    writers.SaveClassLevels(kind);
    writers.SavePieces(kind);
  }
}

void RedrawRoster(const Managers& game, ItemKind kind) {
  if (kind == ItemKind::Hero) game.heroMgr->SetHeroInfo();
  if (kind == ItemKind::Strategist) game.magicMgr->SetMagicHeroInfo();
  if (IsEquipment(kind)) game.weaponMgr->SetWeaponInfo();
}

void RedrawRosters(const Managers& game) {
  game.heroMgr->SetHeroInfo();
  game.magicMgr->SetMagicHeroInfo();
  game.weaponMgr->SetWeaponInfo();
}

}  // namespace hasol
