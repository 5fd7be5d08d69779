/*
 * Shows the progress of the missions and pays out their rewards. `SetMissionInfo` works out each
 * mission's state from the record and sets the buttons, the notice mark and, on an open panel, the
 * texts and bars. A claim raises the mission's level, pays, saves, and then runs it again.
 */
#include "growth/mission_manager.h"

#include "growth/mission_rules.h"
#include "platform/button.h"
#include "platform/label.h"
#include "platform/pulse.h"
#include "platform/slider.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/sound_manager.h"

namespace hasol {

void MissionManager::SetMissionInfo() {
  bool anyClaim = false;
  for (int i = 0; i < kMissionCount; ++i) {
    const MissionState state = StateOfMission(i, *game.dataMgr);
    anyClaim |= state.CanClaim();
    view.rewardButton[i]->SetInteractable(state.CanClaim());
    // Buttons and mark are kept up to date behind a closed panel; the texts and bars are not.
    if (!view.missionPanel->IsShown()) continue;
    view.infoTxt[i]->SetText(MissionText(i, state));
    view.rewardSlider[i]->SetMaximum(static_cast<float>(state.step));
    view.rewardSlider[i]->SetValue(static_cast<float>(state.BarValue()));
  }
  view.missionMark->SetActive(anyClaim);
}

void MissionManager::ButtonMission() {
  game.soundMgr->ClickSoundOn();
  // The panel must be shown first, or `SetMissionInfo` would skip its texts and bars.
  view.missionPanel->Show();
  SetMissionInfo();
}

void MissionManager::ButtonCloseMission() {
  game.soundMgr->CloseSoundOn();
  view.missionPanel->Hide();
}

void MissionManager::ButtonGetReward(int num) {
  // The button's state, last set by `SetMissionInfo`, decides whether there is a reward to claim.
  if (!view.rewardButton.at(num)->IsInteractable()) return;
  DataManager& data = *game.dataMgr;
  game.soundMgr->RewardSoundOn();
  data.SetMissionLevel(num, data.GetMissionLevel(num) + 1);
  data.AddSpecial(kMissionReward);
  game.dbMgr->SaveSpecial(data.special);
  game.dbMgr->SetMissionLevelInfo();
  // Comes after the new level is set, so the button and bar already stand for the next step.
  SetMissionInfo();
  ShowLvText(num);
}

void MissionManager::ShowLvText(int num) { view.lvAnim[num]->Flash(); }

}  // namespace hasol
