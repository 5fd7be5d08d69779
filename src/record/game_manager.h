// Turns a signed-in player into a running game: has the record loaded, brings every subsystem up,
// migrates an old record, and keeps the two timers that run from then on.
#pragma once

#include <string_view>

#include "platform/record_keys.h"
#include "record/managers.h"
#include "record/player_record.h"

namespace hasol {

class DbValue;
class Label;

class GameManager : public Manager {
 public:
  GameManager(Node& node, const Managers& game, PlayerRecord& record)
      : Manager(node, game), record(record) {}

  void GameStart(bool isNew);
  void LoadGame();
  /// Writes a new account's value for every key that `stored` lacks, and never over an existing
  /// one. That also completes an account whose creation broke off.
  void SetNewGame(const DbValue& stored);
  void RealStartGame();

  /// The battle saves gold, experience and the kill count only now and then, and the play time
  /// every minute; going to the background and a clean end save them as they are.
  void OnPause(bool paused) override;
  void OnQuit() override { SaveEarnings(); }

  // The parsers of the stored lists; false for a text that cannot be used.
  bool SetUpgradeInfo(std::string_view text);
  bool SetSkillLevelInfo(std::string_view text) { return ParseList(text, record.skillLv); }
  bool SetHeroLevelInfo(std::string_view text) { return ParseList(text, record.heroLv); }
  bool SetHeroPieceInfo(std::string_view text) { return ParseList(text, record.heroPiece); }
  bool SetMagicLevelInfo(std::string_view text) { return ParseList(text, record.magicHeroLv); }
  bool SetMagicPieceInfo(std::string_view text) { return ParseList(text, record.magicHeroPiece); }
  bool SetWeaponLevelInfo(std::string_view text) { return ParseList(text, record.weaponLevel); }
  bool SetWeaponClassLevelInfo(std::string_view text) {
    return ParseList(text, record.weaponClassLevel);
  }
  bool SetWeaponPiece(std::string_view text) { return ParseList(text, record.weaponPiece); }
  bool SetArmorLevel(std::string_view text) { return ParseList(text, record.armorLevel); }
  bool SetArmorClassLevel(std::string_view text) { return ParseList(text, record.armorClassLevel); }
  bool SetArmorPiece(std::string_view text) { return ParseList(text, record.armorPiece); }
  bool SetAccLevel(std::string_view text) { return ParseList(text, record.accLevel); }
  bool SetAccClassLevel(std::string_view text) { return ParseList(text, record.accClassLevel); }
  bool SetAccPiece(std::string_view text) { return ParseList(text, record.accPiece); }
  bool SetTreasureLevel(std::string_view text);
  bool SetTreasurePiece(std::string_view text) { return ParseList(text, record.treasurePiece); }
  bool SetQuestLevel(std::string_view text) { return ParseList(text, record.questLv); }
  bool SetHeroEquip(std::string_view text);
  bool SetMagicEquip(std::string_view text);
  bool SetWeaponEquip(std::string_view text);
  bool SetCastleMaxBreak(std::string_view text) { return ParseList(text, record.castleMaxBreak); }
  bool SetHeroCollectLevel(std::string_view text) {
    return ParseList(text, record.heroCollectionLv);
  }
  bool SetNormalPackage(std::string_view text) { return ParseList(text, record.normalPackage); }
  bool SetOncePackage(std::string_view text) { return ParseList(text, record.oncePackage); }
  bool SetMonthPackage(std::string_view text) { return ParseList(text, record.monthPackage); }
  bool SetMissionLevel(std::string_view text) { return ParseList(text, record.missionLv); }
  bool SetCouponList(std::string_view text) { return ParseList(text, record.couponCheck); }
  bool SetCafeCouponList(std::string_view text) { return ParseList(text, record.cafeCouponCheck); }

  bool isNewGame = false;

  struct View {
    Handle<Node> loadPanel;
    Node* rewardPanel;
    Label* rewardTxt;
  } view{};

 private:
  void PlaceCompanions();
  void SaveEarnings();
  void MigrateRecord();
  Routine ShowReward(int amount);
  Routine CountTime(float delay);
  Routine CheckRandomVal();

  PlayerRecord& record;
  int blockCheck = 0;       ///< Play-time ticks so far.
  double lastTickTime = 0;  ///< Game time of the last play-time tick, or of the start.
};

}  // namespace hasol
