// The templates of the figures. The same one stands on the field and inside a panel.

#include "battle/enemy_control.h"
#include "battle/hero_control.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "record/object_pooling.h"
#include "scenes/main_scene.h"

namespace hasol {
namespace {

struct FigureFamily {
  std::string_view prefix;
  /// World units from his centre to the contact trigger when the march stops.
  float reach;
  bool isSoldier;  ///< Of the waves and the gates, and so pooled.
};

// Heroes and strategists touch the trigger only as bosses, who are large and stand back far enough
// that the mounted general hides none of them; a general touches it only as a duel opponent, who
// stands clear of the protagonist; and a wave's front soldier shows his face beside the horse.
constexpr FigureFamily kFamilies[] = {
    {"Player_", 0.95f, false},
    {"Hero_", 1.4f, false},
    {"Magic_", 1.4f, false},
    {"Enemy_", 0.95f, true},
};

}  // namespace

void DefineFigures(MainScene& scene) {
  for (const auto& [name, puppet] : scene.engine.assets.Puppets()) {
    for (const FigureFamily& family : kFamilies) {
      if (!name.starts_with(family.prefix)) continue;
      const auto build = [&game = scene.game, &shown = puppet, &family](Node& node) {
        node.Add<Animator>(shown);
        node.Add<HeroControl>(*game.battleMgr, *game.soundMgr);
        if (family.isSoldier) node.Add<EnemyControl>();
        node.Add<BoxCollider>(Vec2{2 * family.reach, 1}).SetEnabled(false);
      };
      if (family.isSoldier) {
        scene.game.pool->Define(PoolFamily::Character, name, build);
      } else {
        scene.engine.templates.Define(name, build);
      }
    }
  }
}

}  // namespace hasol
