// The battles of a stage, counted from 1 to 10. Every start of the game begins at battle 1.
#include "battle/battle_manager.h"
#include "growth/stage_manager.h"
#include "platform/label.h"
#include "record/data_manager.h"

namespace hasol {

void StageManager::SetStageInfo() {
  const int battle = currentBattleNum % kBattlesPerStage + 1;
  if (battle == 1) game.battleMgr->GetBossNum();
  StartBattle(battle);
}

void StageManager::StartBattle(int battle) {
  currentBattleNum = battle;
  counterView.battleNumTxt->SetText(std::to_string(battle) + "/10");
  counterView.curStageTxt->SetText(std::to_string(game.dataMgr->curStage) + "Stage");
  for (int i = 0; i < kBattlesPerStage; ++i) counterView.battlePips.at(i)->SetActive(i < battle);
  game.battleMgr->SetEnemyStageInfo(battle == kBattlesPerStage);
}

}  // namespace hasol
