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
constexpr float kCompanionY = kGroundY + 1.25f / 2;

constexpr Vec2 kPlayerStand{-0.49f, kGeneralY};
// Slot 1 stands further back than slot 0, and slot 2 nearer, as their sorting orders say.
constexpr std::array<Vec2, kSlotCount> kHeroStands{
    {{-1.44f, kCompanionY}, {-1.2f, kCompanionY + 0.46f}, {-1.25f, kCompanionY - 0.38f}}};
constexpr std::array<Vec2, kSlotCount> kMagicStands{
    {{-2.3f, kCompanionY}, {-1.95f, kCompanionY + 0.46f}, {-2.0f, kCompanionY - 0.38f}}};

/// Beyond the right edge, even for the largest boss.
constexpr Vec2 kFrontEnemyStand{4, kGeneralY};
constexpr std::array<Vec2, kLargestWave> kEnemyOffsets{{{0, 0},
                                                        {0.42f, 0.2f},
                                                        {0.55f, -0.2f},
                                                        {0.88f, 0.34f},
                                                        {1.02f, 0.02f},
                                                        {1.0f, -0.33f},
                                                        {1.38f, 0.42f},
                                                        {1.5f, -0.08f},
                                                        {1.52f, -0.36f},
                                                        {0.42f, -0.48f}}};

/// Its right edge is at x = 0.25. At the highest speed a step is half a unit, far less than its
/// depth.
constexpr Vec2 kTriggerCentre{-0.75f, kGeneralY};
constexpr Vec2 kTriggerSize{2, 6};

Node& AddAt(Node& field, std::string name, Vec2 position) {
  Node& node = field.AddChild(std::move(name));
  node.SetPosition(position);
  return node;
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
        &AddAt(field, "enemyPosition_" + std::to_string(i), kFrontEnemyStand + kEnemyOffsets[i]);
  }
  Node& bossGround = AddAt(field, "bossGround", {kFrontEnemyStand.x, kGroundY});
  view.bossPosition = &AddAt(bossGround, "bossPosition", {0, kGeneralY - kGroundY});
  for (int i = 0; i < kSlotCount; ++i) {
    view.magicPosition[i] = &AddAt(field, "magicPosition_" + std::to_string(i), kMagicStands[i]);
    view.heroPosition[i] = &AddAt(field, "heroPosition_" + std::to_string(i), kHeroStands[i]);
  }
  view.playerPosition = &AddAt(field, "playerPosition", kPlayerStand);
}

}  // namespace hasol
