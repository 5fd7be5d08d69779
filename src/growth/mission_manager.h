// PENDING (growth)
#pragma once

#include "record/managers.h"
#include "record/player_record.h"

namespace hasol {

class MissionManager : public Manager {
 public:
  using Manager::Manager;

  void SetMissionInfo() {}                // PENDING
  void ButtonGetReward(int /*index*/) {}  // PENDING
};

}  // namespace hasol
