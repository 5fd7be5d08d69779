// The shop page: its five tabs, the state of every pack's button, and the goods that are sold for
// gold coins. `PackCounter` sells the packs, and `PackRewardManager` gives what they hold.
#pragma once

#include <array>

#include "online/packs.h"
#include "online/reward_panel.h"
#include "record/managers.h"
#include "record/player_record.h"

namespace hasol {

class Button;
class Image;

class ShopManager : public Manager {
 public:
  using Manager::Manager;

  enum Tab { kNormalTab, kOnceTab, kMonthTab, kSpecialTab, kGoodsTab, kTabCount };

  void ButtonShop(int index);
  void SetShopInfo();
  /// Buys `kShopGoods[num]`.
  void ButtonGoldCoin(int num);
  /// Gives `kShopGoods[num]` and shows it.
  void ShowReward(int num);

  /// What the gold on sale amounts to, as of the last `SetShopInfo`.
  Gold rewardCoin = 0;

  struct OfferButton {
    Button* button;
    Label* label;
  };
  struct View {
    std::array<Node*, kTabCount> shopPanels, uiStateMark;
    std::array<Label*, kTabCount> uiStateTxt;
    std::array<OfferButton, kPacks.size()> packageButtons;  ///< By record index.
    std::array<Label*, 3> monthPackageInfoTxts;             ///< Of month packs 1 to 3.
    Label* rewardCoinTxt;
    Button *dailyCastleButton, *dailyPvpButton;
    Label *dailyCastleTxt, *dailyPvpTxt;
    Image *dailyCastleCoin, *dailyPvpCoin;  ///< Beside the price, gone once it is sold out.
    RewardPanel* rewardGoldCoinPanel;
    RewardCard goldReward, castleReward, pvpReward, heroReward;
  } view{};

 private:
  const RewardCard& Give(int num);
};

}  // namespace hasol
