// The fixture of tests that watch the battlefield.
#pragma once

#include "battle/battle_manager.h"
#include "platform/engine.h"
#include "scenes/wiring.h"
#include "support/flow_test.h"

namespace hasol {

class FieldTest : public FlowTest {
 protected:
  const Managers& Game() { return *FindManagers(GetEngine()); }
  BattleManager& Battle() { return *Game().battleMgr; }

  /// The shown objects of the world whose name begins so.
  int CountShown(std::string_view prefix, const Node* below = nullptr) {
    int count = 0;
    for (const auto& child : (below ? *below : GetEngine().World()).Children()) {
      if (child->IsShown()) count += child->name.starts_with(prefix) + CountShown(prefix, &*child);
    }
    return count;
  }
};

}  // namespace hasol
