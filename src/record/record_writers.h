// The named writers of the record's keys and lists. A write returns at once; all those of one frame
// are saved together.
#pragma once

#include "platform/record_keys.h"
#include "record/player_record.h"

namespace hasol {

// Turns named saves into calls of one virtual Save. A Set method without arguments reads its field
// from the record and hands it to the matching Save method, which adds the key: SetHeroLevelDbInfo
// goes to SaveHeroLevel, then to Save with RecordKey::HeroLevel. No method defined here changes
// the record, so callers update it themselves.
class RecordWriters {
 public:
  // Keeps a reference, not a copy: the record has to outlive this object, and later changes to it
  // are seen by the Set methods.
  explicit RecordWriters(const PlayerRecord& record) : record(record) {}
  virtual ~RecordWriters() = default;

  // The named writers end here, so a derived class has one place to override for storing. The
  // value arrives by reference and may be a temporary made for the call, so an override that
  // writes later must keep its own copy.
  virtual void Save(RecordKey key, const RecordText& value) = 0;

  // Loading accepts only 1 to kPromotionStates for this key. Nothing is checked here, so a number
  // outside that range would be passed on to Save and, once stored, would stop the next load.
  void SavePlayerState(const RecordText& value) { Save(RecordKey::PlayerState, value); }
  void SavePlayerLevel(const RecordText& value) { Save(RecordKey::PlayerLevel, value); }
  // Read back within 1 to kMaxTranscendence.
  void SavePlayerClassLevel(const RecordText& value) { Save(RecordKey::PlayerClassLevel, value); }
  void SavePlayerExp(const RecordText& value) { Save(RecordKey::PlayerExp, value); }
  // Read back with Parse<Gold> and not as an int, so the text has to be one that this parser
  // accepts.
  void SaveGold(const RecordText& value) { Save(RecordKey::Gold, value); }
  void SaveSpecial(const RecordText& value) { Save(RecordKey::Special, value); }
  void SaveContri(const RecordText& value) { Save(RecordKey::Contri, value); }
  void SaveGoldCoin(const RecordText& value) { Save(RecordKey::GoldCoin, value); }
  // CurStory and MaxStory are both read back within 1 to kStoryCount.
  void SaveCurStory(const RecordText& value) { Save(RecordKey::CurStory, value); }
  void SaveMaxStory(const RecordText& value) { Save(RecordKey::MaxStory, value); }
  void SaveCurStage(const RecordText& value) { Save(RecordKey::CurStage, value); }
  void SaveMaxStage(const RecordText& value) { Save(RecordKey::MaxStage, value); }
  void SaveUpgradeLevel(const RecordText& value) { Save(RecordKey::UpgradeLevel, value); }
  void SaveSkillLevel(const RecordText& value) { Save(RecordKey::SkillLevel, value); }
  void SaveHeroLevel(const RecordText& value) { Save(RecordKey::HeroLevel, value); }
  void SaveHeroPiece(const RecordText& value) { Save(RecordKey::HeroPiece, value); }
  void SaveMagicLevel(const RecordText& value) { Save(RecordKey::MagicLevel, value); }
  void SaveMagicPiece(const RecordText& value) { Save(RecordKey::MagicPiece, value); }
  void SaveWeaponLevel(const RecordText& value) { Save(RecordKey::WeaponLevel, value); }
  void SaveWeaponClassLevel(const RecordText& value) { Save(RecordKey::WeaponClassLevel, value); }
  void SaveWeaponPiece(const RecordText& value) { Save(RecordKey::WeaponPiece, value); }
  void SaveArmorLevel(const RecordText& value) { Save(RecordKey::ArmorLevel, value); }
  void SaveArmorClassLevel(const RecordText& value) { Save(RecordKey::ArmorClassLevel, value); }
  void SaveArmorPiece(const RecordText& value) { Save(RecordKey::ArmorPiece, value); }
  void SaveAccLevel(const RecordText& value) { Save(RecordKey::AccLevel, value); }
  void SaveAccClassLevel(const RecordText& value) { Save(RecordKey::AccClassLevel, value); }
  void SaveAccPiece(const RecordText& value) { Save(RecordKey::AccPiece, value); }
  void SaveTreasureLevel(const RecordText& value) { Save(RecordKey::TreasureLevel, value); }
  void SaveTreasurePiece(const RecordText& value) { Save(RecordKey::TreasurePiece, value); }
  void SaveQuestLevel(const RecordText& value) { Save(RecordKey::QuestLevel, value); }
  void SaveHeroEquip(const RecordText& value) { Save(RecordKey::HeroEquip, value); }
  void SaveMagicEquip(const RecordText& value) { Save(RecordKey::MagicEquip, value); }
  void SaveWeaponEquip(const RecordText& value) { Save(RecordKey::WeaponEquip, value); }
  void SaveGachaNumber(const RecordText& value) { Save(RecordKey::GachaNum, value); }
  // The key is TreasureNum, while the field it is loaded into is treasureGachaNum.
  void SaveTreasureGachaNumber(const RecordText& value) { Save(RecordKey::TreasureNum, value); }
  // Read back as a float, so the text may hold a fraction, unlike the keys that are loaded as int.
  void SavePlayTime(const RecordText& value) { Save(RecordKey::PlayTime, value); }
  void SaveViewAdsNum(const RecordText& value) { Save(RecordKey::AdsNum, value); }
  void SaveDeadEnemy(const RecordText& value) { Save(RecordKey::DeadEnemy, value); }
  void SaveCastleMax(const RecordText& value) { Save(RecordKey::CastleMax, value); }
  void SaveCastleTicket(const RecordText& value) { Save(RecordKey::CastleTicket, value); }
  void SavePvpTicket(const RecordText& value) { Save(RecordKey::PvpTicket, value); }
  void SavePvpSearchNum(const RecordText& value) { Save(RecordKey::PvpSearchNum, value); }
  // Easily mixed up with SaveMaxStory: this key is loaded into storyRewardLv, that one into
  // maxStory.
  void SaveStoryMax(const RecordText& value) { Save(RecordKey::StoryMax, value); }
  void SaveTutorialNumber(const RecordText& value) { Save(RecordKey::TutoNum, value); }
  // Loaded into castleMissionNum; the PvpTotal key below likewise goes to pvpMissionNum.
  void SaveCastleTotalNum(const RecordText& value) { Save(RecordKey::CastleTotal, value); }
  void SavePvpTotalNum(const RecordText& value) { Save(RecordKey::PvpTotal, value); }
  void SaveHeroCollectionLevel(const RecordText& value) {
    Save(RecordKey::HeroCollectLevel, value);
  }
  void SaveNormalPackage(const RecordText& value) { Save(RecordKey::NormalPackage, value); }
  void SaveOncePackage(const RecordText& value) { Save(RecordKey::OncePackage, value); }
  void SaveMonthPackage(const RecordText& value) { Save(RecordKey::MonthPackage, value); }
  void SavePvpLastMatch(const RecordText& value) { Save(RecordKey::LastMatch, value); }
  void SaveSysDate(const RecordText& value) { Save(RecordKey::SysDate, value); }
  void SaveMissionLevel(const RecordText& value) { Save(RecordKey::MissionLevel, value); }
  // The load table has no row for this key or for RandomVal below, so ApplyRecord does not bring
  // either back into the running record.
  void SaveBlockUser(const RecordText& value) { Save(RecordKey::Block, value); }
  void SaveRandomValue(const RecordText& value) { Save(RecordKey::RandomVal, value); }
  // Read back within 1 to kDuelClasses, so a stored 0 would be refused.
  void SavePvpClass(const RecordText& value) { Save(RecordKey::PvpClass, value); }
  void SavePlayerPvpScore(const RecordText& value) { Save(RecordKey::PvpScore, value); }
  void SavePvpUserState(const RecordText& value) { Save(RecordKey::PvpUser, value); }
  void SaveDailyCastle(const RecordText& value) { Save(RecordKey::DailyCastle, value); }
  void SaveDailyPvp(const RecordText& value) { Save(RecordKey::DailyPvp, value); }
  void SaveCouponList(const RecordText& value) { Save(RecordKey::CouponList, value); }
  void SaveRewardDay(const RecordText& value) { Save(RecordKey::RewardDay, value); }
  void SaveYcoupon(const RecordText& value) { Save(RecordKey::YCoupon, value); }
  void SaveCafeCouponList(const RecordText& value) { Save(RecordKey::CafeCoupon, value); }
  // Login and exit time are loaded as plain text without parsing, so what they hold cannot stop a
  // load.
  void SaveLoginTime(const RecordText& value) { Save(RecordKey::LoginTime, value); }
  void SaveExitTime(const RecordText& value) { Save(RecordKey::ExitTime, value); }
  void SaveResetVal(const RecordText& value) { Save(RecordKey::ResetVal, value); }
  void SaveEventVal(const RecordText& value) { Save(RecordKey::EventVal, value); }
  // Read back within 1 to kCastleCount, into curCastleNum.
  void SaveCurCastleNum(const RecordText& value) { Save(RecordKey::CastleNum, value); }
  void SaveTutorialReward(const RecordText& value) { Save(RecordKey::TutoReward, value); }

