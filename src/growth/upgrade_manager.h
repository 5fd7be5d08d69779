// PENDING (stats)
#pragma once

#include "record/managers.h"
#include "record/player_record.h"

namespace hasol {

class UpgradeManager : public Manager {
 public:
  using Manager::Manager;

  void SetUpgradeInfo() {}              // PENDING
  void SetUpgradeSafe() {}              // PENDING
  void CheckUpgradable() {}             // PENDING
  void ButtonUpgrade(int /*index*/) {}  // PENDING
};

}  // namespace hasol
