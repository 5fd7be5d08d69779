// The game's gateway to the database: it loads and writes the player's record and guards the
// account. Its operations on the shared tables are defined in online/, beside their screens.
#pragma once

#include <string>

#include "platform/db_value.h"
#include "record/managers.h"
#include "record/record_writers.h"

namespace hasol {

class DbManager : public Manager, public RecordWriters {
 public:
  DbManager(Node& node, const Managers& game, const PlayerRecord& record)
      : Manager(node, game), RecordWriters(record) {}

  /// The sign-in's hand-over.
  void SetDatabase(std::string signedInUser, bool isNew);
  /// `users/<uid>`, or something below it.
  std::string UserPath(std::string_view below = {}) const;

  /// Does nothing before the record has been loaded, or once another device has taken over.
  void Save(RecordKey key, const RecordText& value) override;

  // Loading (record_loading.cpp). The game starts when both have been read.
  void LoadBaseInfo();
  void LoadDbInfo();

  // The account's guards.
  void LoadBlockValue();
  void LoadRandomValue();

  // Called after the balance has changed.
  void LogEventEarnSpecial(int amount);
  void LogEventUseSpecial(int amount);

  // The duel directory.
  void AddPvpScore() {}  // PENDING (modes)

  // The ranking.
  void StartRankCheck() {}  // PENDING (online)
  void AddRankScore() {}    // PENDING (online)

  // The chat.
  void SetChatBoardList() {}  // PENDING (online)

  // The operator's switches.
  void LoadEvent() {}  // PENDING (online)

  std::string userID;

  struct View {
    Node* stopNoticePanel;
  } view{};

 private:
  std::string PathOf(RecordKey key) const;
  bool ApplyIdentity(const DbValue& user);
  bool ApplyRecord(const DbValue& stored);
  void StartIfLoaded();
  Routine ShowStopNotice();
  void LogSpecialEvent(std::string_view event, std::string parameter, int amount);

  bool identityLoaded = false;
  std::optional<DbValue> loadedRecord;  ///< Held from its reply until the game starts.
  bool writable = false;
};

}  // namespace hasol