  // Each of these saves its list as it is now.
  void SetUpgradeDbInfo() { SaveUpgradeLevel(record.upgradeLv); }
  // Change the record's field first and call afterwards: the field is read during the call, so the
  // other order would save the old list.
  void SetSkillLevelDbInfo() { SaveSkillLevel(record.skillLv); }
  // This writer and those below it, down to SetAccPieceDbInfo, are also reached by kind through
  // SaveLevels, SavePieces and SaveClassLevels.
  void SetHeroLevelDbInfo() { SaveHeroLevel(record.heroLv); }
  void SetHeroPieceDbInfo() { SaveHeroPiece(record.heroPiece); }
  void SetMagicLevelDbInfo() { SaveMagicLevel(record.magicHeroLv); }
  void SetMagicPieceDbInfo() { SaveMagicPiece(record.magicHeroPiece); }
  void SetWeaponLevelDbInfo() { SaveWeaponLevel(record.weaponLevel); }
  void SetWeaponClassLevelDbInfo() { SaveWeaponClassLevel(record.weaponClassLevel); }
  void SetWeaponPieceDbInfo() { SaveWeaponPiece(record.weaponPiece); }
  void SetArmorLevelDbInfo() { SaveArmorLevel(record.armorLevel); }
  void SetArmorClassLevelDbInfo() { SaveArmorClassLevel(record.armorClassLevel); }
  void SetArmorPieceDbInfo() { SaveArmorPiece(record.armorPiece); }
  void SetAccLevelDbInfo() { SaveAccLevel(record.accLevel); }
  void SetAccClassLevelDbInfo() { SaveAccClassLevel(record.accClassLevel); }
  void SetAccPieceDbInfo() { SaveAccPiece(record.accPiece); }
  // Treasures have no row in the table of kinds, so SaveLevels and SavePieces do not reach this
  // writer or the next; call them directly.
  void SetTreasureLevelDbInfo() { SaveTreasureLevel(record.treasureLevel); }
  void SetTreasurePieceDbInfo() { SaveTreasurePiece(record.treasurePiece); }
  void SetQuestLevelDbInfo() { SaveQuestLevel(record.questLv); }
  void SetHeroEquipDbInfo() { SaveHeroEquip(record.heroEquipArr); }
  void SetMagicEquipDbInfo() { SaveMagicEquip(record.magicEquipArr); }
  void SetWeaponEquipDbInfo() { SaveWeaponEquip(record.currentWeaponNum); }
  // Takes no value and leaves the record alone. The opposite way, from stored text to the running
  // game, goes through GameManager::SetCastleMaxBreak.
  void SetCastleMax() { SaveCastleMax(record.castleMaxBreak); }
  void SetHeroCollectLevel() { SaveHeroCollectionLevel(record.heroCollectionLv); }
  void SetNormalPackage() { SaveNormalPackage(record.normalPackage); }
  void SetOncePackage() { SaveOncePackage(record.oncePackage); }
  void SetMonthPackage() { SaveMonthPackage(record.monthPackage); }
  void SetMissionLevelInfo() { SaveMissionLevel(record.missionLv); }
  void SetCouponList() { SaveCouponList(record.couponCheck); }
  void SetCafeCouponList() { SaveCafeCouponList(record.cafeCouponCheck); }

  // The same lists, by kind.
  void SaveLevels(ItemKind kind);
  // Each row of the table names a piece writer, so this needs no null check, as SaveClassLevels
  // does.
  void SavePieces(ItemKind kind);
  /// Does nothing for heroes and strategists.
  void SaveClassLevels(ItemKind kind);

 private:
  // Const, so the writers can only read it. Being a reference, it cannot be bound to another
  // record later, which also rules out assigning one writer object to another.
  const PlayerRecord& record;
};

}  // namespace hasol
