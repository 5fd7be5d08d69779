// PENDING (growth)
#pragma once

#include "record/managers.h"
#include "record/player_record.h"

namespace hasol {

class QuestManager : public Manager {
 public:
  using Manager::Manager;

  void SetQuestInfo() {}                     // PENDING
  void SetQuestMaxTime() {}                  // PENDING
  void SetQuestLevelInfo() {}                // PENDING
  void ButtonUpgradeQuest(int /*index*/) {}  // PENDING
};

}  // namespace hasol
