// The scene graph. A `Node` is a named place in a tree; its components give it a look and a
// behaviour. A node owns its children and components and lives until the end of the frame in which
// it, or an ancestor, is destroyed.
//
// Space has y up and its origin at the node's centre. The world is measured in units, the canvas in
// pixels; a figure is the same in both and is only scaled differently.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/handle.h"

namespace hasol {

class Engine;
class Node;
class Painter;

class Component : public Object {
 public:
  explicit Component(Node& node);

  /// `toScreen` maps the node's space to pixels; `tint` is what the node and its ancestors add.
  virtual void Draw(Painter& /*painter*/, const Transform& /*toScreen*/, Color /*tint*/) {}

  Node& node;
  Engine& engine;

 private:
  friend class Node;
  /// The node has become shown, or has ceased to be (which it also does before it is deleted).
  virtual void OnShownChanged(bool /*shown*/) {}
};

class Node final : public Object {
 public:
  Node(Engine& engine, std::string name);
  ~Node() override;

  // The tree. Later children are drawn over earlier ones.

  Node& AddChild(std::string childName);
  /// A child that covers `box`, measured from this node's top-left corner with y down.
  Node& AddChild(std::string childName, Rect box);
  Node* Parent() const { return parent; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
  /// Becomes the last child of `newParent` and keeps its local position and scale.
  void SetParent(Node& newParent);
  void MoveToBack();
  /// The first descendant of that name, depth first.
  Node* Find(std::string_view descendantName) const;
  /// True for the node itself too.
  bool IsWithin(const Node& ancestor) const;
  /// In tree order, which on the canvas means that it is drawn over the other.
  bool ComesAfter(const Node& other) const;
  /// The names from the root down, joined by "/".
  std::string Path() const;
  void Destroy();

  // Being active is the node's own switch; it is shown while it and all its ancestors are active.

  void SetActive(bool on);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  bool IsActive() const { return active; }
  bool IsShown() const { return shown; }

  // Placement. Every setter first completes a running tween of its property.

  Vec2 Position() const { return position; }
  void SetPosition(Vec2 local);
  void Translate(Vec2 local);
  /// Position and size at once, measured like the box of `AddChild`.
  void SetBox(Rect box);
  Vec2 Scale() const { return scale; }
  void SetScale(Vec2 local);
  void SetScale(float both) { SetScale({both, both}); }
  Vec2 WorldPosition() const { return ToWorld().origin; }
  void SetWorldPosition(Vec2 world);
  void TranslateInWorld(Vec2 world);
  Transform ToParent() const { return Transform::Of(position, scale, degrees); }
  Transform ToWorld() const;
  /// For a node of the canvas: from its space to pixels, and its box in pixels.
  Transform ToScreen() const { return kWorldToScreen * ToWorld(); }
  Rect ScreenRect() const { return ToScreen().Bounds(size); }

  // Components.

  /// Constructs `T(node, arguments...)`.
  template <class T, class... Arguments>
  T& Add(Arguments&&... arguments) {
    auto component = std::make_unique<T>(*this, std::forward<Arguments>(arguments)...);
    T& added = *component;
    Adopt(std::move(component));
    return added;
  }
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// The first `T` on this node or below it.
  template <class T>
  T* GetInChildren() const {
    if (T* found = Get<T>()) return found;
    for (const auto& child : children) {
      if (T* found = child->GetInChildren<T>()) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  Engine& engine;
  std::string name;
  Vec2 size;          ///< Of the box that pictures, texts and the pointer use.
  float degrees = 0;  ///< Anticlockwise.
  Color tint;         ///< Multiplies the node and all below it; its alpha fades a whole group.
  /// In the world, higher is drawn later; unset takes the parent's. The canvas goes by tree order.
  std::optional<int> sortingOrder;
  bool blocksPointer = false;  ///< Whatever lies under the box cannot be pressed.
  bool clipsChildren = false;

 private:
  friend class Engine;
  friend class Tweens;

  void Adopt(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Detach();
  void RefreshShown();

  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  Vec2 position, scale{1, 1};
  bool active = true, shown = true;
  unsigned tweened = 0;  ///< One bit for each property that a tween is moving.
};

}  // namespace hasol
