// The shop page with its five lists, the confirmation of a pack, and the reward panels of both.

#include <fmt/core.h>

#include "online/pack_counter.h"
#include "online/pack_reward_manager.h"
#include "online/shop_goods.h"
#include "online/shop_manager.h"
#include "platform/numbers.h"
#include "scenes/main_scene.h"
#include "scenes/reward_widgets.h"

namespace hasol {
namespace {

// Height of the tab strip. The lists start at this y and lose the same amount from their height,
// so strip and list together fill the page box.
constexpr float kTabHeight = 56;
// Distance from the top of one row to the top of the next. The card itself is 6 shorter, which
// leaves the gap between rows.
constexpr float kRowStep = 102;
// Measured inside a card of 704 by 96: the button ends at x 692 and y 86, so it keeps 12 free on
// the right and 10 above and below.
constexpr Rect kButtonBox{512, 10, 180, 76};

/// A list to which rows are added from the top down.
class Shelf {
 public:
  // Keeps a reference, so the list has to outlive the shelf. The shelf itself can be dropped once
  // its rows are added.
  explicit Shelf(ScrollView& list) : list(list) {}

  // Places the new card at the current height and then moves that height on. The first row sits at
  // y 6 and ends at 102, the second starts at 108. The returned card is where callers add their
  // button and extra labels, in coordinates relative to the card.
  Node& AddRow(std::string name, std::string_view sprite, std::string_view title,
               std::string description) {
    Node& row = AddGround(list.content, std::move(name), {8, height, 704, kRowStep - 6}, "ui/card");
    Node& well = AddGround(row, "well", {8, 7, 82, 82}, "ui/inset");
    AddPicture(well, "picture", BoxOf(well).Inset(4), sprite);
    AddText(row, "title", {104, 7, 390, 32}, std::string(title), Bold(24, kWhite, Align::Left));
    AddText(row, "description", {104, 40, 400, 48}, std::move(description),
            Regular(19, kSoftText, Align::Left));
    // The assignment inside the call does two jobs: it sets where the next row goes and makes the
    // content tall enough for this one. After one row both are 108, which includes a gap of 6
    // below the card.
    list.SetContentHeight(height += kRowStep);
    return row;
  }

