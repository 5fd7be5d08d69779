// Everything that the player owns and has reached, as plain data. It checks nothing and never saves
// itself: whoever changes a value calls its writer in `DbManager`. An index outside an array
// abandons the operation that passed it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "items/item_kind.h"
#include "platform/record_keys.h"

namespace hasol {

using Gold = std::uint64_t;

using Slots = std::array<int, kSlotCount>;
inline constexpr Slots kEmptySlots{kEmptySlot, kEmptySlot, kEmptySlot};

struct PlayerRecord {
  std::string userName;
  int playerIndex = 0;

  // Written only through the setters of `DataManager`, which redraw their labels.
  Gold gold = 0;
  int special = 0;   ///< The premium currency, 인수.
  int contri = 0;    ///< Merit, 공적.
  int goldCoin = 0;  ///< 금전.

  // The protagonist.
  int playerLevel = 0;
  int playerExp = 0;
  int playerMaxExp = 0;      ///< Follows from the level and is not stored.
  int playerState = 0;       ///< Promotion, 1 to 4.
  int playerClassLevel = 0;  ///< Transcendence, 1 to 6.
  std::array<int, kUpgradeCount> upgradeLv{};
  std::array<int, kSkillCount> skillLv{};

  // Progress.
  int curStory = 0, maxStory = 0;
  int curStage = 0, maxStage = 0;
  int storyRewardLv = 0;  ///< The next story whose viewing pays.
  int tutoNum = 0;
  int tutoRewardNum = 0;  ///< The guide step whose reward waits to be claimed; 0 for none.
  std::array<int, kQuestCount> questLv{};
  std::array<int, kMissionCount> missionLv{};
  std::array<int, kCollectionCount> heroCollectionLv{};

  // The collection. A level of 0 means not owned.
  std::array<int, kHeroCount> heroLv{}, heroPiece{};
  std::array<int, kMagicCount> magicHeroLv{}, magicHeroPiece{};
  std::array<int, kWeaponCount> weaponLevel{}, weaponClassLevel{}, weaponPiece{};
  std::array<int, kArmorCount> armorLevel{}, armorClassLevel{}, armorPiece{};
  std::array<int, kAccCount> accLevel{}, accClassLevel{}, accPiece{};
  std::array<int, kTreasureCount> treasureLevel{}, treasurePiece{};
  // A short stored list leaves the rest of its slots as they are, which is empty.
  Slots heroEquipArr = kEmptySlots, magicEquipArr = kEmptySlots;
  Slots currentWeaponNum = kEmptySlots;  ///< Weapon, armor, accessory.

  // What the missions count.
  float playTime = 0;  ///< Seconds.
  int totalDeadEnemy = 0;
  int gachaNum = 0, treasureGachaNum = 0;
  int viewAdsNum = 0;
  int castleMissionNum = 0, pvpMissionNum = 0;

  // Gate-breaking battles and duels.
  int curCastleNum = 0;
  std::array<int, kCastleCount> castleMaxBreak{};
  int castleTicket = 0, pvpTicket = 0;
  int pvpUser = 0;  ///< 1 once registered in the duel directory.
  int pvpClass = 0, pvpScore = 0;
  int pvpMatchIndex = 0;  ///< The player index of the last opponent.
  int pvpSeachNum = 0;    ///< Searches made today.

  // Packs, coupons and the calendar.
  std::array<int, kNormalPackCount> normalPackage{};
  std::array<int, kOncePackCount> oncePackage{};
  std::array<int, kMonthPackCount>
      monthPackage{};  ///< The pass's days left, then how often each pack was had.
  int eventVal = 0;
  std::array<int, kCouponCount> couponCheck{};
  std::array<int, kCafeCouponCount> cafeCouponCheck{};
  int yCouponCheck = 0;
  int sysDate = 0, rewardDay = 0;
  int dailyCastle = 0, dailyPvp = 0;  ///< 1 once today's ticket has been bought.
  std::string loginTime, exitTime;

  int ranVal = 0;    ///< This run's start mark.
  int resetVal = 0;  ///< The last migration step that was made.

  std::span<int> LevelsOf(ItemKind kind);
  std::span<int> PiecesOf(ItemKind kind);
  /// Empty for heroes and strategists, whose level is their star count.
  std::span<int> ClassLevelsOf(ItemKind kind);
  int LevelOf(Item item) const;
  /// The level of a hero or strategist, the class level of equipment.
  int StarsOf(Item item) const;

