// The draw screen, and its tables for 1, 11 and 33 cards.

#include "items/gatcha_manager.h"
#include "platform/numbers.h"
#include "scenes/item_screens.h"

namespace hasol {
namespace {

// The margin is the same on both sides, since 30 + 620 + 30 fills the dialog's width of 680.
constexpr float kMargin = 30, kInnerWidth = 620;

// Describes one results table: the side of a card, the distance from one card to the next across
// and down, the number of cards in each row, and the size of their names.
struct TableLayout {
  float side;
  Vec2 pitch;
  std::vector<int> rows;
  float nameSize;
};

void AddBanner(Node& body) {
  Node& banner = AddGround(body, "banner", {kMargin, 150, kInnerWidth, 270}, "ui/inset");
  Node& inside = banner.AddChild("inside", BoxOf(banner).Inset(4));
  // The light and the rays are far larger than the banner, so they go into a clipped child. The
  // prizes are added to the banner itself and are not clipped by it.
  inside.clipsChildren = true;
  AddGround(inside, "light", {-94, -170, 800, 600}, "ui/glow", Rgb(0xB8322B));
  AddGround(inside, "rays", {-144, -320, 900, 900}, "effect/rays", kPaleGold.WithAlpha(0.3f));
  constexpr struct {
    const char *icon, *title;
    Rect box;
  } kPrizes[] = {{"icon/draw_magic", "책사", {40, 50, 150, 150}},
                 {"icon/draw_hero", "장수", {220, 20, 180, 180}},
                 {"icon/draw_weapon", "장비", {430, 50, 150, 150}}};
  for (const auto& [icon, title, box] : kPrizes) {
    AddPicture(banner, "prize", box, icon);
    // Although the middle picture is larger, the titles line up: 20 + 180 + 8 and 50 + 150 + 8
    // both give 208.
    AddText(banner, "title", {box.x, box.Bottom() + 8, box.w, 40}, title, Outlined(28));
  }
}

void AddOdds(Node& body) {
  constexpr float kPitch = kInnerWidth / kDrawBands.size();
  float x = kMargin + kInnerWidth, from = 0;
  for (const GradeBand& band : kDrawBands) {
    // The plates are laid from right to left, so the first band ends up at the right edge. With
    // five bands the pitch would be 124 and the first plate's slot would start at 650 - 124 = 526.
    x -= kPitch;
    Node& plate = AddGround(body, "odds", {x + 3, 434, kPitch - 6, 84}, FrameSpriteOf(band.grade));
    AddText(plate, "grade", {0, 12, plate.size.x, 30}, std::string(LookOf(band.grade).name),
            Outlined(22));
    // The bounds are cumulative, so a band's chance is its bound less the previous one, which
    // exchange returns while storing the new one. Bounds of 1, 5 and 20 would show 1%, 4% and 15%.
    // The bands must be in rising order, or a chance would come out negative.
    AddText(plate, "chance", {0, 42, plate.size.x, 30},
            FormatGeneral(band.below - std::exchange(from, band.below)) + "%",
            Outlined(22, kPaleGold));
  }
}

void AddOffers(GatchaManager& draws, Node& body) {
  constexpr float kPitch = kInnerWidth / kDrawBatches.size();
  for (int num = 1; const DrawBatch& batch : kDrawBatches) {
    const float x = kMargin + kPitch * static_cast<float>(num - 1) + 3;
    Node& offer = AddGround(body, "offer", {x, 534, kPitch - 6, 152}, "ui/card");
    AddPicture(offer, "coin", {14, 12, 32, 32}, "icon/gold_coin");
    AddText(offer, "coins", {48, 12, offer.size.x - 62, 32},
            "금전 +" + FormatNumber(batch.goldCoins), Bold(20, kPaleGold, Align::Right));
    // The action copies num, the offer's number counted from 1, and not the number of cards.
    // ButtonStartGacha must therefore count the offers in the order of kDrawBatches.
    const PriceButton button =
        AddPriceButton(offer, "gachaButton_" + std::to_string(num), {8, 52, offer.size.x - 16, 92},
                       std::to_string(batch.draws) + "회 뽑기", "icon/special",
                       [&draws, num] { draws.ButtonStartGacha(num); });
    button.price->SetText(FormatNumber(batch.price));
    // The increment sits in the condition so that it runs on each pass, while the label is kept
    // just for the first offer.
    if (num++ == 1) draws.view.singlePriceTxt = button.price;
  }
}

void AddTables(const MainScene& scene, GatchaManager& draws) {
  // AddRevealStage fills this through the pointer, so its parts can be copied into the view only
  // after that call.
  PriceButton again{};
  RevealStage& stage = AddRevealStage(
      scene, "gatchaResultPanel", kScreen, "뽑기 결과",
      [&draws] { draws.ButtonCloseGatchaResult(); }, &again);
  draws.view.gatchaResultPanel = &stage;
  draws.view.reGatchaButton = again.button;
  draws.view.reGachaTxt = again.caption;
  draws.view.reGachaSpecialTxt = again.price;

  // The rows add up to 1, 4 + 3 + 4 = 11 and 6 + 5 + 6 + 5 + 6 + 5 = 33 cards. A single card has
  // no neighbour, so its pitch stays zero.
  const TableLayout layouts[] = {{200, {}, {1}, 36},
                                 {140, {168, 220}, {4, 3, 4}, 24},
                                 {98, {114, 150}, {6, 5, 6, 5, 6, 5}, 18}};
  for (std::size_t i = 0; const auto& [side, pitch, rows, nameSize] : layouts) {
    Node& panel = stage.view.table->AddChild("resultPanel_" + std::to_string(i + 1), kScreen);
    // The widest rows still fit the screen: six cards take 5 * 114 + 98 = 668 pixels and four take
    // 3 * 168 + 140 = 644.
    const std::vector<Rect> boxes = CentredRows({360, 626}, side, pitch, rows);
    // The index advances here, after the panel's name has used i + 1, so "resultPanel_1" belongs
    // to layout 0. The order must match that of the offers for a draw to open a table of the right
    // size.
    draws.view.layouts.at(i++) = {&panel, AddRevealCards(panel, "result", boxes, nameSize)};
  }
}

}  // namespace

void BuildDraws(MainScene& scene) {
  GatchaManager& draws = *scene.game.gatchaMgr;
  // The menu must already be built, since its draw button gets its action here.
  scene.menu.draw.button->onClick = [&draws] { draws.ButtonOpenGatcha(); };

  const Dialog dialog = scene.AddClosableDialog("gatchaPanel", {680, 716}, "뽑기",
                                                [&draws] { draws.ButtonCloseGatcha(); });
  draws.view.gatchaPanel = dialog.root;
  Node& balance = AddGround(*dialog.body, "balance", {210, Dialog::kTop + 8, 260, 46}, "ui/pill");
  AddPicture(balance, "icon", {10, 6, 34, 34}, "icon/special");
  draws.view.specialTxt =
      &AddText(balance, "gachaSpecialTxt", {50, 0, 192, 46}, "", Bold(22, kWhite, Align::Right));

  AddBanner(*dialog.body);
  AddOdds(*dialog.body);
  AddOffers(draws, *dialog.body);
  AddTables(scene, draws);
}

}  // namespace hasol
