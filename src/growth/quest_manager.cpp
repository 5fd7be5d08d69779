/*
 * Runs the gold quests' timers, pays their gold and sells their levels. Pays, prices and cycles
 * are cached in arrays, so `SetQuestLevelInfo` or `SetQuestMaxTime` must run again when the levels
 * or the battle's percentages change. `Update` advances the timers on each frame and draws from
 * the cache while the panel is shown; a cleared `amountsDrawn` tells it to rewrite the amounts
 * too.
 */
#include "growth/quest_manager.h"

#include "battle/battle_manager.h"
#include "growth/quest_rules.h"
#include "growth/tutorial_manager.h"
#include "platform/button.h"
#include "platform/label.h"
#include "platform/numbers.h"
#include "platform/pulse.h"
#include "platform/slider.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/sound_manager.h"
#include "record/ui_manager.h"

namespace hasol {

// Starts from empty bars and unshortened cycles; `SetQuestMaxTime` is what applies the battle's
// percentage.
void QuestManager::SetQuestInfo() {
  for (Slider* bar : view.questSlider) bar->SetValue(0);
  SetCycles(0);
  SetQuestLevelInfo();
}

void QuestManager::SetQuestMaxTime() { SetCycles(game.battleMgr->questTimeVal); }

void QuestManager::SetCycles(float shorterPercent) {
  for (int i = 0; i < kQuestCount; ++i) {
    questTimeLeft[i] = QuestCycle(QuestTermsOf(i), shorterPercent);
    view.questSlider[i]->SetMaximum(questTimeLeft[i]);
  }
}

void QuestManager::SetQuestLevelInfo() {
  const PlayerStats& stats = *game.battleMgr;
  const auto& levels = game.dataMgr->questLv;
  const int open = CountOpenQuests(levels);
  for (int i = 0; i < kQuestCount; ++i) {
    const QuestTerms& quest = QuestTermsOf(i);
    isQuest[i] = levels[i] > 0;
    addGoldReward[i] = QuestPayStep(quest, stats.questRewardVal);
    goldReward[i] = QuestPay(quest, levels[i], stats.questRewardVal);
    upgradeGold[i] = QuestPrice(quest, levels[i], stats.goldSafeVal);
    view.upgradeButton[i]->SetInteractable(i < open);
  }
  // The texts wait for the next `Update` that finds the panel shown.
  amountsDrawn = false;
  if (isQuest[0]) game.tutoMgr->Report(GuideStep::LevelQuest);
}

void QuestManager::ButtonUpgradeQuest(int num) {
  DataManager& data = *game.dataMgr;
  // The checked `at` comes first, so an invalid number throws before anything is charged.
  if (data.gold < upgradeGold.at(num)) return game.uiMgr->ShowNotice(Notice::NotEnoughGold);
  game.soundMgr->LvUpSoundOn();
  // The cached price is still that of the level being bought; `SetQuestLevelInfo` below replaces
  // it with the next one, so it must not run earlier.
  data.SetGold(data.gold - upgradeGold[num]);
  data.SetQuestLevel(num, SaturatingAdd(data.GetQuestLevel(num), 1));
  SetQuestLevelInfo();
  ShowLvText(num);
  game.dbMgr->SaveGold(data.gold);
  game.dbMgr->SetQuestLevelDbInfo();
}

void QuestManager::Update(float dt) {
  for (int i = 0; i < kQuestCount; ++i) {
    if (isQuest[i] && dt > 0) Advance(i, dt);
  }
  // Stands after the timers' loop, so that quests go on paying while the panel is closed.
  if (!view.questPanel->IsShown()) return;
  for (int i = 0; i < kQuestCount; ++i) {
    // A cycle that has only just begun reads in full, without the second that a countdown adds.
    const bool counting = questTimeLeft[i] < view.questSlider[i]->Maximum();
    view.questTimeTxt[i]->SetText(QuestTimeText(questTimeLeft[i], counting));
    if (!amountsDrawn) DrawAmounts(i);
  }
  amountsDrawn = true;
}

// The bar decides when a cycle ends, while the countdown is for display. One call pays at most
// once, and time beyond the maximum is dropped: a 3-second bar that reaches 3.01 starts again from
// 0.
void QuestManager::Advance(int num, float dt) {
  Slider& bar = *view.questSlider[num];
  bar.SetValue(bar.Value() + dt);
  questTimeLeft[num] -= dt;
  if (bar.Value() < bar.Maximum()) return;
  questTimeLeft[num] = bar.Maximum();
  bar.SetValue(0);
  AddGold(num);
}

void QuestManager::AddGold(int num) { game.dataMgr->AddGold(goldReward[num]); }

void QuestManager::ShowLvText(int num) { view.questLvTxt[num]->node.Get<Pulse>()->Flash(); }

void QuestManager::DrawAmounts(int num) {
  const bool runs = isQuest[num];
  view.questLvTxt[num]->SetText(runs ? "Lv." + std::to_string(game.dataMgr->questLv[num]) : "잠김");
  view.questLvTxt[num]->SetColor(runs ? kGreen : kGrey);
  view.questRewardTxt[num]->SetText(runs ? ChangeNumber(goldReward[num]) : "???");
  // A quest not yet bought shows its pay at level 0 here, not the gain per level.
  view.addRewardTxt[num]->SetText("+" + ChangeNumber(runs ? addGoldReward[num] : goldReward[num]));
  view.upgradeGoldTxt[num]->SetText(ChangeNumber(upgradeGold[num]));
}

}  // namespace hasol
