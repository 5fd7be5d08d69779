/*
 * Connects the strategist roster to the battle, the record and the guide. Placing and removing
 * both change the battle and save the slots, and the bonus texts are worked out from the selected
 * strategist.
 */
#include "items/magic_manager.h"

#include "battle/battle_manager.h"
#include "growth/guide_steps.h"
#include "growth/tutorial_manager.h"
#include "items/item_detail.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/sound_manager.h"

namespace hasol {

Slots& MagicManager::Placed() const { return game.dataMgr->magicEquipArr; }

// Stores nothing: the bonus is computed anew from the current level and pvpClass at each call.
StrategistBonus MagicManager::SetHeroBattleData(int hIndex) const {
  return StrategistBonusOf(hIndex, game.dataMgr->GetMagicHeroLevel(hIndex), game.dataMgr->pvpClass);
}

void MagicManager::ButtonEquipMagic() {
  // Without a slot nothing has been placed, so the guide, the record and the battle are left
  // alone.
  const std::optional<int> slot = TakeSlot();
  if (!slot) return;
  game.tutoMgr->Report(GuideStep::PlaceStrategist);
  game.dbMgr->SetMagicEquipDbInfo();
  game.battleMgr->ShowEquipMagicHero(selectHero, *slot);
}

void MagicManager::OnRemoved(int slot) {
  game.battleMgr->UnequipMagic(slot);
  game.dbMgr->SetMagicEquipDbInfo();
}

void MagicManager::ShowBonuses() {
  const StrategistBonus bonus = SetHeroBattleData(selectHero);
  view.detail->ShowBonuses(BonusLines(bonus));
  ShowSpecialInfo(PlacementEffectText(bonus));
}

void MagicManager::ResetHeroPiece() {
  game.soundMgr->ClickSoundOn();
  SetMagicHeroInfo();
}

}  // namespace hasol
