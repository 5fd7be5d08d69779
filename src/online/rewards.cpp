/*
 * Turns gifts into changes of the record and into the `Reward` that a panel shows. Both kinds of
 * ticket go through `GiveTickets`, while random gifts are narrowed from category to kind to item
 * and end in `GiveItem`.
 */
#include "online/rewards.h"

#include <fmt/core.h>

#include "items/catalogue.h"
#include "items/grant.h"
#include "items/treasure.h"
#include "platform/engine.h"
#include "platform/numbers.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/sprite_manager.h"

namespace hasol {
namespace {

// `tickets` refers to the record's own counter, and `key` must name that same counter, or the new
// count is saved under another.
Reward GiveTickets(const Managers& game, int& tickets, RecordKey key, int count, const char* icon) {
  // A debt is dropped before adding: -1 and a gift of 3 make 3, not 2.
  tickets = SaturatingAdd(std::max(tickets, 0), count);
  game.dbMgr->Save(key, tickets);
  return {icon, fmt::format("{}장", count)};
}

}  // namespace

Reward GiveSpecial(const Managers& game, int amount) {
  game.dataMgr->AddSpecial(amount);
  // Saves the balance as `AddSpecial` left it, not the amount given.
  game.dbMgr->SaveSpecial(game.dataMgr->special);
  return {"icon/special", std::to_string(amount)};
}

Reward GiveCastleTickets(const Managers& game, int count) {
  return GiveTickets(game, game.dataMgr->castleTicket, RecordKey::CastleTicket, count,
                     "icon/castle_ticket");
}

Reward GivePvpTickets(const Managers& game, int count) {
  return GiveTickets(game, game.dataMgr->pvpTicket, RecordKey::PvpTicket, count, "icon/pvp_ticket");
}

Reward GiveItem(const Managers& game, Item item) {
  GrantAndSave(game, item);
  return {game.spriteMgr->GetItemSprite(item)->name, std::string(NameOf(item)), GradeOf(item)};
}

Reward GiveRandomItem(const Managers& game, DrawCategory category, Grade grade) {
  Random& random = game.dataMgr->engine.random;
  const Item item = RollItem(random, RollKind(random, category), grade);
  Reward reward = GiveItem(game, item);
  // Comes after the grant, so that the redrawn roster includes the new item.
  RedrawRoster(game, item.kind);
  return reward;
}

Reward GiveAnyHeroicItem(const Managers& game) {
  return GiveRandomItem(game, RollCategory(game.dataMgr->engine.random), Grade::Heroic);
}

Reward GiveTreasure(const Managers& game, int treasure) {
  GrantTreasureAndSave(game, treasure);
  return {game.spriteMgr->GetTreasureSprite(treasure)->name,
          std::string(WeaponInfo::GetInstance().GetTreasureName(treasure)),
          TreasureGrade(treasure)};
}

}  // namespace hasol
