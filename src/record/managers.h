// The managers of the main scene. Each exists once, for as long as the game runs, and reaches the
// others through `game`, which is wired before any of them starts.
#pragma once

#include "platform/behaviour.h"

namespace hasol {

class AdsManager;
class BattleManager;
class BuffManager;
class CastleManager;
class CollectionManager;
class DataManager;
class DateManager;
class DbManager;
class ExitManager;
class GameManager;
class GatchaManager;
class HeroManager;
class LoginManager;
class MagicManager;
class MissionManager;
class PackCounter;
class PackRewardManager;
class PvpManager;
class QuestManager;
class RankManager;
class SettingManager;
class ShopManager;
class SkillManager;
class SoundManager;
class SpriteManager;
class StageManager;
class StateManager;
class TimeManager;
class TreasureManager;
class TutorialManager;
class UiManager;
class UpgradeManager;
class WeaponManager;
class ObjectPooling;

struct Managers {
  AdsManager* adsMgr = nullptr;
  BattleManager* battleMgr = nullptr;
  BuffManager* buffMgr = nullptr;
  CastleManager* castleMgr = nullptr;
  CollectionManager* collectionMgr = nullptr;
  DataManager* dataMgr = nullptr;
  DateManager* dateMgr = nullptr;
  DbManager* dbMgr = nullptr;
  ExitManager* exitMgr = nullptr;
  GameManager* gameMgr = nullptr;
  GatchaManager* gatchaMgr = nullptr;
  HeroManager* heroMgr = nullptr;
  LoginManager* loginMgr = nullptr;
  MagicManager* magicMgr = nullptr;
  MissionManager* missionMgr = nullptr;
  PackCounter* packCounter = nullptr;
  PackRewardManager* packRewardMgr = nullptr;
  PvpManager* pvpMgr = nullptr;
  QuestManager* questMgr = nullptr;
  RankManager* rankMgr = nullptr;
  SettingManager* settingMgr = nullptr;
  ShopManager* shopMgr = nullptr;
  SkillManager* skillMgr = nullptr;
  SoundManager* soundMgr = nullptr;
  SpriteManager* spriteMgr = nullptr;
  StageManager* stageMgr = nullptr;
  StateManager* stateMgr = nullptr;
  TimeManager* timeMgr = nullptr;
  TreasureManager* treasureMgr = nullptr;
  TutorialManager* tutoMgr = nullptr;
  UiManager* uiMgr = nullptr;
  UpgradeManager* upgradeMgr = nullptr;
  WeaponManager* weaponMgr = nullptr;
  ObjectPooling* pool = nullptr;
};

/// A manager's constructor must not use the other managers or its own view; `Start` may.
class Manager : public Behaviour {
 public:
  Manager(Node& node, const Managers& game) : Behaviour(node), game(game) {}

  const Managers& game;
};

}  // namespace hasol
