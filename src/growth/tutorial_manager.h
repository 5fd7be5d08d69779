// PENDING (growth)
#pragma once

#include "record/managers.h"
#include "record/player_record.h"

namespace hasol {

enum class GuideStep;

class TutorialManager : public Manager {
 public:
  using Manager::Manager;

  void SetTutorial() {}    // PENDING
  void ClearTutorial() {}  // PENDING
  /// Completes the step if it is the current one.
  void Report(GuideStep /*step*/) {}  // PENDING
};

}  // namespace hasol
