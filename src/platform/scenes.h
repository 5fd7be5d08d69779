// Scenes and templates: the named recipes from which the tree of nodes is built.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/node.h"

namespace hasol {

struct Scene {
  std::string name;
  Node* world = nullptr;
  Node* canvas = nullptr;  ///< As large as the screen.
};

enum class LoadMode {
  Single,    ///< Replaces every loaded scene.
  Additive,  ///< Lies under the scenes that are loaded already.
};

struct SceneLoad {
  /// Where a load waits until it is allowed to activate.
  static constexpr float kHeldProgress = 0.9f;

  std::string name;
  LoadMode mode = LoadMode::Single;
  bool allowActivation = true;
  float progress = 0;
  bool isDone = false;
};

class Scenes {
 public:
  using Builder = std::function<void(const Scene&)>;

  Scenes(Node& world, Node& canvas) : world(world), canvas(canvas) {}

  void Define(std::string name, Builder build);
  void Load(const std::string& name, LoadMode mode);
  /// Loads over the next frames.
  std::shared_ptr<SceneLoad> LoadAsync(std::string name, LoadMode mode);
  void Unload(const std::string& name);

  /// In the order of loading.
  const std::vector<Scene>& Loaded() const { return loaded; }
  /// The scene that receives instances for which no parent is given.
  const Scene& Active() const;
  void SetActive(std::string name) { active = std::move(name); }

  void AdvanceLoads();

 private:
  Node& world;
  Node& canvas;
  std::map<std::string, Builder> builders;
  std::vector<Scene> loaded;
  std::vector<std::shared_ptr<SceneLoad>> loads;
  std::string active;
};

class Templates {
 public:
  /// Gives a new node its components and children.
  using Builder = std::function<void(Node&)>;

  explicit Templates(const Scenes& scenes) : scenes(scenes) {}

  void Define(std::string name, Builder build);
  std::vector<std::string> Names() const;
  /// A new node, named like its template. Throws `AssetError` if there is no such template.
  Node& Instantiate(std::string_view name, Node& parent) const;
  Node& Instantiate(std::string_view name) const {
    return Instantiate(name, *scenes.Active().world);
  }

 private:
  const Scenes& scenes;
  std::map<std::string, Builder, std::less<>> builders;
};

}  // namespace hasol
