// Gives what an obtained pack holds. All of it is in the record, and saved, before the first panel
// shows; the panels, the redraws and the purchase record follow in their own time.
#pragma once

#include <array>

#include "online/packs.h"
#include "online/reward_panel.h"
#include "record/managers.h"

namespace hasol {

class PackRewardManager : public Manager {
 public:
  using Manager::Manager;

  /// Asks nothing: whether the pack may be had is the counter's business.
  void Grant(Pack pack);

  struct View {
    RewardPanel* packPanel;
    std::array<RewardCard, 4> normalPack;  ///< Of normal packs 1 to 4.
    RewardCard oncePack, twicePack, heroPack, specialPack, castleReward, pvpReward;
    RewardPanel* specialRewardPanel;
    RewardCard specialReward;
  } view{};

 private:
  Routine ShowRewardNormalPack(int num);
  Routine ShowRewardOncePack(int num);
  Routine ShowRewardMonthPack(int num);
  Routine ShowSpecial(int num);
  Routine ShowEventSpecial();

  const RewardCard& GiveSpecialPack(Pack pack, int amount);
  /// The second panel.
  Routine ShowSpecialGained(int amount);
};

}  // namespace hasol
