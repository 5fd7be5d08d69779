/*
 * Composes the status screen's texts from the battle's stats and the player's record. The
 * functions only format what they are given and keep nothing, so a text is as current as its
 * arguments. The colour tags are part of the strings and are meant for the label that shows them.
 */
#include "growth/status_texts.h"

#include <fmt/core.h>

#include "battle/player_stats.h"
#include "items/equipment_bonus.h"
#include "platform/big_int.h"
#include "platform/numbers.h"
#include "record/korean_units.h"
#include "record/player_record.h"

namespace hasol {

std::string PlayTimeText(float seconds) {
  // Whole minutes, rounded down: 3725 seconds give 62, which reads "1시간2분". Below an hour the
  // hours are left out.
  const int minutes = Truncate<int>(static_cast<double>(seconds) / 60);
  if (minutes < 60) return fmt::format("{}분", minutes);
  return fmt::format("{}시간{}분", minutes / 60, minutes % 60);
}

std::string CombatStatsText(const PlayerStats& stats) {
  // The arguments fill the braces in order, so a line that is moved must take its argument along.
  // Both attack values lose their fraction before `ChangeNumber`, while the two percentages keep
  // one decimal.
  return fmt::format(
      "공격력 <color=yellow>{}</color>\n"
      "치명타 확률 <color=#ffff00ff>{}%</color>\n"
      "치명타 공격력 <color=#ffff00ff>{}</color>\n"
      "체력 <color=#ffff00ff>{}</color>\n"
      "금화 획득 <color=#ffff00ff>{}%</color>",
      ChangeNumber(BigInt::Truncated(stats.atk)), FormatNumber(stats.criPer, 1),
      ChangeNumber(BigInt::Truncated(stats.criAtk)), ChangeNumber(stats.health),
      FormatNumber(stats.coinPer, 1));
}

std::string PaceAndProgressText(const PlayerStats& stats, const PlayerRecord& record) {
  return fmt::format(
      "이동 속도 <color=#ffff00ff>{}</color>\n"
      "공격 속도 <color=#ffff00ff>{}</color>\n"
      "최고 스테이지 <color=#ffff00ff>{}</color>\n"
      "플레이 시간 <color=#ffff00ff>{}</color>\n"
      "총 격파 적군 <color=#ffff00ff>{}</color>명",
      FormatNumber(stats.moveSpeed, 1), FormatNumber(stats.atkSpeed, 1), record.maxStage,
      PlayTimeText(record.playTime), record.totalDeadEnemy);
}

std::array<std::string, 2> WornBonusTexts(ItemKind kind, const EquipmentBonus& bonus) {
  // Speeds are plain amounts with one decimal, without the plus and percent signs that `percent`
  // adds.
  const auto speed = [](std::string_view name, float value) {
    return fmt::format("{} <color=#ffff00ff>{}</color>", name, FormatNumber(value, 1));
  };
  const auto percent = [](std::string_view name, float value, int decimals = 0) {
    return fmt::format("{} <color=#ffff00ff>+{}%</color>", name, FormatNumber(value, decimals));
  };
  if (kind == ItemKind::Weapon) {
    return {percent("기본 공격력", bonus.atkVal), percent("치명타 공격력", bonus.criAtkVal)};
  }
  if (kind == ItemKind::Armor) {
    return {speed("공격 속도", bonus.atkSpeedVal), percent("최대 체력", bonus.hpVal)};
  }
  // Reached by whatever kind is neither weapon nor armor. The gold bonus asks for one decimal,
  // where the other percentages are shown whole.
  return {speed("이동 속도", bonus.moveSpeedVal), percent("금화 획득", bonus.goldPerVal, 1)};
}

}  // namespace hasol
