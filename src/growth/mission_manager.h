// The missions' panel and its notice mark. It watches nothing: whoever changes a counted value
// calls `SetMissionInfo`, which writes no text while the panel is closed.
#pragma once

#include <array>

#include "record/managers.h"
#include "record/player_record.h"

namespace hasol {

class Button;
class Label;
class Pulse;
class Slider;

class MissionManager : public Manager {
 public:
  using Manager::Manager;

  void SetMissionInfo();

  void ButtonMission();
  void ButtonCloseMission();
  void ButtonGetReward(int num);

  struct View {
    Node *missionPanel, *missionMark;
    std::array<Button*, kMissionCount> rewardButton;
    std::array<Slider*, kMissionCount> rewardSlider;
    std::array<Label*, kMissionCount> infoTxt;
    std::array<Pulse*, kMissionCount> lvAnim;
  } view{};

 private:
  void ShowLvText(int num);
};

}  // namespace hasol
