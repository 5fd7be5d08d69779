// PENDING (stats)
#pragma once

#include "record/managers.h"
#include "record/player_record.h"

namespace hasol {

class CollectionManager : public Manager {
 public:
  using Manager::Manager;

  void ButtonCollection() {}  // PENDING
  void SetCollection() {}     // PENDING
};

}  // namespace hasol
