// PENDING (items)
#pragma once

#include "record/managers.h"
#include "record/player_record.h"

namespace hasol {

class TreasureManager : public Manager {
 public:
  using Manager::Manager;

  void SetTreasureInfo() {}                                 // PENDING
  float GetTreasureData(int /*index*/) const { return 0; }  // PENDING
};

}  // namespace hasol