 private:
  ScrollView& list;
  // Starts at 6 so that the space above the first card equals the gap between cards.
  float height = 6;
};

// Adds the packs of one family in the order of kPacks. Because the shelf remembers its height, a
// second call on the same shelf continues below the first family's rows.
void AddPacks(const Managers& game, Shelf& shelf, PackFamily family) {
  ShopManager::View& view = game.shopMgr->view;
  for (const PackTerms& terms : kPacks) {
    // A copy, which the button's handler below captures by value. The handler then stays valid
    // after the loop has moved on and this function has returned.
    const Pack pack = terms.pack;
    if (pack.family != family) continue;
    Node& row =
        shelf.AddRow("pack_" + KeyOf(pack), SpriteOf(pack), terms.title, ContentsText(pack));
    Button& button = AddButton(row, "buyButton", kButtonBox, PriceText(pack), ButtonLook::Gold,
                               [counter = game.packCounter, pack] { counter->ButtonPack(pack); });
    // The slot comes from the pack's record index and not from its place on the shelf, so
    // reordering kPacks moves the rows without mixing up the buttons. An index outside the table
    // throws here, while the screen is being built.
    view.packageButtons.at(RecordIndexOf(pack)) = {&button, &CaptionOf(button)};
    // Monthly packs other than kMonthPass get an extra label in the upper right of the row. The
    // slot is the pack's number less one, so number 1 fills slot 0. The label starts empty and its
    // text has to be set through the view.
    if (family == PackFamily::Month && pack.num != kMonthPass) {
      view.monthPackageInfoTxts.at(pack.num - 1) = &AddText(
          row, "monthPackageInfoTxt", {330, 8, 170, 30}, "", Bold(18, kPaleGold, Align::Right));
    }
  }
}

// The index in kShopGoods serves as the row's name and as the argument of ButtonGoldCoin, so the
// order of that table is part of the contract with the shop manager.
void AddGoods(ShopManager& shop, Shelf& shelf) {
  for (int num = 0; num < std::ssize(kShopGoods); ++num) {
    const ShopGoods& goods = kShopGoods[num];
    Node& row = shelf.AddRow(fmt::format("goods_{}", num), goods.sprite, goods.title,
                             std::string(goods.description));
    const PriceButton buy = AddPriceButton(
        row, "buyButton", kButtonBox, "구매", "icon/gold_coin",
        [&shop, num] { shop.ButtonGoldCoin(num); }, ButtonLook::Green);
    buy.price->SetText(FormatNumber(goods.price));
    // The view has one set of pointers for each of these kinds. If two goods shared such a kind,
    // the later one in the table would replace the earlier one's button, price and currency.
    if (goods.kind == GoodsKind::CastleTickets) {
      shop.view.dailyCastleButton = buy.button;
      shop.view.dailyCastleTxt = buy.price;
      shop.view.dailyCastleCoin = buy.currency;
    }
    if (goods.kind == GoodsKind::PvpTickets) {
      shop.view.dailyPvpButton = buy.button;
      shop.view.dailyPvpTxt = buy.price;
      shop.view.dailyPvpCoin = buy.currency;
    }
    // The gold icon and the amount label occupy the area of the description line, which also
    // starts at y 40. A description given to these goods would therefore share that space with the
    // amount.
    if (goods.kind == GoodsKind::Gold) {
      AddPicture(row, "gold", {104, 49, 30, 30}, "icon/gold");
      shop.view.rewardCoinTxt =
          &AddText(row, "rewardCoinTxt", {140, 40, 350, 48}, "", Bold(22, kYellow, Align::Left));
    }
  }
}

void AddPage(MainScene& scene) {
  ShopManager& shop = *scene.game.shopMgr;
  Node& page = *scene.pages[static_cast<int>(MainTab::Shop)];
  // The five titles match kTabCount, since the loop below reads a title and a mark for every tab.
  // The handler holds the shop manager by reference, so the manager must outlive the page.
  const TabRow tabs = AddTabRow(page, "shopTab", {0, 0, 720, kTabHeight},
                                {"기본팩", "한정팩", "월정액", "인수", "금전"},
                                [&shop](int index) { shop.ButtonShop(index); });
  // Filled in tab order, so the position in this vector equals the tab index and the constants
  // such as kMonthTab can select a shelf further down.
  std::vector<Shelf> shelves;
  for (int i = 0; i < ShopManager::kTabCount; ++i) {
    ScrollView& list = AddList(page, fmt::format("shopPanel_{}", i),
                               {0, kTabHeight, 720, kPageBox.h - kTabHeight});
    // Leaves the first list active and the other four inactive, so the page opens on tab 0.
    list.node.SetActive(i == 0);
    shelves.emplace_back(list);
    shop.view.shopPanels[i] = &list.node;
    shop.view.uiStateTxt[i] = tabs.titles[i];
    shop.view.uiStateMark[i] = tabs.marks[i];
  }
  AddPacks(scene.game, shelves[ShopManager::kNormalTab], PackFamily::Normal);
  AddPacks(scene.game, shelves[ShopManager::kOnceTab], PackFamily::Once);
  AddPacks(scene.game, shelves[ShopManager::kMonthTab], PackFamily::Month);
  // Event packs go in before special ones. Both calls use the same shelf, so the special rows
  // follow directly under the event rows.
  AddPacks(scene.game, shelves[ShopManager::kSpecialTab], PackFamily::Event);
  AddPacks(scene.game, shelves[ShopManager::kSpecialTab], PackFamily::Special);
  AddGoods(shop, shelves[ShopManager::kGoodsTab]);
}

// The dialog's own way of closing and the cancel button share one action, so both end in
// ButtonCancel and the counter learns of either.
void AddConfirmation(MainScene& scene) {
  PackCounter& counter = *scene.game.packCounter;
  const auto cancel = [&counter] { counter.ButtonCancel(); };
  const Dialog dialog = scene.AddClosableDialog("purchasePanel", {620, 508}, "패키지 구매", cancel);
  Node& body = *dialog.body;
  Node& note = AddGround(body, "note", {36, 282, 548, 100}, "ui/parchment");
  AddButton(body, "cancelButton", {60, 404, 230, 72}, "취소", ButtonLook::Dark, cancel);
  // Assigns the whole view at once, so a member left out here would fall back to its default. The
  // initialisers run in the order written, which is also the order in which the widgets join the
  // dialog, and that order must follow the declaration of the view.
  counter.view = {
      .purchasePanel = dialog.root,
      .packImg = &AddIconWell(body, "packImg", {36, 98, 132, 132}, ""),
      .packNameTxt =
          &AddText(body, "packNameTxt", {188, 104, 400, 44}, "", Bold(28, kWhite, Align::Left)),
      .packContentsTxt = &AddText(body, "packContentsTxt", {188, 150, 400, 118}, "",
                                  Regular(22, kSoftText, Align::Left)),
      .chargeTxt = &AddText(note, "chargeTxt", BoxOf(note).Inset(12), "", Bold(22, kInk)),
      .confirmButton = &AddButton(body, "confirmButton", {330, 404, 230, 72}, "무료로 받기",
                                  ButtonLook::Gold, [&counter] { counter.ButtonConfirm(); })};
}

// All four cards belong to one panel, so a purchase can show whichever of them it grants. The
// extra names label the card's text and, for the hero, its face picture.
void AddGoodsPanel(Node& layer, ShopManager::View& view) {
  RewardPanel& panel = AddRewardPanel(layer, "rewardGoldCoinPanel", kRewardOverPage, "상품 획득");
  view.rewardGoldCoinPanel = &panel;
  view.goldReward = AddRewardCard(panel, "goldReward", "goldRewardTxt");
  view.castleReward = AddRewardCard(panel, "castleReward");
  view.pvpReward = AddRewardCard(panel, "pvpReward");
  view.heroReward = AddRewardCard(panel, "heroReward", "heroRewardTxt", "heroFaceImg");
}

void AddPackPanels(Node& layer, PackRewardManager::View& view) {
  RewardPanel& panel = AddRewardPanel(layer, "packPanel", kRewardOverPage, "패키지 획득");
  view.packPanel = &panel;
  // The count comes from the view's own array, so the names normalPack_0, normalPack_1 and so on
  // stay in step with its slots if the size changes.
  for (std::size_t i = 0; i < view.normalPack.size(); ++i) {
    view.normalPack[i] = AddRewardCard(panel, fmt::format("normalPack_{}", i));
    view.normalPack[i].caption->SetStyle(Outlined(20));  // The bundle shows all four abreast.
  }
  view.oncePack = AddRewardCard(panel, "oncePack");
  view.twicePack = AddRewardCard(panel, "twicePack");
  view.heroPack = AddRewardCard(panel, "heroPack", "heroNameTxt", "heroFaceImage");
  view.specialPack = AddRewardCard(panel, "specialPack", "specialPackTxt");
  view.castleReward = AddRewardCard(panel, "castleReward", "castleRewardTxt");
  view.pvpReward = AddRewardCard(panel, "pvpReward", "pvpRewardTxt");

  // A second panel with its own title. The card specialPack above lives in packPanel, while
  // specialReward lives here, so they are shown by different panels.
  view.specialRewardPanel =
      &AddRewardPanel(layer, "specialRewardPanel", kRewardOverPage, "인수 획득");
  view.specialReward = AddRewardCard(*view.specialRewardPanel, "specialReward", "specialRewardTxt");
}

}  // namespace

// The managers must already exist, because each step stores widget pointers in a manager's view.
// Both reward panels go to the popup layer and not to the page, so they do not depend on which tab
// is active.
void BuildShop(MainScene& scene) {
  AddPage(scene);
  AddConfirmation(scene);
  AddGoodsPanel(*scene.layers.popups, scene.game.shopMgr->view);
  AddPackPanels(*scene.layers.popups, scene.game.packRewardMgr->view);
}

}  // namespace hasol
