/*
 * Describes the guide quest as data: a table of goals gives the text and any upgrade level asked
 * for, and a table of openings says which contents each stretch of the quest unlocks. `FindGoal`
 * turns a step into its row for the text and the upgrade check, and `MeetsGuideGoal` adds the
 * goals that can be read from other parts of the record. The functions change nothing; they judge
 * the step and the record they are given.
 */
#include "growth/guide_steps.h"

#include <algorithm>
#include <array>
#include <limits>

#include "growth/upgrade_rules.h"
#include "record/player_record.h"

namespace hasol {
namespace {

using enum UpgradeTrack;

struct Goal {
  std::string_view text;
  // Without a track the goal is no upgrade level, and `level` has no meaning.
  std::optional<UpgradeTrack> track = {};
  int level = 0;
};

constexpr std::string_view kFreeDraw = "뽑기 <color=yellow>1회</color> 진행(무료)";

// Rows follow the numbers of `GuideStep`, starting from 1. A new step needs its row at the same
// place, or all later texts and levels shift.
constexpr std::array<Goal, 34> kGoals{{
    {"공격력 <color=yellow>Lv.5</color> 달성", Atk, 5},
    {"치명타 공격력 <color=yellow>Lv.5</color> 달성", CriAtk, 5},
    {"치명타 확률 <color=yellow>Lv.5</color> 달성", CriPer, 5},
    {"적군 <color=yellow>10명</color> 처치"},
    {"대장 <color=yellow>1명</color> 처치"},
    {"공격력 <color=yellow>Lv.10</color> 달성", Atk, 10},
    {"치명타 공격력 <color=yellow>Lv.10</color> 달성", CriAtk, 10},
    {"치명타 확률 <color=yellow>Lv.10</color> 달성", CriPer, 10},
    {"적군 <color=yellow>20명</color> 처치"},
    {"대장 <color=yellow>2명</color> 처치"},
    {"<color=yellow>반동탁 연합군</color> 스토리 보기"},
    {kFreeDraw},
    {"장수 <color=yellow>1명</color> 배치"},
    {kFreeDraw},
    {"책사 <color=yellow>1명</color> 배치"},
    {kFreeDraw},
    {"장비 <color=yellow>1개</color> 장착"},
    {"공격력 <color=yellow>Lv.50</color> 달성", Atk, 50},
    {"치명타 공격력 <color=yellow>Lv.50</color> 달성", CriAtk, 50},
    {"치명타 확률 <color=yellow>Lv.25</color> 달성", CriPer, 25},
    {"보물 <color=yellow>1회</color> 뽑기(무료)"},
    {"공격력 <color=yellow>Lv.100</color> 달성", Atk, 100},
    {"치명타 공격력 <color=yellow>Lv.100</color> 달성", CriAtk, 100},
    {"치명타 확률 <color=yellow>Lv.50</color> 달성", CriPer, 50},
    {"임무 <color=yellow>레벨 업</color> 진행"},
    {"관문 돌파 <color=yellow>1회</color> 진행"},
    {"일기토 <color=yellow>1회</color> 진행"},
    {"스킬 <color=yellow>1회</color> 강화"},
    {"공격력 <color=yellow>Lv.150</color> 달성", Atk, 150},
    {"치명타 공격력 <color=yellow>Lv.150</color> 달성", CriAtk, 150},
    {"치명타 확률 <color=yellow>Lv.100</color> 달성", CriPer, 100},
    {"조합 <color=yellow>1개 이상</color> 달성"},
    {"공격력 <color=yellow>Lv.300</color> 달성", Atk, 300},
    {"치명타 공격력 <color=yellow>Lv.300</color> 달성", CriAtk, 300},
}};

struct Opening {
  // The last step on which the opening still counts as news, itself included.
  GuideStep from, newsUntil;
  int buttons, pictures;
};

constexpr int kAll = std::numeric_limits<int>::max();

// Must be sorted by `from`, because `ContentsAt` stops at the first opening not yet reached.
constexpr std::array<Opening, kGuideBannerCount> kOpenings{{
    {GuideStep::DrawHero, GuideStep::PlaceHero, 1, 3},
    {GuideStep::DrawTreasure, GuideStep::Attack100, 2, 4},
    {GuideStep::LevelQuest, GuideStep::StartCastleBattle, kAll, kAll},
}};

const Goal* FindGoal(GuideStep step) {
  // Keeps the index within the table: steps 1 to 34 map to rows 0 to 33, and `Finished` or a stray
  // stored number gets null.
  if (step < GuideStep::Attack5 || step >= GuideStep::Finished) return nullptr;
  return &kGoals[static_cast<int>(step) - 1];
}

bool HoldsAnything(const Slots& slots) {
  // Item 0 is a real item; empty slots are negative.
  return std::ranges::any_of(slots, [](int item) { return item >= 0; });
}

}  // namespace

std::optional<std::string_view> GuideText(GuideStep step) {
  const Goal* goal = FindGoal(step);
  return goal ? std::optional(goal->text) : std::nullopt;
}

bool MeetsUpgradeGoal(GuideStep step, const PlayerRecord& record) {
  const Goal* goal = FindGoal(step);
  // A level beyond the goal counts too, so a player who upgraded ahead meets the goal at once.
  // Deeds have no track and end here as false.
  return goal && goal->track && LevelOf(record.upgradeLv, *goal->track) >= goal->level;
}

bool MeetsGuideGoal(GuideStep step, const PlayerRecord& record) {
  switch (step) {
    case GuideStep::PlaceHero:
      return HoldsAnything(record.heroEquipArr);
    case GuideStep::PlaceStrategist:
      return HoldsAnything(record.magicEquipArr);
    case GuideStep::Equip:
      return HoldsAnything(record.currentWeaponNum);
    case GuideStep::LevelQuest:
      // Looks at the first quest alone; levels of the others do not count.
      return record.GetQuestLevel(0) > 0;
    case GuideStep::CompleteCollection:
      return std::ranges::any_of(record.heroCollectionLv, [](int level) { return level > 0; });
    default:
      // Takes the upgrade goals and, with the answer false, the deeds. A new goal that shows
      // elsewhere in the record needs a case of its own above.
      return MeetsUpgradeGoal(step, record);
  }
}

OpenContents ContentsAt(GuideStep step) {
  OpenContents open{0, 0, std::nullopt};
  // Each opening reached replaces the whole result, so an older banner cannot outlast a newer
  // opening. Step 13 gives 1 button, 3 pictures and banner 0; step 14 keeps the counts but drops
  // the banner; step 21 gives 2, 4 and banner 1. Before step 12 nothing is open, and `Finished`
  // keeps everything open without a banner.
  for (int i = 0; i < kGuideBannerCount && step >= kOpenings[i].from; ++i) {
    const Opening& opening = kOpenings[i];
    open = {opening.buttons, opening.pictures,
            step <= opening.newsUntil ? std::optional(i) : std::nullopt};
  }
  return open;
}

}  // namespace hasol
