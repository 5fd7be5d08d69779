// The panel that shows, for as long as its button is held, where the protagonist's values come
// from.
#pragma once

#include "battle/player_stats.h"

namespace hasol {

class Label;
class Node;

class StatPanel {
 public:
  void SetBreakdown(const StatBreakdown& rebuilt);
  void Show();
  void Hide() const;

  struct View {
    Node* statDataPanel;
    Label *atkDataTxt, *criAtkDataTxt, *hpDataTxt, *coinPerDataTxt;
    Label *atkSpeedDataTxt, *moveSpeedDataTxt;
    Label *questTimeDataTxt, *questRewardDataTxt, *goldSafeDataTxt, *expPlusDataTxt;
  } view{};

 private:
  void WriteTexts() const;

  StatBreakdown breakdown;
  bool isStale = true;  ///< A held upgrade button rebuilds on every frame; the texts can wait.
};

}  // namespace hasol