  int GetSpecial() const { return special; }
  int GetContri() const { return contri; }
  int GetGoldCoin() const { return goldCoin; }
  Gold GetGold() const { return gold; }
  int GetPlayerIndex() const { return playerIndex; }
  void SetPlayerIndex(int value) { playerIndex = value; }
  int GetPlayerLevel() const { return playerLevel; }
  int GetPlayerExp() const { return playerExp; }
  int GetPlayerMaxExp() const { return playerMaxExp; }
  int GetPlayerClassLevel() const { return playerClassLevel; }
  void SetPlayerClassLevel(int value) { playerClassLevel = value; }
  int GetPlayerState() const { return playerState; }
  void SetPlayerState(int value) { playerState = value; }
  int GetCurrentStory() const { return curStory; }
  int GetMaxStory() const { return maxStory; }
  void SetMaxStory(int value) { maxStory = value; }
  int GetCurrentStage() const { return curStage; }
  void SetCurrentStage(int value) { curStage = value; }
  int GetMaxStage() const { return maxStage; }
  void SetMaxStage(int value) { maxStage = value; }
  float GetPlaytime() const { return playTime; }
  void SetPlayTime(float value) { playTime = value; }
  int GetTotalDeadEnemy() const { return totalDeadEnemy; }
  void SetTotalDeadEnemy(int value) { totalDeadEnemy = value; }
  int GetGatchaNum() const { return gachaNum; }
  void SetGatchaNum(int value) { gachaNum = value; }
  int GetTreasureGatchaNum() const { return treasureGachaNum; }
  void SetTreasureGatchaNum(int value) { treasureGachaNum = value; }
  int GetViewAdsNum() const { return viewAdsNum; }
  void SetViewAdsNum(int value) { viewAdsNum = value; }
  int GetStoryRewardLv() const { return storyRewardLv; }
  void SetStoryRewardLevel(int value) { storyRewardLv = value; }
  int GetCastleTicket() const { return castleTicket; }
  void SetCastleTicket(int value) { castleTicket = value; }
  int GetPvpTicket() const { return pvpTicket; }
  void SetPvpTicket(int value) { pvpTicket = value; }
  int GetPvpSearchNum() const { return pvpSeachNum; }
  void SetPvpSearchNum(int value) { pvpSeachNum = value; }
  int GetPvpMissionNum() const { return pvpMissionNum; }
  void SetPvpMissionNum(int value) { pvpMissionNum = value; }
  int GetCastleMissionNum() const { return castleMissionNum; }
  void SetCastleMissionNum(int value) { castleMissionNum = value; }
  int GetSysDate() const { return sysDate; }
  void SetSysDate(int value) { sysDate = value; }
  int GetRewardDay() const { return rewardDay; }
  void SetRewardDay(int value) { rewardDay = value; }
  int GetTutoNum() const { return tutoNum; }
  void SetTutoNum(int value) { tutoNum = value; }
  int GetPvpUser() const { return pvpUser; }
  void SetPvpUser(int value) { pvpUser = value; }
  int GetPvpClass() const { return pvpClass; }
  void SetPvpClass(int value) { pvpClass = value; }
  int GetPvpScore() const { return pvpScore; }
  void SetPvpScore(int value) { pvpScore = value; }
  int GetPvpMatchIndex() const { return pvpMatchIndex; }
  void SetPvpMatchIndex(int value) { pvpMatchIndex = value; }
  int GetDailyCastle() const { return dailyCastle; }
  void SetDailyCastle(int value) { dailyCastle = value; }
  int GetDailyPvp() const { return dailyPvp; }
  void SetDailyPvp(int value) { dailyPvp = value; }
  int GetYcoupon(int /*index*/) const { return yCouponCheck; }
  void SetYcoupon(int value) { yCouponCheck = value; }
  const std::string& GetLoginTime() const { return loginTime; }
  void SetLoginTime(const std::string& value) { loginTime = value; }
  const std::string& GetExitTime() const { return exitTime; }
  void SetExitTime(const std::string& value) { exitTime = value; }
  int GetCurCastleNum() const { return curCastleNum; }
  void SetCurCastleNum(int value) { curCastleNum = value; }
  int GetRandomValue() const { return ranVal; }
  void SetRandomValue(int value) { ranVal = value; }
  int GetResetVal() const { return resetVal; }
  void SetResetVal(int value) { resetVal = value; }
  int GetEventVal() const { return eventVal; }
  void SetEventVal(int value) { eventVal = value; }
  const std::string& GetUserName() const { return userName; }

