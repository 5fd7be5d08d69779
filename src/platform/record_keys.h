// The stored form of the record: 69 keys under `users/<uid>/user_info`, each holding a text.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace hasol {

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
};

inline constexpr RecordKey kFirstRecordKey = RecordKey::PlayerState;
inline constexpr RecordKey kLastRecordKey = RecordKey::CastleNum;

/// Such as "14_gold".
std::string_view NameOf(RecordKey key);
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
