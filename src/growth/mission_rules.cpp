/*
 * Turns a mission number and the player's record into progress, target and texts. A constant table
 * gives each mission a function that reads its progress, and `StateOfMission` combines that
 * reading with the claims counted in the record. No state is kept here, so `BarValue` and
 * `MissionText` describe the moment at which their state was computed.
 */
#include "growth/mission_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "growth/upgrade_rules.h"
#include "platform/numbers.h"
#include "record/korean_units.h"
#include "record/player_record.h"

namespace hasol {
namespace {

/// The one mission whose steps grow: each is `step` longer than the last.
constexpr int kEnemyMission = 6;

struct MissionTerms {
  std::string_view title;
  int (*progress)(const PlayerRecord&);
  int step;
  std::string_view prefix, suffix;                ///< Around both numbers of the text.
  int highest = std::numeric_limits<int>::max();  ///< The most that the progress can reach.
};

template <UpgradeTrack kTrack>
int TrackLevel(const PlayerRecord& record) {
  return LevelOf(record.upgradeLv, kTrack);
}

template <int PlayerRecord::*kCounter>
int Counter(const PlayerRecord& record) {
  return record.*kCounter;
}

int MinutesPlayed(const PlayerRecord& record) { return Truncate<int>(record.playTime / 60); }

template <UpgradeTrack kTrack>
constexpr MissionTerms TrackMission(std::string_view title) {
  return {title, TrackLevel<kTrack>, 10, "Lv.", "", LevelOf(kUpgradeCaps, kTrack)};
}

// A row's position is the mission's number, which also selects its level in the record.
// `kEnemyMission` must stay the position of the kill row.
constexpr std::array<MissionTerms, kMissionCount> kMissions{{
    TrackMission<UpgradeTrack::Atk>("공격력 강화"),
    TrackMission<UpgradeTrack::CriPer>("치명타 확률 강화"),
    TrackMission<UpgradeTrack::CriAtk>("치명타 공격력 강화"),
    TrackMission<UpgradeTrack::SuperAtk>("추가 공격력 강화"),
    TrackMission<UpgradeTrack::SuperCriPer>("회심타 확률 강화"),
    TrackMission<UpgradeTrack::SuperCriAtk>("추가 치명타 공격력 강화"),
    {"적군 처치", Counter<&PlayerRecord::totalDeadEnemy>, 100, "", "명"},
    {"뽑기 진행", Counter<&PlayerRecord::gachaNum>, 10, "", "회"},
    {"버프 광고 시청", Counter<&PlayerRecord::viewAdsNum>, 10, "", "회"},
    {"플레이 시간", MinutesPlayed, 60, "", "분"},
    {"관문 돌파 진행", Counter<&PlayerRecord::castleMissionNum>, 10, "", "회"},
    {"일기토 진행", Counter<&PlayerRecord::pvpMissionNum>, 10, "", "회"},
}};

}  // namespace

std::int64_t MissionState::BarValue() const {
  if (isFinished) return step;
  // Progress 35 towards 40 with a step of 10 gives 10 - 5 = 5. The clamp keeps the bar full once
  // the progress has passed the target.
  return std::clamp<std::int64_t>(step - (maxNum - progress), 0, step);
}

MissionState StateOfMission(int mission, const PlayerRecord& record) {
  const MissionTerms& terms = kMissions.at(mission);
  const int progress = terms.progress(record);
  const std::int64_t claims = std::max(record.GetMissionLevel(mission), 0);
  MissionState state{progress, terms.step * (claims + 1), terms.step};
  if (mission == kEnemyMission) {
    // The targets run 100, 200, 400, 700: two claims give (4 + 2 + 2) * 50 = 400.
    state.maxNum = SaturatingMultiply(claims * claims + claims + 2, terms.step / 2);
    // The distance from the previous target, 400 - 200 after two claims. Before the first claim it
    // is 100 rather than zero.
    state.step = terms.step * std::max<std::int64_t>(claims, 1);
  }
  // Taking the larger of the two lets a record that stands above a track's cap still claim the
  // targets it has passed.
  state.isFinished = state.maxNum > std::max(terms.highest, progress);
  return state;
}

std::string_view MissionTitle(int mission) { return kMissions.at(mission).title; }

std::string MissionText(int mission, const MissionState& state) {
  const MissionTerms& terms = kMissions.at(mission);
  if (state.isFinished) return "최대";
  // An unfinished target from `StateOfMission` is no larger than the largest int, so the narrowing
  // keeps its value.
  const std::string target = mission == kEnemyMission
                                 ? ChangeNumber(Truncate<int>(static_cast<double>(state.maxNum)))
                                 : std::to_string(state.maxNum);
  return fmt::format("{0}{2}{1} / {0}{3}{1}", terms.prefix, terms.suffix, state.progress, target);
}

}  // namespace hasol
