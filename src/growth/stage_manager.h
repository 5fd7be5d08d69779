// PENDING (growth)
#pragma once

#include "battle/stage_advance.h"
#include "record/managers.h"
#include "record/player_record.h"

namespace hasol {

class Label;

class StageManager : public Manager {
 public:
  using Manager::Manager;

  // The wave counter (wave_counter.cpp).
  /// Builds the stage's next battle; after the tenth that is the first, with a new boss.
  void SetStageInfo();
  /// Goes back to battle 1 and keeps the boss.
  void SetFailedStageInfo() { StartBattle(1); }
  void StartBattle(int battle);

  int currentBattleNum = 0;
  struct CounterView {
    Label *battleNumTxt, *curStageTxt;
    std::array<Node*, kBattlesPerStage> battlePips;
  } counterView{};

  // The story map.
  void SetStagePanelInfo() {}  // PENDING
};

}  // namespace hasol
