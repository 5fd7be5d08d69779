/*
 * Setters store a value in the record and bring its label up to date, so assigning a field
 * directly leaves the screen stale. Gold and special also have the upgrade manager check again
 * what can be upgraded. The Add functions go through the setters and so share these effects. No
 * setter saves; that is left to the callers.
 */
#include "record/data_manager.h"

#include "growth/upgrade_manager.h"
#include "platform/label.h"
#include "platform/numbers.h"
#include "platform/slider.h"

namespace hasol {

void DataManager::SetGold(Gold value) {
  gold = value;
  view.goldTxt->SetText(ChangeNumber(gold));
  game.upgradeMgr->CheckUpgradable();
}

void DataManager::SetSpecial(int value) {
  special = value;
  view.specialTxt->SetText(FormatNumber(special));
  game.upgradeMgr->CheckUpgradable();
}

void DataManager::SetContri(int value) {
  contri = value;
  view.contriTxt->SetText(FormatNumber(contri));
}

void DataManager::SetGoldCoin(int value) {
  goldCoin = value;
  view.goldCoinTxt->SetText(FormatNumber(goldCoin));
}

void DataManager::AddGold(Gold amount) { SetGold(SaturatingAdd(gold, amount)); }
void DataManager::AddSpecial(int amount) { SetSpecial(SaturatingAdd(special, amount)); }
void DataManager::AddContri(int amount) { SetContri(SaturatingAdd(contri, amount)); }
void DataManager::AddGoldCoin(int amount) { SetGoldCoin(SaturatingAdd(goldCoin, amount)); }

void DataManager::SetUserName(const std::string& name) {
  userName = name;
  view.userNameTxt->SetText(userName);
}

void DataManager::SetPlayerLevel(int level) {
  playerLevel = level;
  playerMaxExp = RequiredExperience(level);
  view.pExpSlider->SetMaximum(static_cast<float>(playerMaxExp));
  view.pLvTxt->SetText(std::to_string(level));
}

// Where both change, set the level first: the text prints `playerMaxExp` and the slider ends at
// it, and a later level change does not redraw this text.
void DataManager::SetPlayerExp(int experience) {
  playerExp = experience;
  view.pExpSlider->SetValue(static_cast<float>(experience));
  view.expTxt->SetText(ChangeNumber(experience) + " / " + ChangeNumber(playerMaxExp));
}

void DataManager::SetCurrentStory(int story) {
  curStory = story;
  // A story without a name leaves the previous name on the label, although `curStory` has moved
  // on.
  if (const auto name = StoryName(story); !name.empty())
    view.curStoryTxt->SetText(std::string(name));
}

void DataManager::SetUpgradeLevel(int index, int level) {
  // `at` checks the index before the unchecked label lookup below uses it.
  upgradeLv.at(index) = level;
  Label& label = *view.upgradeLvTxt[index];
  label.SetText(level == 0 ? "미습득" : "Lv." + std::to_string(level));
  label.SetColor(level == 0 ? kGrey : kGreen);
}

void DataManager::SetTreasureLevel(int index, int level) {
  treasureLevel.at(index) = level;
  view.treasureLvTxt[index]->SetText("Lv." + std::to_string(level));
}

}  // namespace hasol
