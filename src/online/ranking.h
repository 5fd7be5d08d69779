// The stage ranking as data: a player's entry, its stored form, and the order of the table. Other
// players wrote what is read here, so nothing is taken on trust.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "items/item_kind.h"
#include "platform/db_value.h"
#include "record/player_record.h"

namespace hasol {

inline constexpr int kRankingRows = 200;

/// Who fights beside a player and what he wears.
struct Loadout {
  Slots heroes, strategists, equipment;

  bool operator==(const Loadout&) const = default;
};

/// "-1.4.-1/0.-1.-1/2.-1.-1"
std::string FormatLoadout(const Loadout& loadout);
/// Nothing unless there are three groups of three slots, each empty or holding a known item.
std::optional<Loadout> ParseLoadout(std::string_view text);

struct StageLeaderboardEntry {
  int userIndex = 0;
  std::string userName;
  int userState = 0;
  int userLevel = 0;
  int storyScore = 0;
  int stageScore = 0;
  Loadout equipInfo{};
  int pvpClass = 0;

  static StageLeaderboardEntry Of(const PlayerRecord& record);
  /// Nothing for a malformed entry.
  static std::optional<StageLeaderboardEntry> Read(const DbValue& stored);
  DbValue ToDictionary() const;

  bool operator==(const StageLeaderboardEntry&) const = default;
};

struct Ranking {
  /// The furthest first; of equals, the one with the later key.
  std::vector<StageLeaderboardEntry> entries;
  /// The player's place, with his equals counted ahead of him.
  int place = 1;
};

/// `table` holds the entries by user id, in ascending order of key within each story.
Ranking ReadRanking(const DbValue& table, std::string_view userId, const PlayerRecord& record);

// The rich texts of a row. What has no name reads "-".

std::string RankStoryText(int story);
std::string RankStageText(int stage);
std::string RankClassText(int duelClass);
/// The heroes, the strategists and the equipment; a group with nothing in it has an empty line.
std::array<std::string, 3> RankLoadoutTexts(const Loadout& loadout);

}  // namespace hasol