  int GetUpgradeLevel(int index) const { return upgradeLv.at(index); }
  int GetSkillLevel(int index) const { return skillLv.at(index); }
  void SetSkillLevel(int index, int value) { skillLv.at(index) = value; }
  int GetQuestLevel(int index) const { return questLv.at(index); }
  void SetQuestLevel(int index, int value) { questLv.at(index) = value; }
  int GetHeroLevel(int index) const { return heroLv.at(index); }
  void SetHeroLevel(int index, int value) { heroLv.at(index) = value; }
  int GetHeroPiece(int index) const { return heroPiece.at(index); }
  void SetHeroPiece(int index, int value) { heroPiece.at(index) = value; }
  int GetMagicHeroLevel(int index) const { return magicHeroLv.at(index); }
  void SetMagicHeroLevel(int index, int value) { magicHeroLv.at(index) = value; }
  int GetMagicHeroPiece(int index) const { return magicHeroPiece.at(index); }
  void SetMagicHeroPiece(int index, int value) { magicHeroPiece.at(index) = value; }
  int GetMissionLevel(int index) const { return missionLv.at(index); }
  void SetMissionLevel(int index, int value) { missionLv.at(index) = value; }
  int GetCurrentWeaponNum(int index) const { return currentWeaponNum.at(index); }
  void SetCurrentWeaponNum(int index, int value) { currentWeaponNum.at(index) = value; }
  int GetWeaponLevel(int index) const { return weaponLevel.at(index); }
  void SetWeaponLevel(int index, int value) { weaponLevel.at(index) = value; }
  int GetWeaponClassLevel(int index) const { return weaponClassLevel.at(index); }
  void SetWeaponClassLevel(int index, int value) { weaponClassLevel.at(index) = value; }
  int GetWeaponPiece(int index) const { return weaponPiece.at(index); }
  void SetWeaponPiece(int index, int value) { weaponPiece.at(index) = value; }
  int GetArmorLevel(int index) const { return armorLevel.at(index); }
  void SetArmorLevel(int index, int value) { armorLevel.at(index) = value; }
  int GetArmorClassLevel(int index) const { return armorClassLevel.at(index); }
  void SetArmorClassLevel(int index, int value) { armorClassLevel.at(index) = value; }
  int GetArmorPiece(int index) const { return armorPiece.at(index); }
  void SetArmorPiece(int index, int value) { armorPiece.at(index) = value; }
  int GetAccLevel(int index) const { return accLevel.at(index); }
  void SetAccLevel(int index, int value) { accLevel.at(index) = value; }
  int GetAccClassLevel(int index) const { return accClassLevel.at(index); }
  void SetAccClassLevel(int index, int value) { accClassLevel.at(index) = value; }
  int GetAccPiece(int index) const { return accPiece.at(index); }
  void SetAccPiece(int index, int value) { accPiece.at(index) = value; }
  int GetTreasureLevel(int index) const { return treasureLevel.at(index); }
  int GetTreasurePiece(int index) const { return treasurePiece.at(index); }
  void SetTreasurePiece(int index, int value) { treasurePiece.at(index) = value; }
  int GetHeroEquip(int index) const { return heroEquipArr.at(index); }
  void SetHeroEquip(int index, int value) { heroEquipArr.at(index) = value; }
  int GetMagicEquip(int index) const { return magicEquipArr.at(index); }
  void SetMagicEquip(int index, int value) { magicEquipArr.at(index) = value; }
  int GetNormalPackage(int index) const { return normalPackage.at(index); }
  void SetNormalPackage(int index, int value) { normalPackage.at(index) = value; }
  int GetOncePackage(int index) const { return oncePackage.at(index); }
  void SetOncePackage(int index, int value) { oncePackage.at(index) = value; }
  int GetMonthPackage(int index) const { return monthPackage.at(index); }
  void SetMonthPackage(int index, int value) { monthPackage.at(index) = value; }
  int GetCastleMaxBreak(int index) const { return castleMaxBreak.at(index); }
  void SetCastleMaxBreak(int index, int value) { castleMaxBreak.at(index) = value; }
  int GetHeroCollectionLevel(int index) const { return heroCollectionLv.at(index); }
  void SetHeroCollectionLevel(int index, int value) { heroCollectionLv.at(index) = value; }
  int GetCouponList(int index) const { return couponCheck.at(index); }
  void SetCouponList(int index, int value) { couponCheck.at(index) = value; }
  int GetCafeCouponList(int index) const { return cafeCouponCheck.at(index); }
  void SetCafeCouponList(int index, int value) { cafeCouponCheck.at(index) = value; }
};

/// The experience that a level takes. From level 260 on it stays at the largest `int`.
int RequiredExperience(int level);

/// Empty for a number outside 1 to 11.
std::string_view StoryName(int story);

}  // namespace hasol
