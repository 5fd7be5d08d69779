// The attendance calendar: a week of rewards, one for each day on which the player comes.
#pragma once

#include <array>

#include "online/attendance.h"
#include "online/reward_panel.h"
#include "record/managers.h"

namespace hasol {

class DateManager : public Manager {
 public:
  using Manager::Manager;

  /// Moves on to the next day and opens the calendar.
  void SetDate(bool isReward);
  void ShowDate();
  void ButtonOpenDate();
  void ButtonCloseDate();
  /// Gives the reward of a day from 1 to 7.
  void ShowReward(int rDay);

  struct View {
    Node* datePanel;
    std::array<Node*, kAttendanceDays> selectPanel, completeMark;
    std::array<Label*, kAttendanceDays> dayTxt;
    Label* titleTxt;
    RewardPanel* rewardPanel;
    RewardCard reward;
  } view{};
};

}  // namespace hasol
