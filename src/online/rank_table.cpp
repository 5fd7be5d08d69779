// The operations of `DbManager` on the shared ranking table.

#include "online/rank_manager.h"
#include "platform/engine.h"
#include "record/data_manager.h"
#include "record/db_manager.h"

namespace hasol {
namespace {

constexpr char kRankTable[] = "StageRank/all_rank";
constexpr float kRefreshSeconds = 600;

}  // namespace

// The branch holds the player's own id alone and is merged into the table, so that the entries of
// others stay.
void DbManager::AddRankScore() {
  const DbValue entry = StageLeaderboardEntry::Of(*game.dataMgr).ToDictionary();
  engine.backend.Merge(kRankTable, DbValue::Branch({{userID, entry}}));
}

void DbManager::StartRankCheck() { StartRoutine(SetNewRankLeaderBoard()); }

Routine DbManager::SetNewRankLeaderBoard() {
  for (;;) {
    engine.backend.ReadOrdered(kRankTable, "storyScore", [this](const DbReply& reply) {
      if (reply.Ok()) ApplyRanking(reply.value);
    });
    // The wait starts without regard to the reply; after a failed read the old ranking stays until
    // the next round.
    co_await Seconds(kRefreshSeconds);
  }
}

void DbManager::SetRankLeaderBoard() {
  engine.backend.Subscribe(kRankTable, [this](const DbValue& table) {
    if (table.Exists()) ApplyRanking(table);
  });
}

void DbManager::ApplyRanking(const DbValue& table) {
  Ranking ranking = ReadRanking(table, userID, *game.dataMgr);
  rankLeaderBoard = std::move(ranking.entries);
  myRank = ranking.place;
  // `exchange` returns false just once, so the first table redraws the panel and later ones wait
  // for its next opening. The list and the place are stored first because `SetRank` reads both.
  if (!std::exchange(pvpLock, true)) game.rankMgr->SetRank();
}

}  // namespace hasol
