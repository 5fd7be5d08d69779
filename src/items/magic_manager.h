// PENDING (items)
#pragma once

#include "record/managers.h"
#include "record/player_record.h"

namespace hasol {

class MagicManager : public Manager {
 public:
  using Manager::Manager;

  void SetMagicHeroInfo() {}   // PENDING
  void SetStartHeroInfo() {}   // PENDING
  void SetMagicEquipInfo() {}  // PENDING
  void CloseWait() {}          // PENDING
};

}  // namespace hasol
