// The three buffs, won for fifteen minutes by an advert or for good by a pack, and the gold for the
// time away. A buff's clock runs only while the game does, and outlasts a restart on this device.
#pragma once

#include <array>

#include "battle/buff_rules.h"
#include "online/reward_panel.h"
#include "record/managers.h"

namespace hasol {

class Button;
class Image;
class Label;

class BuffManager : public Manager {
 public:
  template <class T>
  using PerBuff = std::array<T, kBuffCount>;

  using Manager::Manager;

  /// Rebuilds the three states from the packs and the clocks. It does not recompute the stats.
  void SetBuff();
  /// The advert's reward: starts the buff whose button was pressed last.
  void GetBuff();
  void CheckOffline() { StartRoutine(CheckOfflineReward()); }

  void ButtonBuff(int num);
  void ButtonStartBuff();
  void ButtonCloseBuff();

  void Update(float dt) override;
  void OnPause(bool paused) override;
  void OnQuit() override { StoreClocks(); }

  PerBuff<bool> isBuff{};

  struct View {
    PerBuff<Button*> buffButton;
    PerBuff<Label*> buffTimeTxt;
    PerBuff<Node*> buffBlockMask;
    PerBuff<Image*> buffMask;
    Node* buffNoticePanel;
    Label* buffNoticeTxt;
    Image* buffNoticeImg;
    RewardPanel* offRewardPanel;
    RewardCard offReward;
  } view{};

 private:
  void SetPermanent(int num, bool on);
  void SetTimed(int num);
  void ShowMasks(int num, bool shown);
  void CoolDown(int num, float dt);
  void RunDown(int num, float dt);
  void StoreClocks();

  Routine CheckOfflineReward();
  Routine ShowOffReward(std::uint64_t gold);

  PerBuff<bool> isPackageUser{};
  PerBuff<float> buffTime{}, buffCooltime{};  ///< Seconds left.
  PerBuff<bool> isBuffLock{};                 ///< No cooldown is counting.
  int selectBuff = 0;
  bool isBuffStart = false;
  bool isRewardCheck = false;
};

}  // namespace hasol
