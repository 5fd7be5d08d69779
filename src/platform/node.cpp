/*
 * Builds, moves, hides and places the nodes of an owned tree. Each node caches whether it is
 * shown; a new switch or parent goes through RefreshShown, which tells the components and then
 * passes the change down. World placement is not cached but worked out by walking up to the root.
 */
#include "platform/node.h"

#include <algorithm>

#include "platform/engine.h"

namespace hasol {
namespace {

/// The child indices from the root down.
std::vector<std::ptrdiff_t> TreeOrder(const Node& node) {
  // The root gives an empty list. Lists compare element by element, so {0, 2} comes after {0, 1,
  // 5}, and a node comes after its ancestors.
  if (!node.Parent()) return {};
  std::vector<std::ptrdiff_t> order = TreeOrder(*node.Parent());
  const auto& siblings = node.Parent()->Children();
  order.push_back(std::ranges::find(siblings, &node, &std::unique_ptr<Node>::get) -
                  siblings.begin());
  return order;
}

}  // namespace

Component::Component(Node& node) : node(node), engine(node.engine) {}

Node::Node(Engine& engine, std::string name) : engine(engine), name(std::move(name)) {}

// Components below are told while the subtree still exists, so that a physics body can leave the
// simulation.
Node::~Node() { Hide(); }

Node& Node::AddChild(std::string childName) {
  Node& child = *children.emplace_back(std::make_unique<Node>(engine, std::move(childName)));
  child.parent = this;
  child.shown = shown;
  return child;
}

Node& Node::AddChild(std::string childName, Rect box) {
  Node& child = AddChild(std::move(childName));
  child.SetBox(box);
  return child;
}

void Node::SetParent(Node& newParent) {
  // A node moved below itself would be owned by its own subtree and cut off from the root.
  assert(!newParent.IsWithin(*this));
  engine.tweens.Complete(*this, Tweens::Property::Position);
  engine.tweens.Complete(*this, Tweens::Property::Scale);
  std::unique_ptr<Node> self = Detach();
  newParent.children.push_back(std::move(self));
  parent = &newParent;
  RefreshShown();
}

void Node::MoveToBack() {
  std::unique_ptr<Node> self = Detach();
  parent->children.insert(parent->children.begin(), std::move(self));
}

// Needs a parent. The caller must put the result back into a tree, or the node is deleted;
// `parent` still names the old one.
std::unique_ptr<Node> Node::Detach() {
  const auto place = std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> self = std::move(*place);
  parent->children.erase(place);
  return self;
}

Node* Node::Find(std::string_view descendantName) const {
  for (const auto& child : children) {
    if (child->name == descendantName) return child.get();
    if (Node* found = child->Find(descendantName)) return found;
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

bool Node::ComesAfter(const Node& other) const { return TreeOrder(*this) > TreeOrder(other); }

std::string Node::Path() const { return parent ? parent->Path() + '/' + name : name; }

void Node::Destroy() { engine.DestroyAtEndOfFrame(*this); }

void Node::SetActive(bool on) {
  active = on;
  RefreshShown();
}

void Node::RefreshShown() {
  const bool now = active && (!parent || parent->shown);
  if (now == shown) return;
  // Set before anyone is told, so that a component that switches the node back starts a full
  // refresh of its own.
  shown = now;
  // A component that is told may add components or children, or switch the node back.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    // Components added meanwhile lie beyond `count`, since Adopt has told them already.
    components[i]->OnShownChanged(shown);
  }
  for (std::size_t i = 0; i < children.size(); ++i) children[i]->RefreshShown();
}

void Node::SetPosition(Vec2 local) {
  engine.tweens.Complete(*this, Tweens::Property::Position);
  position = local;
}

void Node::Translate(Vec2 local) {
  engine.tweens.Complete(*this, Tweens::Property::Position);
  position = position + local;
}

void Node::SetBox(Rect box) {
  size = {box.w, box.h};
  // From the top-left corner with y down to the centre with y up: in a parent of 200 by 100, a box
  // centred at (30, 30) gets position (-70, 20).
  SetPosition({box.Centre().x - parent->size.x / 2, parent->size.y / 2 - box.Centre().y});
}

void Node::SetScale(Vec2 local) {
  engine.tweens.Complete(*this, Tweens::Property::Scale);
  scale = local;
}

void Node::SetWorldPosition(Vec2 world) { SetPosition(parent->ToWorld().Unapply(world)); }

void Node::TranslateInWorld(Vec2 world) {
  Transform axes = parent->ToWorld();
  // A displacement has no origin, so only the rest of the parent's transform is undone.
  axes.origin = {};
  Translate(axes.Unapply(world));
}

Transform Node::ToWorld() const { return parent ? parent->ToWorld() * ToParent() : ToParent(); }

void Node::Adopt(std::unique_ptr<Component> component) {
  Component& adopted = *components.emplace_back(std::move(component));
  if (shown) adopted.OnShownChanged(true);
}

}  // namespace hasol
