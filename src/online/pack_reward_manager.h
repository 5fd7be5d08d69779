// PENDING (online)
#pragma once

#include "record/managers.h"
#include "record/player_record.h"

namespace hasol {

class PackRewardManager : public Manager {
 public:
  using Manager::Manager;
};

}  // namespace hasol
