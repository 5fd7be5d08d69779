/*
 * Fills in the shop page from the player's record and carries out purchases for gold coins. A
 * purchase runs from `ButtonGoldCoin` through `ShowReward` to `Give`, and the coins are taken and
 * saved before anything is handed over. `SetShopInfo` must have run before gold is sold, because
 * it computes the `rewardCoin` that `Give` pays out.
 */
#include "online/shop_manager.h"

#include <fmt/core.h>

#include "battle/battle_manager.h"
#include "online/rewards.h"
#include "online/shop_goods.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/numbers.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/selection.h"
#include "record/sound_manager.h"
#include "record/ui_manager.h"

namespace hasol {
namespace {

void ShowOffer(const ShopManager::OfferButton& price, const PackOffer& offer) {
  price.button->SetInteractable(offer.open);
  price.label->SetText(offer.label);
}

// The kind must occur in `kShopGoods`, since the search result is dereferenced at once. With
// nothing bought today, castle tickets show their price of 5'000.
PackOffer TicketOffer(GoodsKind tickets, int boughtToday) {
  if (boughtToday > 0) return {false, "구매 완료"};
  return {true, FormatNumber(std::ranges::find(kShopGoods, tickets, &ShopGoods::kind)->price)};
}

/// Sold out, it says so in place of the price, and the coin goes.
void ShowTicketOffer(const ShopManager::OfferButton& price, Image& coin, const PackOffer& offer) {
  ShowOffer(price, offer);
  coin.node.SetActive(offer.open);
}

}  // namespace

void ShopManager::ButtonShop(int index) {
  game.soundMgr->ClickSoundOn();
  SelectTab(index, view.shopPanels, view.uiStateMark, view.uiStateTxt);
}

void ShopManager::SetShopInfo() {
  const DataManager& data = *game.dataMgr;
  for (std::size_t i = 0; i < kPacks.size(); ++i) {
    // The buttons stand in the order of `kPacks`, so one index serves both.
    ShowOffer(view.packageButtons[i], OfferOf(data, kPacks[i].pack));
  }
  for (std::size_t i = 0; i < view.monthPackageInfoTxts.size(); ++i) {
    // The record counts month packs from 1 and the labels from 0: label 0 shows `monthPackage[1]`.
    view.monthPackageInfoTxts[i]->SetText(
        fmt::format("({}/{})회 구매 가능", data.monthPackage[i + 1], kMonthPackLimit));
  }

  // A coin reward of 250 puts 250,000 gold on sale. The amount is stored so that a purchase pays
  // what the label shows, even if the battle's reward has changed since.
  rewardCoin = SaturatingMultiply<Gold>(game.battleMgr->GetRewardCoin(), kShopGoldFactor);
  view.rewardCoinTxt->SetText(ChangeNumber(rewardCoin));
  ShowTicketOffer({view.dailyCastleButton, view.dailyCastleTxt}, *view.dailyCastleCoin,
                  TicketOffer(GoodsKind::CastleTickets, data.dailyCastle));
  ShowTicketOffer({view.dailyPvpButton, view.dailyPvpTxt}, *view.dailyPvpCoin,
                  TicketOffer(GoodsKind::PvpTickets, data.dailyPvp));
}

void ShopManager::ButtonGoldCoin(int num) {
  DataManager& data = *game.dataMgr;
  // `at` throws for an index outside the table, before any coin is taken.
  const int price = kShopGoods.at(num).price;
  // A balance equal to the price is enough and leaves 0.
  if (data.goldCoin < price) return game.uiMgr->ShowNotice(Notice::NotEnoughGoldCoins);
  data.SetGoldCoin(data.goldCoin - price);
  game.dbMgr->SaveGoldCoin(data.goldCoin);
  ShowReward(num);
}

void ShopManager::ShowReward(int num) {
  game.soundMgr->RewardSoundOn();
  // `Give` runs first, as the argument, so the record is already updated when the panel appears.
  view.rewardGoldCoinPanel->Present({Give(num)});
}

const RewardCard& ShopManager::Give(int num) {
  DataManager& data = *game.dataMgr;
  const ShopGoods& goods = kShopGoods.at(num);
  switch (goods.kind) {
    case GoodsKind::Gold:
      data.AddGold(rewardCoin);
      game.dbMgr->SaveGold(data.gold);
      return view.goldReward.Showing({"icon/gold", ChangeNumber(rewardCoin)});
    case GoodsKind::CastleTickets:
      // The purchase is marked before `SetShopInfo` runs, so that the refresh shows the tickets as
      // sold out.
      data.SetDailyCastle(1);
      game.dbMgr->SaveDailyCastle(1);
      SetShopInfo();
      return view.castleReward.Showing(GiveCastleTickets(game, kShopTickets));
    case GoodsKind::PvpTickets:
      data.SetDailyPvp(1);
      game.dbMgr->SaveDailyPvp(1);
      SetShopInfo();
      return view.pvpReward.Showing(GivePvpTickets(game, kShopTickets));
    case GoodsKind::Item:
      // Two draws: the category goes into `RollKind`, and its result is combined with the grade in
      // `RollItem`.
      return view.heroReward.Showing(GiveItem(
          game, RollItem(engine.random, RollKind(engine.random, goods.category), goods.grade)));
    // Leaves the switch so that the function ends in a return on every path.
    case GoodsKind::Treasure:
      break;
  }
  return view.heroReward.Showing(GiveTreasure(game, RollShopTreasure(engine.random)));
}

}  // namespace hasol
