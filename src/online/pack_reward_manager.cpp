/*
 * Pays out packs, with one routine for each family, started by `Grant`. A routine changes the
 * record before its first wait, because the counter looks at the record again straight after
 * `Grant`. It then shows the cards, waits while the panel is up, and shows a second panel where
 * premium currency came along with something else. The purchase record is written last, by
 * `SaveInappInfo`.
 */
#include "online/pack_reward_manager.h"

#include <fmt/chrono.h>

#include <ctime>

#include "battle/battle_manager.h"
#include "battle/buff_manager.h"
#include "online/rewards.h"
#include "online/shop_manager.h"
#include "platform/engine.h"
#include "platform/numbers.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/sound_manager.h"

namespace hasol {
namespace {

Reward PictureOf(Pack pack) { return {SpriteOf(pack), std::string(TermsOf(pack).title)}; }

}  // namespace

void PackRewardManager::Grant(Pack pack) {
  game.soundMgr->RewardSoundOn();
  switch (pack.family) {
    case PackFamily::Normal:
      return StartRoutine(ShowRewardNormalPack(pack.num));
    case PackFamily::Once:
      return StartRoutine(ShowRewardOncePack(pack.num));
    case PackFamily::Month:
      return StartRoutine(ShowRewardMonthPack(pack.num));
    case PackFamily::Special:
      return StartRoutine(ShowSpecial(pack.num));
    case PackFamily::Event:
      return StartRoutine(ShowEventSpecial());
  }
}

Routine PackRewardManager::ShowRewardNormalPack(int num) {
  // `terms` refers into the constant table and `num` is copied into the coroutine's frame, so both
  // remain valid across the waits.
  const PackTerms& terms = TermsOf({PackFamily::Normal, num});
  // The record is changed first, then saved: the save is given no value of its own.
  game.dataMgr->SetNormalPackage(num, 1);
  game.dbMgr->SetNormalPackage();
  if (terms.special > 0) GiveSpecial(game, terms.special);
  std::vector<RewardCard> cards;
  for (int part = 1; part <= std::ssize(view.normalPack); ++part) {
    // The bundle passes for every part and shows four cards; pack 2, say, shows only the second.
    // Parts count from 1, the cards from 0.
    if (num != part && num != kBundlePack) continue;
    cards.push_back(view.normalPack[part - 1].Showing(PictureOf({PackFamily::Normal, part})));
  }
  view.packPanel->Present(cards);
  co_await Seconds(RewardPanel::kSeconds);

  game.shopMgr->SetShopInfo();
  game.buffMgr->SetBuff();
  if (num != kBossRewardPack) game.battleMgr->SetPlayerStatInfo();
  // Of the normal packs only the bundle holds premium currency, 600, so the others end without a
  // second panel.
  if (terms.special > 0) co_await ShowSpecialGained(terms.special);
  game.dbMgr->SaveInappInfo(RecordIndexOf(terms.pack));
}

Routine PackRewardManager::ShowRewardOncePack(int num) {
  const PackTerms& terms = TermsOf({PackFamily::Once, num});
  // Needs no test for 0, since every once pack in the table holds premium currency.
  GiveSpecial(game, terms.special);
  game.dataMgr->SetOncePackage(num, 1);
  game.dbMgr->SetOncePackage();
  view.packPanel->Present({view.oncePack.Showing(PictureOf(terms.pack))});
  co_await Seconds(RewardPanel::kSeconds);

  game.soundMgr->RewardSoundOn();
  game.shopMgr->SetShopInfo();
  co_await ShowSpecialGained(terms.special);
  game.dbMgr->SaveInappInfo(RecordIndexOf(terms.pack));
}

Routine PackRewardManager::ShowRewardMonthPack(int num) {
  const PackTerms& terms = TermsOf({PackFamily::Month, num});
  // A reference into the record, so the assignments below change it directly; `SetMonthPackage`
  // has to come after them.
  int& count = game.dataMgr->monthPackage.at(num);
  if (num == kMonthPass) {
    // Set, not added to. No days are lost by this, as the pass is not offered again until its
    // count is back at 0.
    count = kMonthPassDays;
    GivePvpTickets(game, terms.tickets);
    GiveCastleTickets(game, terms.tickets);
    view.packPanel->Present({view.twicePack.Showing(PictureOf(terms.pack))});
  } else {
    // Packs 1 to 3 are numbered like the categories of a draw.
    const Reward item = GiveRandomItem(game, static_cast<DrawCategory>(num), Grade::Legendary);
    // Counts purchases, not days; at `kMonthPackLimit` the shop closes the pack.
    count = SaturatingAdd(count, 1);
    GiveSpecial(game, terms.special);
    view.packPanel->Present({view.heroPack.Showing(item)});
  }
  game.dbMgr->SetMonthPackage();
  co_await Seconds(RewardPanel::kSeconds);

  // Skipped for the pass, which holds tickets but no premium currency.
  if (terms.special > 0) co_await ShowSpecialGained(terms.special);
  game.shopMgr->SetShopInfo();
  game.dbMgr->SaveInappInfo(RecordIndexOf(terms.pack));
}

Routine PackRewardManager::ShowSpecial(int num) {
  const PackTerms& terms = TermsOf({PackFamily::Special, num});
  // Starts with one card, for the premium currency. Special pack 5 holds 5000 and 10 tickets of
  // each kind, so it shows three cards; pack 0 has no tickets and shows one.
  std::vector<RewardCard> cards(1, GiveSpecialPack(terms.pack, terms.special));
  if (terms.tickets > 0) {
    cards.push_back(view.castleReward.Showing(GiveCastleTickets(game, terms.tickets)));
    cards.push_back(view.pvpReward.Showing(GivePvpTickets(game, terms.tickets)));
  }
  view.packPanel->Present(cards);
  co_await Seconds(RewardPanel::kSeconds);
  // The shop is not redrawn here: special packs have no purchase limit, so their offer is the same
  // as before.
  game.dbMgr->SaveInappInfo(RecordIndexOf(terms.pack));
}

Routine PackRewardManager::ShowEventSpecial() {
  const PackTerms& terms = TermsOf({PackFamily::Event, 0});
  // For this pack `special` is the lower end, so the amount lies from 5000 to 7000, both included.
  const int amount = engine.random.Int(terms.special, kEventPackMostSpecial);
  view.packPanel->Present({GiveSpecialPack(terms.pack, amount)});
  game.dataMgr->SetEventVal(1);
  game.dbMgr->SaveEventVal(1);
  game.shopMgr->SetShopInfo();
  co_await Seconds(RewardPanel::kSeconds);
  game.dbMgr->SaveInappInfo(RecordIndexOf(terms.pack));
}

// The amount is passed separately because the event pack draws its own instead of using the one in
// its terms.
const RewardCard& PackRewardManager::GiveSpecialPack(Pack pack, int amount) {
  GiveSpecial(game, amount);
  return view.specialPack.Showing({SpriteOf(pack), fmt::format("인수 {}개", amount)});
}

// Only shows the amount; the caller has already given it. Callers await this, so what they do next
// happens after the panel's time is over.
Routine PackRewardManager::ShowSpecialGained(int amount) {
  const Reward gained{"icon/special", FormatNumber(amount) + "개 획득"};
  view.specialRewardPanel->Present({view.specialReward.Showing(gained)});
  co_await Seconds(RewardPanel::kSeconds);
}

void DbManager::SaveInappInfo(int recordIndex) {
  // An index beyond the table throws here, before anything is written.
  const std::string itemName(kPacks.at(recordIndex).recordName);
  // The path names the player but not the purchase, so each purchase writes over the one before.
  const std::string path = "InappInfo/" + userID;
  // Local time, as year-month-day and hour:minute:second.
  const std::string now = fmt::format("{:%F %T}", fmt::localtime(std::time(nullptr)));
  engine.backend.Write(path + "/time", DbValue(now));
  engine.backend.Write(path + "/itemName", DbValue(itemName));
  engine.backend.Write(path + "/Name", DbValue(game.dataMgr->userName));
}

}  // namespace hasol
