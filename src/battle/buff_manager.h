// PENDING (growth)
#pragma once

#include "record/managers.h"
#include "record/player_record.h"

namespace hasol {

class BuffManager : public Manager {
 public:
  using Manager::Manager;

  void SetBuff() {}       // PENDING
  void CheckOffline() {}  // PENDING
  std::array<bool, 3> isBuff{};
};

}  // namespace hasol
