// The templates of the figures.

#include "platform/animator.h"
#include "platform/engine.h"
#include "scenes/main_scene.h"

namespace hasol {

// PENDING (battle): HeroControl, a BoxCollider that is off until it is wanted, the pooled enemies.
void DefineFigures(MainScene& scene) {
  for (const auto& [name, puppet] : scene.engine.assets.Puppets()) {
    if (!name.starts_with("Player_") && !name.starts_with("Hero_") && !name.starts_with("Magic_"))
      continue;
    scene.engine.templates.Define(name,
                                  [&shown = puppet](Node& node) { node.Add<Animator>(shown); });
  }
}

}  // namespace hasol
