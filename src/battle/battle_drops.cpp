// What a defeated wave leaves behind, and the message that tells of it.

#include "battle/battle_manager.h"
#include "battle/drops.h"
#include "items/grant.h"
#include "items/treasure_manager.h"
#include "platform/engine.h"
#include "platform/label.h"
#include "record/data_manager.h"

namespace hasol {
namespace {

/// Long enough for a player who only looks now and then.
constexpr float kMessageSeconds = 300;

}  // namespace

void BattleManager::GetItem() {
  const DataManager& data = *game.dataMgr;
  const TreasureManager& treasures = *game.treasureMgr;
  const std::optional<Item> item =
      RollDrop(engine.random, data.curStory, BaseDropChance(data.curStage, isEvent),
               {.hero = treasures.GetTreasureData(Treasure::HeroDrop),
                .strategist = treasures.GetTreasureData(Treasure::StrategistDrop),
                .equipment = treasures.GetTreasureData(Treasure::EquipmentDrop),
                .all = treasures.GetTreasureData(Treasure::AllDrops)});
  if (!item) return;
  GrantAndSave(game, *item);
  StartRoutine(ShowGetItemText(*item));
  RedrawRoster(game, item->kind);
}

Routine BattleManager::ShowGetItemText(Item item) {
  const Handle<Node> message = engine.templates.Instantiate("GetItemText", *view.getItemPanel);
  message->GetInChildren<Label>()->SetText(DropMessage(item));
  co_await Seconds(kMessageSeconds);
  if (message) message->Destroy();
}

}  // namespace hasol
