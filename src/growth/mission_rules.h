// The twelve repeatable missions. Each watches a counter of the record, which it never uses up;
// only its target moves on with every claim.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hasol {

struct PlayerRecord;

/// Premium currency for each claim.
inline constexpr int kMissionReward = 10;

struct MissionState {
  int progress = 0;
  /// The target. It is wider than the progress, so that a full counter cannot be claimed for ever.
  std::int64_t maxNum = 0;
  std::int64_t step = 0;  ///< The stretch before the target over which the bar fills.
  /// The target lies beyond all that the progress can reach: a track's cap, or the largest count.
  bool isFinished = false;

  bool CanClaim() const { return progress >= maxNum; }
  /// From 0 to `step`.
  std::int64_t BarValue() const;
};

MissionState StateOfMission(int mission, const PlayerRecord& record);
std::string_view MissionTitle(int mission);
/// "Lv.35 / Lv.40", or "최대" once it is finished.
std::string MissionText(int mission, const MissionState& state);

}  // namespace hasol
