// Drives the loader scene: adds the main scene behind an opaque overlay, fades the overlay out and
// unloads itself.
#pragma once

#include <map>
#include <string>

#include "platform/behaviour.h"
#include "platform/scenes.h"

namespace hasol {

inline constexpr char kTitleScene[] = "TitleScene";
inline constexpr char kLoaderScene[] = "SceneLoader";
inline constexpr char kMainScene[] = "MainScene";

class SceneLoader : public Behaviour {
 public:
  SceneLoader(Node& node, Node& fadeCg) : Behaviour(node), fadeCg(fadeCg) {}

  void Start() override { StartRoutine(LoadAll()); }

  float fadeDuration = 1;

 private:
  void InitSceneInfo() { loadScenes[kMainScene] = LoadMode::Additive; }
  Routine LoadAll();
  Routine LoadScene(std::string sceneName, LoadMode mode);
  Routine Fade(float finalAlpha);

  Node& fadeCg;
  std::map<std::string, LoadMode> loadScenes;
};

}  // namespace hasol
