// PENDING (items)
#pragma once

#include "record/managers.h"
#include "record/player_record.h"

namespace hasol {

class GatchaManager : public Manager {
 public:
  using Manager::Manager;
};

}  // namespace hasol
