// The stored form of the record: the keys under `users/<uid>/user_info`, each holding a text in the
// form of its key. The game writes by this table and the service lets nothing else in.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace hasol {

// The sizes of the record's lists, and the ranges that its values and the shared tables name.
inline constexpr int kHeroCount = 59;
inline constexpr int kMagicCount = 21;
inline constexpr int kWeaponCount = 25;
inline constexpr int kArmorCount = 16;
inline constexpr int kAccCount = 11;
inline constexpr int kTreasureCount = 12;
inline constexpr int kUpgradeCount = 6;
inline constexpr int kSkillCount = 10;
inline constexpr int kQuestCount = 20;
inline constexpr int kMissionCount = 12;
inline constexpr int kCollectionCount = 12;
inline constexpr int kCastleCount = 11;
inline constexpr int kStoryCount = 11;
inline constexpr int kStagesPerStory = 100;
inline constexpr int kPromotionStates = 4;
inline constexpr int kDuelClasses = 12;
inline constexpr int kSlotCount = 3;
inline constexpr int kEmptySlot = -1;
inline constexpr int kNormalPackCount = 5;
inline constexpr int kOncePackCount = 8;
inline constexpr int kMonthPackCount = 4;
inline constexpr int kCouponCount = 10;
inline constexpr int kCafeCouponCount = 20;

/// Each has the number with which its name begins.
enum class RecordKey {
  PlayerState = 10,
  PlayerLevel,
  PlayerClassLevel,
  PlayerExp,
  Gold,
  Special,
  Contri,
  GoldCoin,
  CurStory,
  MaxStory,
  CurStage,
  MaxStage,
  UpgradeLevel,
  SkillLevel,
  HeroLevel,
  HeroPiece,
  MagicLevel,
  MagicPiece,
  WeaponLevel,
  WeaponClassLevel,
  WeaponPiece,
  ArmorLevel,
  ArmorClassLevel,
  ArmorPiece,
  AccLevel,
  AccClassLevel,
  AccPiece,
  TreasureLevel,
  TreasurePiece,
  QuestLevel,
  HeroEquip,
  MagicEquip,
  WeaponEquip,
  GachaNum,
  TreasureNum,
  PlayTime,
  AdsNum,
  DeadEnemy,
  CastleMax,
  CastleTicket,
  PvpTicket,
  PvpSearchNum,
  StoryMax,
  TutoNum,
  CastleTotal,
  PvpTotal,
  HeroCollectLevel,
  NormalPackage,
  OncePackage,
  MonthPackage,
  LastMatch,
  SysDate,
  MissionLevel,
  Block,
  RandomVal,
  PvpClass,
  PvpScore,
  PvpUser,
  DailyCastle,
  DailyPvp,
  CouponList,
  RewardDay,
  YCoupon,
  CafeCoupon,
  LoginTime,
  ExitTime,
  ResetVal,
  EventVal,
  CastleNum,
  TutoReward,  ///< Not in older records, whose loaders pass it by.
};

inline constexpr RecordKey kFirstRecordKey = RecordKey::PlayerState;
inline constexpr RecordKey kLastRecordKey = RecordKey::TutoReward;

/// How a key's text is written. Numbers are written as `RecordText` writes them, without leading
/// zeros or a plus.
enum class RecordForm {
  Integer,  ///< Signed 32-bit decimal.
  Gold,     ///< Unsigned 64-bit decimal.
  Float,    ///< A finite single-precision number in the general format.
  Time,     ///< "YYYY-MM-DD HH:MM:SS".
  List,     ///< Integers joined by ",", at most as many as the list has.
};

/// Such as "14_gold".
std::string_view NameOf(RecordKey key);
/// Nothing for a name that is not in the table.
std::optional<RecordKey> RecordKeyNamed(std::string_view name);
RecordForm FormOf(RecordKey key);
/// The number of entries of a list; 0 for the other forms.
int ListSizeOf(RecordKey key);
/// Whether the text is the key's value as the game writes it.
bool IsInForm(RecordKey key, std::string_view text);
/// What a new account starts with; nothing for a key that stays absent until it is first needed.
std::optional<std::string> NewAccountText(RecordKey key);

/// A value in its stored form: decimal, and a list joined by ",".
struct RecordText {
  RecordText(std::string text) : text(std::move(text)) {}
  RecordText(int value) : text(std::to_string(value)) {}
  RecordText(std::uint64_t value) : text(std::to_string(value)) {}
  RecordText(float value);
  RecordText(std::span<const int> list);
  template <std::size_t Size>
  RecordText(const std::array<int, Size>& list) : RecordText(std::span<const int>(list)) {}

  std::string text;
};

/// Fills `list` from its start; entries beyond the text keep their values. False, with the list
/// untouched, if an entry is not an integer or there are too many.
bool ParseList(std::string_view text, std::span<int> list);

}  // namespace hasol
