#include "online/rewards.h"

#include <fmt/core.h>

#include "items/catalogue.h"
#include "items/grant.h"
#include "items/treasure.h"
#include "platform/engine.h"
#include "platform/numbers.h"
#include "record/data_manager.h"
#include "record/db_manager.h"

namespace hasol {
namespace {

Reward GiveTickets(const Managers& game, int& tickets, RecordKey key, int count, const char* icon) {
  tickets = SaturatingAdd(std::max(tickets, 0), count);
  game.dbMgr->Save(key, tickets);
  return {icon, fmt::format("{}장", count)};
}

}  // namespace

Reward GiveSpecial(const Managers& game, int amount) {
  game.dataMgr->AddSpecial(amount);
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

Reward GiveRandomItem(const Managers& game, DrawCategory category, Grade grade) {
  Random& random = game.dataMgr->engine.random;
  const Item item = RollItem(random, RollKind(random, category), grade);
  GrantAndSave(game, item);
  RedrawRoster(game, item.kind);
  return {SpriteOf(item), std::string(NameOf(item)), grade};
}

Reward GiveAnyHeroicItem(const Managers& game) {
  const auto category = static_cast<DrawCategory>(game.dataMgr->engine.random.Int(1, 3));
  return GiveRandomItem(game, category, Grade::Heroic);
}

Reward GiveTreasure(const Managers& game, int treasure) {
  GrantTreasureAndSave(game, treasure);
  return {fmt::format("item/treasure_{}", treasure),
          std::string(WeaponInfo::GetInstance().GetTreasureName(treasure)),
          static_cast<Grade>(TreasureTier(treasure) - 1)};
}

}  // namespace hasol
