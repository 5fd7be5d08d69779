// The face of the merge screen: twenty slots for the picked pieces, and under every four of them
// what they can become.
#pragma once

#include <array>
#include <vector>

#include "items/odds.h"
#include "items/reveal_stage.h"

namespace hasol {

class Button;

struct MergeBoard {
  struct Slot {
    ItemCell heroMergeEquipPanel;
    Node* heroMergeEmptyPanel;
  };
  struct Result {
    Node *mergeWaitPanel, *mergeQuestionPanel;
    std::array<Label*, 3> mergeWaitText;
    ItemCell mergeResultPanel;
    Node* resultEffect;
  };

  Node* heroMergePanel;
  std::array<Slot, kMaxMergePieces> slots;
  std::array<Result, kMaxMergeResults> results;
  Button* resetButton;
  RevealStage* mergeLastResultPanel;
  std::vector<RevealCard> resultObj;
};

}  // namespace hasol
