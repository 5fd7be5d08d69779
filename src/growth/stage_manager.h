// PENDING (battle, growth)
#pragma once

#include "record/managers.h"
#include "record/player_record.h"

namespace hasol {

class StageManager : public Manager {
 public:
  using Manager::Manager;

  void SetStageInfo() {}        // PENDING
  void SetFailedStageInfo() {}  // PENDING
  void SetStagePanelInfo() {}   // PENDING
};

}  // namespace hasol
