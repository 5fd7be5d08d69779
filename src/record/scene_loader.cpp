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
  co_await FadeOverlay(&fadeCg, finalAlpha, fadeDuration);
  engine.scenes.Unload(kLoaderScene);
}

Routine FadeOverlay(Node* overlay, float finalAlpha, float seconds) {
  overlay->blocksPointer = true;
  float& alpha = overlay->tint.a;
  const float speed = std::abs(alpha - finalAlpha) / seconds;
  while (std::abs(alpha - finalAlpha) > 1e-6f) {
    const float step = speed * co_await NextFrame();
    alpha += std::clamp(finalAlpha - alpha, -step, step);
  }
  overlay->blocksPointer = false;
}

}  // namespace hasol
