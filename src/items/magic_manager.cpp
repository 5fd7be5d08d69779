#include "items/magic_manager.h"

#include "battle/battle_manager.h"
#include "growth/guide_steps.h"
#include "growth/tutorial_manager.h"
#include "items/item_detail.h"
#include "record/data_manager.h"
#include "record/db_manager.h"

namespace hasol {

Slots& MagicManager::Placed() const { return game.dataMgr->magicEquipArr; }

void MagicManager::OnPlaced(int slot) {
  game.tutoMgr->Report(GuideStep::PlaceStrategist);
  game.dbMgr->SetMagicEquipDbInfo();
  game.battleMgr->ShowEquipMagicHero(selectHero, slot);
}

void MagicManager::OnRemoved(int slot) {
  game.battleMgr->UnequipMagic(slot);
  game.dbMgr->SetMagicEquipDbInfo();
}

void MagicManager::ShowBonuses() {
  const DataManager& data = *game.dataMgr;
  const StrategistBonus bonus =
      StrategistBonusOf(selectHero, data.GetMagicHeroLevel(selectHero), data.pvpClass);
  view.detail->ShowBonuses(BonusLines(bonus));
  ShowSpecialInfo(PlacementEffectText(bonus));
}

}  // namespace hasol
