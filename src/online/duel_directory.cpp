// The operations of `DbManager` on the two shared tables of the duels.

#include "online/pvp_manager.h"
#include "platform/engine.h"
#include "platform/numbers.h"
#include "record/data_manager.h"
#include "record/db_manager.h"

namespace hasol {
namespace {

// Snapshots are keyed by player index, whereas the entries inside a class are keyed by uid, so the
// index listed in a class entry is what leads from one table to the other.
std::string SnapshotPath(int playerIndex) { return "PvpUsers/" + std::to_string(playerIndex); }
std::string ClassPath(int duelClass) { return "PvpClass/" + std::to_string(duelClass); }

// An entry whose `userIndex` does not parse as an int is passed over and the others still count,
// so the result can be shorter than the class.
std::vector<int> ListedIndices(const DbValue& duelClass) {
  std::vector<int> indices;
  for (const DbChild& entry : duelClass.Children()) {
    if (const auto index = Parse<int>(entry.value.Child("userIndex").Text())) {
      indices.push_back(*index);
    }
  }
  return indices;
}

}  // namespace

/// A player in the directory of his class, `PvpClass/<class>/<uid>`.
struct DbManager::PvpLeaderboardEntry {
  // The keys have to match their readers: `ListedIndices` looks up `userIndex`, and
  // `LoadMatchPvpClassUser` orders by `pvpScore`.
  DbValue ToDictionary() const {
    return DbValue::Branch({{"userIndex", DbValue(std::int64_t{userIndex})},
                            {"userName", DbValue(userName)},
                            {"pvpScore", DbValue(std::int64_t{pvpScore})}});
  }

  int userIndex = 0;
  std::string userName;
  int pvpScore = 0;
};

// Touches one key below the player's own index: for index 42 and the score key the path is
// `PvpUsers/42/11_pvpScore`.
void DbManager::SaveSnapshotValue(std::string_view key, const RecordText& value) {
  const std::string path = (SnapshotPath(game.dataMgr->playerIndex) + '/').append(key);
  engine.backend.Write(path, DbValue(value.text));
}

void DbManager::SavePvpUserName(const RecordText& value) {
  SaveSnapshotValue(DuelSnapshot::kNameKey, value);
}
void DbManager::SavePvpScore(const RecordText& value) {
  SaveSnapshotValue(DuelSnapshot::kScoreKey, value);
}
void DbManager::SavePvpUserLevel(const RecordText& value) {
  SaveSnapshotValue(DuelSnapshot::kLevelKey, value);
}
void DbManager::SavePvpPlayerState(const RecordText& value) {
  SaveSnapshotValue(DuelSnapshot::kStateKey, value);
}
void DbManager::SavePvpBattleInfo(const RecordText& value) {
  SaveSnapshotValue(DuelSnapshot::kBattleInfoKey, value);
}
void DbManager::SavePvpEquipHeroInfo(const RecordText& value) {
  SaveSnapshotValue(DuelSnapshot::kHeroesKey, value);
}
void DbManager::SavePvpEquipMagicInfo(const RecordText& value) {
  SaveSnapshotValue(DuelSnapshot::kStrategistsKey, value);
}

void DbManager::AddPvpScore() {
  const DataManager& data = *game.dataMgr;
  const PvpLeaderboardEntry entry{data.playerIndex, data.userName, data.pvpScore};
  // The path is that of the whole class, so this has to be a merge: a plain write would put this
  // one entry in place of everyone's.
  engine.backend.Merge(ClassPath(data.pvpClass), DbValue::Branch({{userID, entry.ToDictionary()}}));
}

// The class is an argument because the record may already hold the new class when the entry under
// the old one has to go.
void DbManager::RemovePvpScore(int userClass) {
  engine.backend.Write(ClassPath(userClass) + '/' + userID, DbValue());
}

// A read that fails holds nothing, so it ends like a search that finds nobody.

void DbManager::LoadMatchPvpClassUser() {
  engine.backend.ReadOrdered(ClassPath(game.dataMgr->pvpClass), "pvpScore",
                             [this](const DbReply& reply) {
                               // The list has to be replaced before `SetMatchComplete` runs, since
                               // that takes its candidates from it.
                               pvpClassIndexList = ListedIndices(reply.value);
                               game.pvpMgr->SetMatchComplete();
                             });
}

// The reply is passed on without its index, so the caller must set `matchUserIndex` before
// calling: `TakeSnapshot` judges the result by that field.
void DbManager::LoadPvpUserBattleInfo(int mIndex) {
  engine.backend.Read(SnapshotPath(mIndex), [this](const DbReply& reply) {
    game.pvpMgr->TakeSnapshot(DuelSnapshot::Read(reply.value));
  });
}

}  // namespace hasol
