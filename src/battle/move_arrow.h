// An arrow or a rock on its way from a gate's archer to the protagonist. It never misses.
#pragma once

#include "platform/behaviour.h"

namespace hasol {

class BattleManager;

class MoveArrow final : public Behaviour {
 public:
  MoveArrow(Node& node, BattleManager& battleMgr) : Behaviour(node), battleMgr(battleMgr) {}

  void SetArrow(Node& target);
  void FixedUpdate(float dt) override;

 private:
  Vec2 ToTarget() const { return arrowTarget->WorldPosition() - node.WorldPosition(); }
  void HitArrow();

  BattleManager& battleMgr;
  Handle<Node> arrowTarget;
  bool isMove = false;
};

}  // namespace hasol
