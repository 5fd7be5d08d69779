// PENDING (stats)
#pragma once

#include "record/managers.h"
#include "record/player_record.h"

namespace hasol {

class StateManager : public Manager {
 public:
  using Manager::Manager;

  void SetStateInfo() {}       // PENDING
  void SetClassStateInfo() {}  // PENDING
  void ShowSpecial() {}        // PENDING
  void SetPlayTime() {}        // PENDING
};

}  // namespace hasol
