// Sits on every figure of the battle. It passes the events of his motions on to the battle, and
// plays his lunge when he strikes and his flash and punch when he is struck.
#pragma once

#include <string_view>

#include "platform/behaviour.h"

namespace hasol {

class BattleManager;
class SoundManager;

/// Only the two generals' swings land hits.
enum class PlayerIndex { Bystander = 0, Protagonist = 1, DuelOpponent = 2 };

class HeroControl final : public Behaviour {
 public:
  /// Listens to the node's `Animator`, if it has one by now.
  HeroControl(Node& node, BattleManager& battleMgr, SoundManager& soundMgr);

  void Start() override;
  void SetPlayerIndex(PlayerIndex pIndex) { playerIndex = pIndex; }

  /// Turns the node's puppet or picture red for a moment.
  void Flash() { StartRoutine(FlashRed()); }
  /// The punch: the node swells and shrinks back.
  void Hurt();

 private:
  void OnEvent(std::string_view event);
  void CheckCriAttack();
  void Attack();
  void CriAttack();
  void VoiceOn();
  void VoiceCriOn();
  void ArcherAttack();
  void RockAttack();
  void HitEnemy();

  using Operation = void (BattleManager::*)();
  /// Calls the battle's operation for this figure's side; false for a bystander.
  bool Relay(Operation forProtagonist, Operation forOpponent);
  void Lunge(float worldX);
  Routine FlashRed();
  void SetColor(Color color);

  BattleManager& battleMgr;
  SoundManager& soundMgr;
  PlayerIndex playerIndex = PlayerIndex::Bystander;
  float myScale = 1;
  float atkSpeed = 1;  ///< The protagonist's, when this figure started.
};

}  // namespace hasol
