// PENDING (stats)
#pragma once

#include "record/managers.h"
#include "record/player_record.h"

namespace hasol {

class SkillManager : public Manager {
 public:
  using Manager::Manager;

  void SetSkillInfo() {}                                  // PENDING
  float GetSkillValue(int /*index*/) const { return 0; }  // PENDING
};

}  // namespace hasol
