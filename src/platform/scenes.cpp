/*
 * Stores builder functions by name and runs them on fresh nodes. A scene gets one node under the
 * world and one under the canvas, and both are destroyed together. Asynchronous loads are only
 * queued, and go through the same `Load` at the earliest on the second `AdvanceLoads` after the
 * request.
 */
#include "platform/scenes.h"

#include <algorithm>

#include "platform/assets.h"

namespace hasol {

void Scenes::Define(std::string name, Builder build) {
  builders[std::move(name)] = std::move(build);
}

void Scenes::Load(const std::string& name, LoadMode mode) {
  if (mode == LoadMode::Single) {
    while (!loaded.empty()) Unload(std::string(loaded.back().name));
    active = name;
  }
  const Scene scene{name, &world.AddChild(name), &canvas.AddChild(name, kScreen)};
  scene.canvas->MoveToBack();
  // Listed before its builder runs, so that `Active` can already find this scene when the builder
  // instantiates templates without a parent.
  loaded.push_back(scene);
  builders.at(name)(scene);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name, LoadMode mode) {
  return loads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{std::move(name), mode}));
}

void Scenes::Unload(const std::string& name) {
  const auto scene = std::ranges::find(loaded, name, &Scene::name);
  if (scene == loaded.end()) return;
  scene->world->Destroy();
  scene->canvas->Destroy();
  loaded.erase(scene);
}

const Scene& Scenes::Active() const {
  const auto scene = std::ranges::find(loaded, active, &Scene::name);
  // Falls back to the earliest scene still loaded if the active name isn't loaded; with no scenes
  // at all, `at` throws.
  return scene == loaded.end() ? loaded.at(0) : *scene;
}

void Scenes::AdvanceLoads() {
  // A scene is built by code, so there is nothing to fetch: a load is ready after one frame.
  for (std::size_t i = 0, count = loads.size(); i < count; ++i) {
    // The count was taken beforehand, so a load that a builder requests waits for the next call.
    // The reference is to the shared object, and stays valid when `loads` grows.
    SceneLoad& load = *loads[i];
    if (load.progress < SceneLoad::kHeldProgress) {
      load.progress = SceneLoad::kHeldProgress;
    } else if (load.allowActivation) {
      Load(load.name, load.mode);
      load.progress = 1;
      load.isDone = true;
    }
  }
  // Whoever holds the shared pointer can still read `isDone` afterwards.
  std::erase_if(loads, [](const auto& load) { return load->isDone; });
}

void Templates::Define(std::string name, Builder build) {
  builders[std::move(name)] = std::move(build);
}

std::vector<std::string> Templates::Names() const {
  std::vector<std::string> names;
  names.reserve(builders.size());
  for (const auto& [name, build] : builders) names.push_back(name);
  return names;
}

Node& Templates::Instantiate(std::string_view name, Node& parent) const {
  const auto found = builders.find(name);
  if (found == builders.end()) throw AssetError("missing template \"" + std::string(name) + '"');
  Node& node = parent.AddChild(found->first);
  found->second(node);
  return node;
}

}  // namespace hasol
