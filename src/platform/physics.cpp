/*
 * Runs a Box2D world beside the scene graph. Showing or enabling a component creates its body, and
 * hiding or disabling it destroys the body. In each step colliders first take their nodes' places,
 * then the simulation runs, then falling bodies move their nodes, and last the triggers' callbacks
 * are called.
 */
#include "platform/physics.h"

#include <box2d/box2d.h>

#include "platform/engine.h"

namespace hasol {

struct Physics::World : b2ContactListener {
  World() { simulation.SetContactListener(this); }

  // The simulation is locked during a step, so the game is told afterwards.
  void BeginContact(b2Contact* contact) override {
    // Either side may be the trigger, and when two triggers meet both are noted.
    for (b2Fixture* fixture : {contact->GetFixtureA(), contact->GetFixtureB()}) {
      if (auto* trigger = dynamic_cast<Trigger*>(OwnerOf(*fixture->GetBody()))) {
        entered.emplace_back(trigger);
      }
    }
  }

  static PhysicsBody* OwnerOf(b2Body& body) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the library keeps user data as an integer.
    return reinterpret_cast<PhysicsBody*>(body.GetUserData().pointer);
  }

  b2World simulation{{0, -9.81f}};
  std::vector<Handle<Trigger>> entered;
};

Physics::Physics() : world(std::make_unique<World>()) {
  // Nothing here collides, so there is nothing to tunnel through.
  world->simulation.SetContinuousPhysics(false);
}

Physics::~Physics() = default;

void Physics::Step() {
  for (PhysicsBody* component : bodies) component->BeforeStep();
  world->simulation.Step(kStep, 1, 1);
  for (PhysicsBody* component : bodies) component->AfterStep();
  // The callbacks may show or hide nodes and so change `bodies`, which is why they wait until the
  // loops over it are done. Each handle is tested just before its call, as an earlier callback may
  // have run.
  for (const Handle<Trigger>& trigger : std::exchange(world->entered, {})) {
    if (trigger && trigger->onEnter) trigger->onEnter();
  }
}

void Physics::Add(PhysicsBody& component) {
  b2BodyDef definition;
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&component);
  // SetUpBody works on `body`, so that must be set first.
  component.body = world->simulation.CreateBody(&definition);
  component.SetUpBody();
  bodies.push_back(&component);
}

void Physics::Remove(PhysicsBody& component) {
  world->simulation.DestroyBody(std::exchange(component.body, nullptr));
  std::erase(bodies, &component);
}

void PhysicsBody::SetEnabled(bool on) {
  enabled = on;
  OnShownChanged(node.IsShown());
}

void PhysicsBody::OnShownChanged(bool shown) {
  const bool wanted = shown && enabled;
  // `body` itself records whether the component is in the simulation, so a repeated call changes
  // nothing.
  if (wanted && !body) engine.physics.Add(*this);
  if (!wanted && body) engine.physics.Remove(*this);
}

void BoxCollider::SetUpBody() {
  b2PolygonShape box;
  // Box2D takes half the width and height.
  box.SetAsBox(size.x / 2, size.y / 2);
  b2FixtureDef fixture;
  fixture.shape = &box;
  fixture.isSensor = true;
  body->CreateFixture(&fixture);
}

void BoxCollider::BeforeStep() {
  const Vec2 world = node.WorldPosition();
  const b2Vec2 place{world.x, world.y};
  if (place != body->GetPosition()) body->SetTransform(place, 0);
}

void Trigger::SetUpBody() {
  BoxCollider::SetUpBody();
  // Contacts are only found between a dynamic body that is awake and another body.
  body->SetType(b2_dynamicBody);
  // The node places the trigger, so gravity must not pull it away during a step.
  body->SetGravityScale(0);
  body->SetSleepingAllowed(false);
}

void RigidBody::SetUpBody() {
  body->SetType(b2_dynamicBody);
  const b2MassData mass{1, {0, 0}, 0};
  // There is no fixture to derive a mass from, and Box2D ignores this call unless the body is
  // already dynamic.
  body->SetMassData(&mass);
  travelled = {};
}

void RigidBody::AfterStep() {
  const Vec2 now{body->GetPosition().x, body->GetPosition().y};
  // The body starts at the world's origin, so its position is the distance fallen, not the node's
  // place. If it goes from y -0.1 to -0.3, the node moves by -0.2.
  if (now != travelled) node.TranslateInWorld(now - std::exchange(travelled, now));
}

void RigidBody::AddImpulse(Vec2 impulse) {
  if (body) body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

}  // namespace hasol
