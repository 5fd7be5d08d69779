// The gate-breaking battle on the field: the gates, their missiles, and where they stand.

#include "battle/battle_manager.h"
#include "battle/hero_control.h"
#include "battle/move_arrow.h"
#include "platform/physics.h"
#include "scenes/main_scene.h"

namespace hasol {
namespace {

// In pixels of a gate's sheet. The gate's origin is the middle of its door, where the hits land.
constexpr Vec2 kSheetSize{400, 400};
constexpr Vec2 kDoorCentre{97, 328};
constexpr std::array<Vec2, kArcherStands> kArcherFeet{{{70, 215},
                                                       {130, 215},
                                                       {190, 215},
                                                       {250, 215},
                                                       {310, 215},
                                                       {120, 135},
                                                       {175, 135},
                                                       {230, 135},
                                                       {285, 135},
                                                       {340, 135}}};

/// Makes the archers small enough to stand side by side.
constexpr float kStandScale = 0.72f;
/// Keeps the upper walk's archers under the buttons in the sky.
constexpr float kGateZoom = 0.86f;
/// From the door to the contact trigger when the march stops, in world units.
constexpr float kReach = 0.87f;
/// In front of the archers.
constexpr int kMissileOrder = 1200;

// In the world. The gate starts beyond the right edge.
constexpr Vec2 kGateStand{3.72f, 1.74f};
constexpr Vec2 kStepForward{0, -0.1f};

Vec2 FromSheet(Vec2 pixel) {
  return Vec2{pixel.x - kDoorCentre.x, kDoorCentre.y - pixel.y} * (1 / kPixelsPerUnit);
}

void AddSheet(Node& parent, const std::string& sprite) {
  Node& picture = parent.AddChild("picture");
  picture.size = kSheetSize * (1 / kPixelsPerUnit);
  picture.SetPosition(FromSheet(kSheetSize * 0.5f));
  picture.Add<Image>(sprite);
}

void BuildGate(const Managers& game, Node& gate, const std::string& look) {
  gate.Add<BoxCollider>(Vec2{2 * kReach, 1}).SetEnabled(false);
  AddSheet(gate, "gate/wall_" + look);
  Node& door = gate.AddChild("Door");
  AddSheet(door, "gate/door_" + look);
  door.Add<HeroControl>(*game.battleMgr, *game.soundMgr);

  Node& stands = gate.AddChild("Archer_Pos");
  for (int i = 0; i < kArcherStands; ++i) {
    Node& stand = stands.AddChild("Pos_" + std::to_string(i));
    stand.SetScale(kStandScale);
    stand.SetPosition(FromSheet(kArcherFeet[i]) + Vec2{0, kStandScale * kArcherScale / 2});
  }
}

}  // namespace

void BuildGates(MainScene& scene) {
  const Managers& game = scene.game;
  for (int i = 1; i <= kGateLooks; ++i) {
    const std::string look = std::to_string(i);
    game.pool->Define(PoolFamily::Castle, "Castle_" + look,
                      [&game, look](Node& gate) { BuildGate(game, gate, look); });
  }
  for (const char* name : {"Arrow", "Rock"}) {
    game.pool->Define(PoolFamily::Effect, name, [&game, name](Node& missile) {
      missile.Add<Animator>(name);
      missile.Add<MoveArrow>(*game.battleMgr);
      missile.sortingOrder = kMissileOrder;
    });
  }

  CastleView& view = game.battleMgr->castleView;
  const Node& playerStand = *game.battleMgr->view.playerPosition;
  Node& field = *playerStand.Parent();
  view.enemyCastlePosition = &field.AddChild("enemyCastlePosition");
  view.enemyCastlePosition->SetPosition(kGateStand);
  view.enemyCastlePosition->SetScale(kGateZoom);
  view.playerCastlePosition = &field.AddChild("playerCastlePosition");
  view.playerCastlePosition->SetPosition(playerStand.Position() + kStepForward);
  view.enemyCastleSlider =
      &AddBar(*scene.layers.field, "enemyCastleSlider", kOpponentBarBox, Rgb(0xE2452F));
  view.enemyCastleSlider->node.Hide();
}

}  // namespace hasol
