// The little physics that the battle needs: boxes that touch a trigger, and thrown things that
// fall. The scene graph says where colliders are; the simulation only reports their contacts. A
// component has a body while it is enabled and its node is shown.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/node.h"

class b2Body;

namespace hasol {

class PhysicsBody : public Component {
 public:
  using Component::Component;

  void SetEnabled(bool on);
  bool IsEnabled() const { return enabled; }

 protected:
  b2Body* body = nullptr;

 private:
  friend class Physics;
  void OnShownChanged(bool shown) final;

  virtual void SetUpBody() = 0;
  virtual void BeforeStep() {}
  virtual void AfterStep() {}

  bool enabled = true;
};

/// An upright box around the node's origin. `size` is in world units, whatever the node's scale, so
/// a figure that is punched up does not reach further.
class BoxCollider : public PhysicsBody {
 public:
  BoxCollider(Node& node, Vec2 size) : PhysicsBody(node), size(size) {}

 protected:
  void SetUpBody() override;

 private:
  void BeforeStep() override;

  Vec2 size;
};

/// A box that notices colliders.
class Trigger final : public BoxCollider {
 public:
  using BoxCollider::BoxCollider;

  /// Called after the step in which a collider first touches it.
  std::function<void()> onEnter;

 private:
  void SetUpBody() override;
};

/// A mass of 1 that falls and touches nothing. It moves its node on top of the parent's movement.
class RigidBody final : public PhysicsBody {
 public:
  using PhysicsBody::PhysicsBody;

  /// Does nothing while there is no body.
  void AddImpulse(Vec2 impulse);

 private:
  void SetUpBody() override;
  void AfterStep() override;

  Vec2 travelled;
};

class Physics {
 public:
  static constexpr float kStep = 0.02f;  ///< Seconds.

  Physics();
  ~Physics();

  void Step();

 private:
  friend class PhysicsBody;
  struct World;

  void Add(PhysicsBody& component);
  void Remove(PhysicsBody& component);

  std::unique_ptr<World> world;
  std::vector<PhysicsBody*> bodies;
};

}  // namespace hasol
