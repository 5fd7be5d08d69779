// The stored copy of a player against which others duel, `PvpUsers/<playerIndex>`. It is written by
// another player's game, so nothing in it is believed until it has been checked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db_value.h"
#include "record/player_record.h"

namespace hasol {

struct PlayerStats;

struct DuelSnapshot {
  static constexpr std::string_view kNameKey = "10_userName";
  static constexpr std::string_view kScoreKey = "11_pvpScore";
  static constexpr std::string_view kLevelKey = "12_level";
  static constexpr std::string_view kStateKey = "13_player_state";
  static constexpr std::string_view kBattleInfoKey = "14_battle_info";
  static constexpr std::string_view kHeroesKey = "15_equip_hero";
  static constexpr std::string_view kStrategistsKey = "16_equip_magic";

  /// Nothing unless every value is there and within its range. Only the score may be missing: it is
  /// 0 for a player who has never opened the duel screen.
  static std::optional<DuelSnapshot> Read(const DbValue& stored);

  // Each parses one stored text, and is false if that is not a possible value.
  bool SetMatchUserName(std::string_view text);
  bool SetMatchUserScore(std::string_view text);
  bool SetMatchUserLevel(std::string_view text);
  bool SetMatchUserState(std::string_view text);
  bool SetMatchBattleInfo(std::string_view text);
  bool SetMatchEquipHeroInfo(std::string_view text);
  bool SetMatchEquipMagicInfo(std::string_view text);

  int GetMatchUserState() const { return matchUserPvpState; }
  std::uint64_t GetMatchUserHealth() const { return matchUserHealthVal; }
  double GetMatchUserAtk() const { return matchUserAtkVal; }
  float GetMatchUserCriPer() const { return matchUserCriPerVal; }
  double GetMatchUserCriAtk() const { return matchUserCriAtkVal; }
  float GetMatchUserSuperCriPer() const { return matchUserSuperCriPerVal; }
  double GetMatchUserSuperCriAtk() const { return matchUserSuperCriAtkVal; }
  float GetMatchUserAtkSpeed() const { return matchAtkSpeed; }
  float GetMatchUserMoveSpeed() const { return matchMoveSpeed; }
  const Slots& GetMatchUserEquipHeroInfo() const { return matchUserEquipHeroInfo; }
  const Slots& GetMatchUserEquipMagicInfo() const { return matchUserEquipMagicInfo; }

  std::string matchUserName;
  int matchUserPvpPoint = 0;
  int matchUserLevel = 0;
  int matchUserPvpState = 0;
  std::uint64_t matchUserHealthVal = 0;
  double matchUserAtkVal = 0, matchUserCriAtkVal = 0, matchUserSuperCriAtkVal = 0;
  float matchUserCriPerVal = 0, matchUserSuperCriPerVal = 0;
  float matchAtkSpeed = 0, matchMoveSpeed = 0;
  Slots matchUserEquipHeroInfo{}, matchUserEquipMagicInfo{};
};

/// The eight battle values as `SetMatchBattleInfo` reads them.
std::string BattleInfoText(const PlayerStats& stats);

}  // namespace hasol
