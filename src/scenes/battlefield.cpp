// The battlefield in the world: the landscape, the figures' stands and the contact trigger. A stand
// is the centre of its figure's frame, which is half the figure's scale above his feet.

#include "battle/backdrop.h"
#include "battle/battle_manager.h"
#include "battle/camera_shake.h"
#include "battle/collider_check.h"
#include "platform/engine.h"
#include "scenes/main_scene.h"

namespace hasol {
namespace {

constexpr Rect kLandscapeBox{0, 98, 720, 432};
constexpr int kLandscapeOrder = -100;

constexpr float kGroundY = 1.6f;
constexpr float kGeneralY = kGroundY + 1.75f / 2;
constexpr float kCompanionHeight = 1.25f, kSoldierHeight = 1.75f;
/// Whoever is not in the front line is seen from further away, or the crowds would hide each other.
constexpr float kCompanionZoom = 0.8f, kRearRankZoom = 0.82f;

constexpr Vec2 kPlayerStand{-0.49f, kGeneralY};
// Where their feet are, like the squares of one colour on a chessboard. Slot 1 stands further back
// than slot 0, and slot 2 nearer, as their sorting orders say.
constexpr std::array<Vec2, kSlotCount> kHeroFeet{
    {{-1.56f, 1.66f}, {-1.24f, 2.06f}, {-1.16f, 1.24f}}};
constexpr std::array<Vec2, kSlotCount> kMagicFeet{
    {{-2.36f, 1.66f}, {-2.02f, 2.06f}, {-1.98f, 1.24f}}};

/// Beyond the right edge, even for the largest boss.
constexpr Vec2 kFrontEnemyFeet{4, kGroundY};
constexpr std::array<Vec2, kLargestWave> kEnemyOffsets{{{0, 0},
                                                        {0.56f, 0.3f},
                                                        {0.68f, -0.16f},
                                                        {1.08f, 0.42f},
                                                        {1.14f, 0.06f},
                                                        {1.14f, -0.3f},
                                                        {1.56f, 0.46f},
                                                        {1.6f, 0.02f},
                                                        {1.62f, -0.32f},
                                                        {0.46f, -0.38f}}};

/// Its right edge is at x = 0.25. At the highest speed a step is half a unit, far less than its
/// depth.
constexpr Vec2 kTriggerCentre{-0.75f, kGeneralY};
constexpr Vec2 kTriggerSize{2, 6};

Node& AddAt(Node& field, std::string name, Vec2 position) {
  Node& node = field.AddChild(std::move(name));
  node.SetPosition(position);
  return node;
}

/// For a figure whose frame is `height` units high before the zoom.
Node* AddStand(Node& field, std::string name, Vec2 feet, float height, float zoom) {
  Node& stand = AddAt(field, std::move(name), feet + Vec2{0, height * zoom / 2});
  stand.SetScale(zoom);
  return &stand;
}

}  // namespace

void BuildBattlefield(MainScene& scene) {
  BattleManager& battle = *scene.game.battleMgr;
  BattleView& view = battle.view;
  Node& field = scene.world.AddChild("battlefield");

  Node& landscape = AddAt(field, "bgQuad", kWorldToScreen.Unapply(kLandscapeBox.Centre()));
  landscape.size = Vec2{kLandscapeBox.w, kLandscapeBox.h} * (1 / kPixelsPerUnit);
  landscape.sortingOrder = kLandscapeOrder;
  for (int i = 0; i < kLandscapes; ++i) {
    view.bgMatereal[i] = &scene.engine.assets.GetSprite("land/" + std::to_string(i));
  }
  view.bgRender = &landscape.Add<Backdrop>(*view.bgMatereal[0]);
  view.cameraMgr = &field.AddChild("cameraMgr").Add<CameraShake>();
  view.colCheck =
      &AddAt(field, "colCheck", kTriggerCentre).Add<ColliderCheck>(kTriggerSize, [&battle] {
        battle.StopMove();
      });

  for (int i = 0; i < kLargestWave; ++i) {
    view.enemyPosition[i] =
        AddStand(field, "enemyPosition_" + std::to_string(i), kFrontEnemyFeet + kEnemyOffsets[i],
                 kSoldierHeight, i == 0 ? 1 : kRearRankZoom);
  }
  Node& bossGround = AddAt(field, "bossGround", kFrontEnemyFeet);
  view.bossPosition = &AddAt(bossGround, "bossPosition", {0, kGeneralY - kGroundY});
  for (int i = 0; i < kSlotCount; ++i) {
    view.magicPosition[i] = AddStand(field, "magicPosition_" + std::to_string(i), kMagicFeet[i],
                                     kCompanionHeight, kCompanionZoom);
    view.heroPosition[i] = AddStand(field, "heroPosition_" + std::to_string(i), kHeroFeet[i],
                                    kCompanionHeight, kCompanionZoom);
  }
  view.playerPosition = &AddAt(field, "playerPosition", kPlayerStand);
}

}  // namespace hasol
