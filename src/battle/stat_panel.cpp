/*
 * Writes a heading and one line per source for each value into the labels of a panel. A new
 * breakdown is only stored and marked as stale; the texts are built by the next `Show`, and not
 * again until another breakdown arrives. Which sources appear under a value is fixed by the lists
 * in `WriteTexts`, so a share that is newly filled in the breakdown stays unseen until its source
 * is listed there.
 */
#include "battle/stat_panel.h"

#include <fmt/core.h>

#include <initializer_list>
#include <utility>

#include "items/bonus.h"
#include "platform/label.h"

namespace hasol {
namespace {

struct Source {
  std::string_view name;
  // Tells which share to read without tying the entry to one value, so the same source serves for
  // attack, health or speed.
  float StatShares::*share;
  std::string_view sign = "";
};

constexpr Source kSkill{"스킬 패시브", &StatShares::skill};
constexpr Source kHeroes{"장수 배치", &StatShares::heroes};
constexpr Source kStrategists{"책사 배치", &StatShares::strategists};
constexpr Source kEquipment{"장비 착용", &StatShares::equipment};
constexpr Source kTreasures{"보물 보유", &StatShares::treasures};
constexpr Source kCollections{"장수 조합", &StatShares::collections};
constexpr Source kWearing{"조합 효과", &StatShares::wearing, "x"};

void Write(Label* label, std::string_view heading, const StatShares& shares, ValueFormat format,
           std::initializer_list<Source> sources) {
  std::string text = fmt::format("<color=yellow>[{}]</color>", heading);
  // The order of `sources` is the order of the lines, and a share of 0 is listed too.
  for (const Source& source : sources) {
    text += fmt::format("\n{} : <color=#09FF00>{}{}</color>{}", source.name, source.sign,
                        FormatNumber(shares.*source.share, format.decimals), format.unit);
  }
  label->SetText(std::move(text));
}

}  // namespace

void StatPanel::SetBreakdown(const StatBreakdown& rebuilt) {
  breakdown = rebuilt;
  isStale = true;
}

void StatPanel::Show() {
  // Clears the flag while reading it, so showing again without a new breakdown skips the
  // formatting.
  if (std::exchange(isStale, false)) WriteTexts();
  view.statDataPanel->Show();
}

void StatPanel::Hide() const { view.statDataPanel->Hide(); }

void StatPanel::WriteTexts() const {
  Write(view.atkDataTxt, "공격력", breakdown.atkData, kPercent,
        {kHeroes, kEquipment, kTreasures, kCollections, kWearing});
  Write(view.criAtkDataTxt, "치명타 공격력", breakdown.criAtkData, kPercent,
        {kSkill, kHeroes, kEquipment, kTreasures, kCollections, kWearing});
  Write(view.hpDataTxt, "체력", breakdown.hpData, kPercent,
        {kStrategists, kEquipment, kTreasures, kCollections, kWearing});
  Write(view.coinPerDataTxt, "금화 획득", breakdown.coinPerData, kPercent,
        {kHeroes, kStrategists, kEquipment, kTreasures, kCollections, kWearing});

  // `auto` makes this a `std::initializer_list`, whose elements live as long as the variable, so
  // both calls below can use it.
  const auto speed = {kSkill, kHeroes, kStrategists, kEquipment, kTreasures, kCollections};
  Write(view.atkSpeedDataTxt, "공격 속도", breakdown.atkSpeedData, kSpeed, speed);
  Write(view.moveSpeedDataTxt, "이동 속도", breakdown.moveSpeedData, kSpeed, speed);

  const auto side = {kSkill, kStrategists};
  Write(view.questTimeDataTxt, "임무 시간 단축", breakdown.questTimeData, kPercent, side);
  Write(view.questRewardDataTxt, "임무 보상 증가", breakdown.questRewardData, kPercent, side);
  Write(view.goldSafeDataTxt, "강화 비용 감소", breakdown.goldSafeData, kPercent, side);
  Write(view.expPlusDataTxt, "경험치 획득률 상승", breakdown.expPlusData, kPercent, side);
}

}  // namespace hasol
