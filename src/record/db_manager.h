// The game's gateway to the database: it loads and writes the player's record and guards the
// account. Its operations on the shared tables are defined in online/, beside their screens.
#pragma once

#include <string>
#include <vector>

#include "online/ranking.h"
#include "platform/db_value.h"
#include "record/managers.h"
#include "record/record_writers.h"

namespace hasol {

class Button;
class Image;
class InputField;
class Label;
class ScrollView;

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

  // The duel directory (online/duel_directory.cpp). The first seven write the player's snapshot.
  void SavePvpUserName(const RecordText& value);
  void SavePvpScore(const RecordText& value);
  void SavePvpUserLevel(const RecordText& value);
  void SavePvpPlayerState(const RecordText& value);
  void SavePvpBattleInfo(const RecordText& value);
  void SavePvpEquipHeroInfo(const RecordText& value);
  void SavePvpEquipMagicInfo(const RecordText& value);
  /// Lists the player under his class.
  void AddPvpScore();
  void RemovePvpScore(int userClass);
  // Each hands what it has read to `PvpManager`.
  void LoadMatchPvpClassUser();
  void LoadPvpUserBattleInfo(int mIndex);
  std::vector<int> pvpClassIndexList;  ///< The players of the class, as last read.

  // The ranking (online/rank_table.cpp).
  void AddRankScore();
  /// Reads the table now and every ten minutes.
  void StartRankCheck();
  /// Follows every change of the table instead, which only a small table can afford.
  void SetRankLeaderBoard();
  /// The furthest player first.
  const std::vector<StageLeaderboardEntry>& GetRankLeaderBoard() const { return rankLeaderBoard; }
  int GetMyRank() const { return myRank; }

  // The chat (online/chat.cpp).
  void SetChatBoardList();
  void ButtonOpenChat();
  void ButtonCloseChat();
  /// Posts what has been typed.
  void EndChatMessage();
  void ButtonCloseChatLine();
  void ButtonOpenChatLine();

  // The event switch, the forum coupons and the purchase record.
  void LoadEvent();
  void LoadCafeCoupon();
  /// Notes `kPacks[recordIndex]` as the last pack that the player obtained.
  void SaveInappInfo(int recordIndex);

  std::string userID;

  struct View {
    Node* stopNoticePanel;
  } view{};
  struct ChatView {
    Node* chatPanel;
    InputField* chatInput;
    ScrollView* chatList;
    Label *chatText, *currentChatTxt;
    Button* chatLineCloseButton;
    Image* buttonImg;
  } chatView{};

 private:
  struct PvpLeaderboardEntry;

  std::string PathOf(RecordKey key) const;
  bool ApplyIdentity(const DbValue& user);
  bool ApplyRecord(const DbValue& stored);
  void StartIfLoaded();
  void SaveSnapshotValue(std::string_view key, const RecordText& value);
  Routine ShowStopNotice();
  void LogSpecialEvent(std::string_view event, std::string parameter, int amount);
  Routine SetNewRankLeaderBoard();
  void ApplyRanking(const DbValue& table);
  /// `typed` is given back to the field if the post fails.
  void SaveChatMessage(const std::string& cMessage, const std::string& typed);
  void ShowChatMessage(std::string_view cMessage);

  bool identityLoaded = false;
  std::optional<DbValue> loadedRecord;  ///< Held from its reply until the game starts.
  bool writable = false;

  std::vector<StageLeaderboardEntry> rankLeaderBoard;
  int myRank = 1;
  bool pvpLock = false;  ///< The first read of the ranking has drawn its panel.
  std::vector<std::string> couponList;
};

}  // namespace hasol
