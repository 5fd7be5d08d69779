// The tables on which draws and merges turn their cards, and the effects of the collection.

#include "platform/animator.h"
#include "platform/engine.h"
#include "record/exit_manager.h"
#include "scenes/item_screens.h"
#include "scenes/item_widgets.h"

namespace hasol {
namespace {

constexpr float kButtonHeight = 84, kButtonWidth = 260;
constexpr float kSmallCardSide = 130;  ///< Above it, the mark of a new item grows with its card.
constexpr float kShockwavePixels = 170;

}  // namespace

// Must run before an effect of the collection is asked for by name, since it is what registers
// them.
void DefineItemEffects(MainScene& scene) {
  for (const auto& [name, puppet] : scene.engine.assets.Puppets()) {
    if (!name.starts_with("Gatcha_")) continue;
    // The capture refers to the puppet inside the assets and copies nothing, so the assets must
    // outlive the pool's definitions.
    scene.game.pool->Define(PoolFamily::Gatcha, name,
                            [&shown = puppet](Node& node) { node.Add<Animator>(shown); });
  }
  scene.engine.templates.Define("P_Shockwave_02_Epic", [](Node& node) {
    // The scale sits on a child, which leaves the outer node's own scale free for whoever places
    // the effect. The animator is given the outer node's name, not "wave".
    Node& wave = node.AddChild("wave");
    wave.SetScale(kShockwavePixels);
    wave.Add<Animator>(node.name);
  });
}

// `again` is both a switch and a result. When it is null, the stage has one centred button to
// leave; otherwise a second button is built and written to it. That button gets no action here, so
// the caller has to set one.
RevealStage& AddRevealStage(const MainScene& scene, std::string name, Rect box, std::string title,
                            const Action& close, PriceButton* again) {
  Node& root = AddCover(*scene.layers.popups, std::move(name), kScreen, kBlack.WithAlpha(0.2f));
  root.Hide();
  RevealStage& stage = root.Add<RevealStage>(scene.game);

  Node& ground = AddFill(root, "ground", box, kNight);
  ground.clipsChildren = true;
  const Vec2 centre = BoxOf(ground).Centre();
  // Squares around the middle of the ground, in its own coordinates. They may be larger than the
  // ground, which clips them.
  const auto around = [&](float side) {
    return Rect{centre.x - side / 2, centre.y - side / 2, side, side};
  };
  stage.view.light = &AddPicture(ground, "light", around(1300), "ui/glow");
  stage.view.rays = &AddPicture(ground, "rays", around(1500), "effect/rays");
  AddFill(root, "trim", {0, box.y - 3, box.w, 3}, kTrim);

  const float margin = box.h * 0.06f;
  Node& ribbon = AddGround(root, "ribbon", {180, box.y + margin, 360, 68}, "ui/ribbon");
  AddText(ribbon, "title", {40, 0, 280, 64}, std::move(title), Outlined(30));
  stage.view.table = &root.AddChild("table", box);

  const float y = box.Bottom() - margin - kButtonHeight;
  // With two buttons, the first runs from 90 to 350 and the second from 370 to 630, which leaves
  // 90 on either side of a screen 720 wide.
  const float exitX = again ? 90 : (kScreenWidth - kButtonWidth) / 2;
  stage.view.exitButton = &AddButton(root, "exitButton", {exitX, y, kButtonWidth, kButtonHeight},
                                     "확인", again ? ButtonLook::Dark : ButtonLook::Gold, close)
                               .node;
  if (again) {
    *again = AddPriceButton(root, "reGatchaButton", {370, y, kButtonWidth, kButtonHeight},
                            "다시 뽑기", "icon/special");
    stage.view.reGatchaButton = &again->button->node;
  }
  // Added last so that it covers the cards and buttons, and with alpha 0 so that it is unseen
  // until it is used.
  stage.view.flash = AddFill(root, "flash", kScreen, kWhite.WithAlpha(0)).Get<Image>();

  // While cards are being turned the back key does nothing.
  scene.game.exitMgr->AddClosable(root, close, [&stage] { return stage.HasFinished(); });
  return stage;
}

std::vector<RevealCard> AddRevealCards(Node& parent, const std::string& name,
                                       const std::vector<Rect>& boxes, float nameSize) {
  // Cards are split over four layers rather than kept whole, so that the wide glow of one card
  // lies behind its neighbours' faces, and effects and marks lie in front of all faces. The layers
  // have equal boxes, so a position in one is valid in the others.
  Node& glows = parent.AddChild("glows", BoxOf(parent));
  Node& faces = parent.AddChild("cards", BoxOf(parent));
  Node& effects = parent.AddChild("effects", BoxOf(parent));
  Node& marks = parent.AddChild("marks", BoxOf(parent));
  std::vector<RevealCard> cards;
  for (const Rect box : boxes) {
    RevealCard card;
    // Grows the box by half its width on each side: a card of 130 gets a glow of 260.
    card.glow = AddGround(glows, "glow", box.Inset(-0.5f * box.w), "ui/glow").Get<Image>();
    card.back = &AddGround(faces, "back", box, "ui/card_back");
    card.cell = AddItemCell(faces, name + '_' + std::to_string(cards.size()), box,
                            {.kind = true, .nameSize = nameSize});
    card.newMark = &AddGround(marks, "newMark", {box.Right() - 48, box.y - 6, 52, 26}, "ui/round",
                              Rgb(0xDC3A30));
    AddText(*card.newMark, "text", BoxOf(*card.newMark), "신규", Outlined(18));
    // A card of 260 doubles the mark; one of 130 or less keeps it at its plain size, so that it
    // stays readable.
    card.newMark->SetScale(std::max(box.w / kSmallCardSide, 1.0f));
    card.anchor = &effects.AddChild("anchor");
    card.anchor->SetPosition(card.back->Position());
    // Makes the card's side the unit for effects under the anchor: one that is 1 wide appears as
    // wide as the card.
    card.anchor->SetScale(box.w);
    cards.push_back(std::move(card));
  }
  return cards;
}

// Centres each row by itself and all rows together. With centre.x 360, side 100, pitch.x 120 and a
// row of 3, x starts at 360 - (100 + 240) / 2 = 190 and the last box ends at 530, equally far from
// 360. Boxes come out row by row. An empty `rows` gives none, and a length of 0 leaves a blank
// row.
std::vector<Rect> CentredRows(Vec2 centre, float side, Vec2 pitch, const std::vector<int>& rows) {
  std::vector<Rect> boxes;
  float y = centre.y - (side + pitch.y * static_cast<float>(rows.size() - 1)) / 2;
  for (const int length : rows) {
    float x = centre.x - (side + pitch.x * static_cast<float>(length - 1)) / 2;
    for (int i = 0; i < length; ++i, x += pitch.x) boxes.push_back({x, y, side, side});
    y += pitch.y;
  }
  return boxes;
}

}  // namespace hasol
