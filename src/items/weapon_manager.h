// PENDING (items)
#pragma once

#include "record/managers.h"
#include "record/player_record.h"

namespace hasol {

class WeaponManager : public Manager {
 public:
  using Manager::Manager;

  void SetWeaponInfo() {}       // PENDING
  void SetStartWeaponInfo() {}  // PENDING
};

}  // namespace hasol
