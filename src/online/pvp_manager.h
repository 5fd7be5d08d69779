// PENDING (modes)
#pragma once

#include "record/managers.h"
#include "record/player_record.h"

namespace hasol {

class PvpManager : public Manager {
 public:
  using Manager::Manager;

  void RematchSearch() {}     // PENDING
  void SetPvpBattleInfo() {}  // PENDING
};

}  // namespace hasol
