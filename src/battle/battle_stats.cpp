#include "battle/battle_manager.h"
#include "battle/buff_manager.h"
#include "battle/stat_rules.h"
#include "growth/quest_manager.h"
#include "growth/state_manager.h"
#include "growth/upgrade_manager.h"
#include "platform/slider.h"
#include "record/data_manager.h"

namespace hasol {

void BattleManager::SetPlayerStatInfo() {
  const auto [attack, speed, gold] = game.buffMgr->isBuff;
  const RebuiltStats rebuilt = RebuildStats(*game.dataMgr, {attack, speed, gold});
  static_cast<PlayerStats&>(*this) = rebuilt.stats;
  view.feverSlider->SetMaximum(rebuilt.feverGauge);

  game.questMgr->SetQuestMaxTime();
  game.questMgr->SetQuestLevelInfo();
  game.upgradeMgr->SetUpgradeSafe();
  statPanel.SetAllStatData(rebuilt.breakdown);
  game.stateMgr->SetStateInfo();
}

}  // namespace hasol
