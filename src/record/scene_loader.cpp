#include "record/scene_loader.h"

#include "platform/engine.h"

namespace hasol {

Routine SceneLoader::LoadAll() {
  InitSceneInfo();
  fadeCg.tint.a = 1;
  for (const auto& entry : loadScenes) co_await LoadScene(entry.first, entry.second);
  co_await Fade(0);
}

Routine SceneLoader::LoadScene(std::string sceneName, LoadMode mode) {
  const auto load = engine.scenes.LoadAsync(std::move(sceneName), mode);
  while (!load->isDone) co_await NextFrame();
  engine.scenes.SetActive(engine.scenes.Loaded().back().name);
}

Routine SceneLoader::Fade(float finalAlpha) {
  engine.scenes.SetActive(kMainScene);
  fadeCg.blocksPointer = true;
  float& alpha = fadeCg.tint.a;
  const float speed = std::abs(alpha - finalAlpha) / fadeDuration;
  while (std::abs(alpha - finalAlpha) > 1e-6f) {
    co_await NextFrame();
    // In real time: without a network the game stands still, and the panel that says so is under
    // the overlay.
    const float step = speed * engine.time.realDelta;
    alpha += std::clamp(finalAlpha - alpha, -step, step);
  }
  fadeCg.blocksPointer = false;
  engine.scenes.Unload(kLoaderScene);
}

}  // namespace hasol
