// PENDING (items)
#pragma once

#include "record/managers.h"
#include "record/player_record.h"

namespace hasol {

class HeroManager : public Manager {
 public:
  using Manager::Manager;

  void SetHeroInfo() {}           // PENDING
  void SetStartHeroInfo() {}      // PENDING
  void SetHeroEquipInfo() {}      // PENDING
  void ButtonCloseHeroMerge() {}  // PENDING
  void CloseWait() {}             // PENDING
};

}  // namespace hasol
