/*
 * Draws the skills' levels, effects and prices, and carries out a purchase. The levels and the
 * merit live in `DataManager`, and nothing is cached here, so `SetSkillInfo` has to run after a
 * level changes. `GetSkillValue` reads the level at the moment of the call.
 */
#include "growth/skill_manager.h"

#include "battle/battle_manager.h"
#include "growth/guide_steps.h"
#include "growth/tutorial_manager.h"
#include "platform/button.h"
#include "platform/label.h"
#include "platform/pulse.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/sound_manager.h"
#include "record/ui_manager.h"

namespace hasol {

void SkillManager::SetSkillInfo() {
  for (int i = 0; i < kSkillCount; ++i) {
    const int level = game.dataMgr->GetSkillLevel(i);
    const bool canRise = level < kMaxSkillLevel;
    view.skillLvTxt[i]->SetText("Lv." + std::to_string(level));
    view.skillInfoTxt[i]->SetText(SkillValueText(static_cast<PassiveSkill>(i), GetSkillValue(i)));
    // At the cap there is no next level to price, so the text says so and the button is disabled.
    view.upgradeContriTxt[i]->SetText(canRise ? std::to_string(SkillPrice(level)) : "최대");
    view.upgradeButton[i]->SetInteractable(canRise);
  }
}

float SkillManager::GetSkillValue(int sIndex) const {
  return SkillValue(static_cast<PassiveSkill>(sIndex), game.dataMgr->GetSkillLevel(sIndex));
}

void SkillManager::ButtonUpgrade(int num) {
  DataManager& data = *game.dataMgr;
  // Kept from before the purchase, so that the check and the charge use the same price: 100 at
  // level 9, 200 at level 10.
  const int level = data.GetSkillLevel(num);
  if (data.contri < SkillPrice(level)) return game.uiMgr->ShowNotice(Notice::NotEnoughContri);

  game.soundMgr->LvUpSoundOn();
  data.SetContri(data.contri - SkillPrice(level));
  data.SetSkillLevel(num, level + 1);
  SetSkillInfo();
  // Must follow `SetSkillLevel`, since the stats are to be rebuilt from the new level.
  game.battleMgr->SetPlayerStatInfo();  // Also redraws the upgrades' prices and the quests.
  ShowLvUp(num);
  game.dbMgr->SaveContri(data.contri);
  game.dbMgr->SetSkillLevelDbInfo();
  game.tutoMgr->Report(GuideStep::LevelSkill);
}

void SkillManager::ShowLvUp(int num) { view.skillLvTxt[num]->node.Get<Pulse>()->Flash(); }

}  // namespace hasol
