/*
 * Gathers the bonuses of buffs, treasures, companions and worn gear into a fresh StatSources, and
 * has RebuildStats turn them and the player record into a complete new set of combat values.
 * Nothing is adjusted step by step, so whoever changes equipment or a buff updates the record or
 * the flag first and then calls SetPlayerStatInfo. The managers and panels that depend on the
 * values are refreshed last.
 */
#include "battle/battle_manager.h"
#include "battle/buff_manager.h"
#include "battle/stat_rules.h"
#include "growth/quest_manager.h"
#include "growth/state_manager.h"
#include "growth/upgrade_manager.h"
#include "items/hero_manager.h"
#include "items/magic_manager.h"
#include "items/treasure_manager.h"
#include "items/weapon_manager.h"
#include "platform/slider.h"
#include "record/data_manager.h"

namespace hasol {

void BattleManager::SetPlayerStatInfo() {
  const auto [attack, speed, gold] = game.buffMgr->isBuff;
  StatSources sources{.buffs = {attack, speed, gold}};
  for (int i = 0; i < kTreasureCount; ++i)
    sources.treasures[i] = game.treasureMgr->GetTreasureData(i);
  SetHeroEquipStat(sources);
  SetMagicEquipStat(sources);
  SetWeaponEquipStat(sources);
  CheckWeaponHero(sources);

  const RebuiltStats rebuilt = RebuildStats(*game.dataMgr, sources);
  // Assigns through the base class, so only the combat values are replaced; the state of the
  // running battle stays untouched.
  static_cast<PlayerStats&>(*this) = rebuilt.stats;
  view.feverSlider->SetMaximum(rebuilt.feverGauge);

  game.questMgr->SetQuestMaxTime();
  game.questMgr->SetQuestLevelInfo();
  game.upgradeMgr->SetUpgradeSafe();
  SetAllStatData(rebuilt.breakdown);
  game.stateMgr->SetStateInfo();
}

// A negative index marks an empty slot, whose source keeps its default value. Strategists are
// handled alike.
void BattleManager::SetHeroEquipStat(StatSources& sources) const {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const int index = game.dataMgr->heroEquipArr[slot];
    if (index >= 0) sources.heroes[slot] = game.heroMgr->SetHeroBattleData(index);
  }
}

void BattleManager::SetMagicEquipStat(StatSources& sources) const {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const int index = game.dataMgr->magicEquipArr[slot];
    if (index >= 0) sources.strategists[slot] = game.magicMgr->SetHeroBattleData(index);
  }
}

void BattleManager::SetWeaponEquipStat(StatSources& sources) const {
  sources.weapon = game.weaponMgr->WornBonusOf(ItemKind::Weapon);
  sources.armor = game.weaponMgr->WornBonusOf(ItemKind::Armor);
  sources.accessory = game.weaponMgr->WornBonusOf(ItemKind::Accessory);
}

void BattleManager::CheckWeaponHero(StatSources& sources) const {
  sources.wearing = WearingEffectsOf(*game.dataMgr);
}

}  // namespace hasol
