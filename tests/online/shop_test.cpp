/*
 * Checks what the shop offers, takes and gives. Pack offers and treasure odds are tested directly
 * on a record or a random source. ShopFlow then buys in the running game and compares the stored
 * record, the panels shown and the purchase entry in the database. Goods are paid with gold coins
 * at a single tap, while packs go through a confirmation panel. Sums are checked against the
 * stored balance, so the order of purchases within a test matters.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>

#include "battle/battle_manager.h"
#include "battle/buff_manager.h"
#include "online/owned_items.h"
#include "online/packs.h"
#include "online/shop_goods.h"
#include "record/data_manager.h"
#include "scenes/wiring.h"
#include "support/flow_test.h"

namespace hasol {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

// The legendary ranges begin where the heroic ones of OwnedItems end: heroes 28 to 41 are heroic
// and 42 to 51 legendary.
const std::string kLegendaryHero = "hero:(4[2-9]|5[01])";
const std::string kLegendaryStrategist = "magic:1[5-7]";
const std::string kLegendaryEquipment = "weapon:1[3-6]|armor:1[0-2]|acc:7";

// Names a pack that can be bought "open" instead of giving its price, so the lists show why the
// others cannot be bought.
std::vector<std::string> Offers(const PlayerRecord& record, PackFamily family, int count) {
  std::vector<std::string> labels;
  for (int num = 0; num < count; ++num) {
    const PackOffer offer = OfferOf(record, {family, num});
    labels.push_back(offer.open ? "open" : offer.label);
  }
  return labels;
}

TEST(Packs, AreOfferedUntilTheyAreOwnedOrAtTheirLimit) {
  using enum PackFamily;
  // Pack 0 is the bundle of the other four. Owning one of those closes the bundle, and owning the
  // bundle marks the others as in effect, even one that was bought before.
  EXPECT_THAT(Offers({.normalPackage = {0, 0, 1, 0, 0}}, Normal, 5),
              ElementsAre("구매 불가", "open", "구매 완료", "open", "open"));
  EXPECT_THAT(Offers({.normalPackage = {1, 0, 1, 0, 0}}, Normal, 3),
              ElementsAre("구매 완료", "적용 중", "적용 중"));
  EXPECT_THAT(Offers({.oncePackage = {0, 1}}, Once, 2), ElementsAre("open", "구매 완료"));
  // The first number counts what is left of the pass, which is sold again at 0. The others count
  // purchases, of which three are allowed: 2 is still open and 3 is not.
  EXPECT_THAT(Offers({.monthPackage = {5, 2, 3, 0}}, Month, 4),
              ElementsAre("5회 남음", "open", "구매 완료", "open"));
  // While a pack is open its label is the price.
  EXPECT_EQ(OfferOf({}, {Month, 0}).label, "33,000원");
  EXPECT_EQ(OfferOf({}, {Month, 3}).label, "110,000원");
}

TEST(ShopGoods, OneTreasureInTenIsOfTheRarerPair) {
  Random random(7);
  std::map<int, int> drawn;
  for (int i = 0; i < 20'000; ++i) ++drawn[RollShopTreasure(random)];
  ASSERT_EQ(drawn.size(), 4U);
  // Of 20,000 draws, 6 and 7 should get 45 percent each and 8 and 9 five percent each. The fixed
  // seed keeps the counts from varying between runs, so the margin of 200 does not make the test
  // fail now and then.
  for (const auto& [treasure, share] : {std::pair{6, 9000}, {7, 9000}, {8, 1000}, {9, 1000}}) {
    EXPECT_NEAR(drawn[treasure], share, 200) << treasure;
  }
}

class ShopFlow : public FlowTest {
 protected:
  void OpenShop(int tab) {
    Tap("tab_5");
    Tap(fmt::format("shopTab_{}", tab));
  }
  void Buy(int num) {
    ScrollAndTap(fmt::format("goods_{}/buyButton", num));
    Wait(0.1);
  }
  // Leaves the pack's reward panel open and waits only briefly; the entry in the database may come
  // later, so tests wait for it on their own.
  void Obtain(int tab, const std::string& pack) {
    OpenShop(tab);
    ScrollAndTap("pack_" + pack + "/buyButton");
    Tap("confirmButton");
    Wait(0.1);
  }
  // There is one entry per player, and a later purchase overwrites it.
  std::string Purchase(const std::string& field) {
    return Database().Get("InappInfo/" + UserId() + '/' + field).Text();
  }
};

TEST_F(ShopFlow, TheLastGoldCoinsBuyGoldOnce) {
  // Exactly the price of one purchase, so the second one must fail and change neither balance.
  StartWith({{"17_gold_coin", "1000"}, {"19_max_story", "4"}});
  const Managers& game = *FindManagers(GetEngine());
  // Asked of the running game and not written as a number, because the reward depends on the
  // player's progress.
  const Gold pay = game.battleMgr->GetRewardCoin() * 1000;
  Tap("goldCoinButton");
  EXPECT_EQ(Text("rewardCoinTxt"), ChangeNumber(pay));
  Buy(0);
  EXPECT_EQ(Text("goldRewardTxt"), ChangeNumber(pay));
  EXPECT_EQ(Stored("14_gold"), std::to_string(pay));
  Buy(0);
  EXPECT_TRUE(Shows("금전이 부족합니다"));
  EXPECT_EQ(Stored("17_gold_coin"), "0");
  EXPECT_EQ(Stored("14_gold"), std::to_string(pay));
}

TEST_F(ShopFlow, TicketsAreSoldOnceADayAndEachPanelGetsItsThreeSeconds) {
  StartWith({{"17_gold_coin", "20000"}, {"49_castle_ticket", "-3"}, {"50_pvp_ticket", "2"}});
  OpenShop(4);
  Buy(1);
  Wait(2);
  Buy(2);
  Wait(2);
  // The castle panel appears at 0 seconds and the other at about 2.1, and it is now about 4.2. The
  // first has had its three seconds, the second has nearly one left, so a timer shared by both
  // would fail here or one second later.
  EXPECT_TRUE(IsShown("pvpReward"));
  EXPECT_FALSE(IsShown("castleReward"));
  Wait(1);
  EXPECT_FALSE(IsShown("rewardGoldCoinPanel"));

  // The daily limit must come from the stored record, since the running game is gone.
  Restart();
  OpenShop(4);
  for (const std::string button : {"goods_1/buyButton", "goods_2/buyButton"}) {
    EXPECT_FALSE(IsEnabled(button));
    EXPECT_EQ(Text(button + "/price"), "구매 완료");
    EXPECT_FALSE(IsShown(button + "/currency")) << "it is no price";
  }
  // A negative balance is not carried into the sum: -3 becomes 5, not 2.
  EXPECT_EQ(Stored("49_castle_ticket"), "5");
  EXPECT_EQ(Stored("50_pvp_ticket"), "7");
  EXPECT_EQ(Stored("17_gold_coin"), "10000");
}

TEST_F(ShopFlow, EachItemIsOfItsKindAndGrade) {
  // The seven goods cost 3,600,000 together, which leaves one coin.
  StartWith({{"17_gold_coin", "3600001"}});
  OpenShop(4);
  // Goods 3 to 9 in their order, hence the index num - 3 below.
  const std::string gives[] = {kHeroicHero,     kHeroicStrategist,    kHeroicEquipment,
                               kLegendaryHero,  kLegendaryStrategist, kLegendaryEquipment,
                               "treasure:[6-9]"};
  for (int num = 3; num <= 9; ++num) {
    Buy(num);
    EXPECT_THAT(OwnedItems(*this), testing::Contains(MatchesRegex(gives[num - 3]))) << num;
  }
  // Each purchase gives an item of another kind or grade, so no two can coincide and the count
  // must be seven.
  EXPECT_EQ(OwnedItems(*this).size(), 7U);
  EXPECT_EQ(Stored("17_gold_coin"), "1");
}

TEST_F(ShopFlow, AnOwnedHeroBecomesAPieceThatHisRosterShows) {
  // With all heroes owned, whichever one is drawn must be a duplicate, so the test does not depend
  // on the draw.
  std::string everyHero = "1";
  for (int i = 1; i < kHeroCount; ++i) everyHero += ",1";
  StartWith({{"17_gold_coin", "100000"}, {"24_hero_level", everyHero}, {"53_tuto_num", "35"}});
  OpenShop(4);
  Buy(3);
  const auto& pieces = FindManagers(GetEngine())->dataMgr->heroPiece;
  const auto bought = std::ranges::find(pieces, 1) - pieces.begin();
  // The stored list has one digit and a comma for each hero, so entry n stands at character 2n;
  // hero 3 is at character 6.
  EXPECT_EQ(Stored("25_hero_piece").at(2 * bought), '1');
  EXPECT_EQ(Stored("24_hero_level"), everyHero);
  Tap("tab_1");
  EXPECT_EQ(Text(fmt::format("cell_{}/pieces", bought)), "1");
}

TEST_F(ShopFlow, EveryPackPaysAndIsRecorded) {
  struct Case {
    int tab;
    std::string pack, recordName;
    int special, tickets = 0;
  };
  // The bundle normal_0 is left out, because owning a single pack of its family closes it. Where
  // no tickets are given, the pack pays none.
  const Case cases[] = {{0, "normal_1", "기본팩_1", 0},      {0, "normal_2", "기본팩_2", 0},
                        {0, "normal_3", "기본팩_3", 0},      {0, "normal_4", "기본팩_4", 0},
                        {1, "once_0", "한정팩_1", 600},      {1, "once_1", "한정팩_2", 1200},
                        {1, "once_2", "한정팩_3", 4500},     {1, "once_3", "한정팩_4", 5000},
                        {1, "once_4", "한정팩_5", 250},      {1, "once_5", "한정팩_6", 5000},
                        {1, "once_6", "한정팩_7", 10000},    {1, "once_7", "한정팩_8", 10000},
                        {2, "month_0", "월정액_1", 0, 3},    {2, "month_1", "월정액_2", 2000},
                        {2, "month_2", "월정액_3", 2000},    {2, "month_3", "월정액_4", 2000},
                        {3, "special_0", "인수_1", 30},      {3, "special_1", "인수_2", 200},
                        {3, "special_2", "인수_3", 450},     {3, "special_3", "인수_4", 1500},
                        {3, "special_4", "인수_5", 2500, 3}, {3, "special_5", "인수_6", 5000, 10}};
  StartWith({{"49_castle_ticket", "-1"}, {"50_pvp_ticket", "0"}});
  int special = 0, tickets = 0;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.pack);
    Obtain(each.tab, each.pack);
    EXPECT_TRUE(IsShown("packPanel"));
    // The expected total grows inside the comparison, so a wrong payment also shows in the packs
    // after it.
    EXPECT_EQ(Stored("15_special"), std::to_string(special += each.special));
    EXPECT_EQ(Stored("50_pvp_ticket"), std::to_string(tickets += each.tickets));
    // The entry still holds the previous pack at first, so the test waits until the name has
    // changed.
    EXPECT_TRUE(WaitUntil([&] { return Purchase("itemName") == each.recordName; }, 6.5));
  }
  EXPECT_EQ(Purchase("Name"), nickname);
  EXPECT_THAT(Purchase("time"), MatchesRegex("[0-9-]{10} [0-9:]{8}"));
  // The castle tickets began at -1 and still end at 16, the same as the duel tickets that began at
  // 0.
  EXPECT_EQ(Stored("49_castle_ticket"), "16");
  EXPECT_EQ(Stored("57_normal_package"), "0,1,1,1,1");
  EXPECT_EQ(Stored("58_once_package"), "1,1,1,1,1,1,1,1");
  // The pass is stored as the 30 days it runs, the other three as one purchase each.
  EXPECT_EQ(Stored("59_month_package"), "30,1,1,1");
  for (const std::string& item : {kLegendaryHero, kLegendaryStrategist, kLegendaryEquipment}) {
    EXPECT_THAT(OwnedItems(*this), testing::Contains(MatchesRegex(item)));
  }

  Obtain(3, "event_0");
  // This pack pays a random amount between 5000 and 7000. The running total of the packs before it
  // is subtracted to find the amount, which the panel must then show as well.
  const int paid = std::stoi(Stored("15_special")) - special;
  EXPECT_TRUE(paid >= 5000 && paid <= 7000) << paid;
  EXPECT_TRUE(Shows(fmt::format("인수 {}개", paid)));
  EXPECT_EQ(Stored("77_event_val"), "1");
  EXPECT_TRUE(WaitUntil([&] { return Purchase("itemName") == "이벤트_1"; }, 3.5));
}

TEST_F(ShopFlow, TheBundleIsOffSaleAtOnceAndSwitchesOnTheBuffs) {
  Start();
  OpenShop(0);
  ScrollAndTap("pack_normal_0/buyButton");
  EXPECT_EQ(Text("packContentsTxt"),
            "아래 네 가지 효과 모두 영구 적용\n공격력 5배 · 이동 속도 2배\n금화 보너스 5배 · 대장 "
            "보상 5배\n인수 600개");
  // Cancelling first shows that the pack is still for sale afterwards.
  Tap("cancelButton");
  Obtain(0, "normal_0");
  EXPECT_EQ(Text("pack_normal_0/buyButton"), "구매 완료");
  EXPECT_FALSE(IsEnabled("pack_normal_1/buyButton"));
  EXPECT_TRUE(IsShown("normalPack_0") && IsShown("normalPack_3"));
  // The premium currency has a panel of its own that follows the pack's, so it is looked for after
  // three seconds and must be gone about three seconds later.
  Wait(3);
  EXPECT_EQ(Text("specialRewardTxt"), "600개 획득");
  EXPECT_THAT(FindManagers(GetEngine())->buffMgr->isBuff, testing::Each(true));
  Wait(3.2);
  EXPECT_FALSE(IsShown("specialRewardPanel"));
  EXPECT_EQ(Purchase("itemName"), "통합팩");
}

TEST_F(ShopFlow, TheThirdMonthPackIsTheLast) {
  StartWith({{"59_month_package", "0,2,0,0"}});
  OpenShop(2);
  EXPECT_EQ(Text("pack_month_1/monthPackageInfoTxt"), "(2/3)회 구매 가능");
  Obtain(2, "month_1");
  EXPECT_EQ(Text("pack_month_1/monthPackageInfoTxt"), "(3/3)회 구매 가능");
  // The limit is reached, so the tap must not even open the confirmation.
  Tap("pack_month_1/buyButton");
  EXPECT_FALSE(IsShown("purchasePanel"));
}

TEST_F(ShopFlow, NothingIsGivenUnlessItIsConfirmedAndOnSale) {
  Start();
  OpenShop(1);
  Tap("pack_once_0/buyButton");
  EXPECT_TRUE(Shows("청구되지 않습니다"));
  Back();
  EXPECT_FALSE(IsShown("purchasePanel"));

  // The setting is read when the game starts, so the file is written before the restart.
  std::ofstream(DataFolder() / "settings.toml") << "pack_purchases = false";
  Restart();
  Obtain(1, "once_0");
  EXPECT_TRUE(Shows("구매할 수 없습니다"));
  // Covers both attempts, as the record outlives the restart: the pack pays 600, so neither going
  // back nor confirming while purchases are off has given it.
  EXPECT_EQ(Stored("15_special"), "0");
}

}  // namespace
}  // namespace hasol
