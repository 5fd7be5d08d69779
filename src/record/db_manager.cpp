/*
 * Builds the paths of the player's record, writes its values and watches for a block or a takeover
 * of the account. `SetDatabase` must come first, since the paths contain `userID`. When the start
 * mark has been replaced or a write is refused, `ShowStopNotice` shuts off writing before it shows
 * the panel and ends the game.
 */
#include "record/db_manager.h"

#include "platform/engine.h"
#include "platform/numbers.h"
#include "record/data_manager.h"
#include "record/game_manager.h"

namespace hasol {

void DbManager::SetDatabase(std::string signedInUser, bool isNew) {
  userID = std::move(signedInUser);
  game.gameMgr->GameStart(isNew);
}

std::string DbManager::UserPath(std::string_view below) const {
  return "users/" + userID + (below.empty() ? "" : "/") + std::string(below);
}

std::string DbManager::PathOf(RecordKey key) const {
  return UserPath("user_info/").append(NameOf(key));
}

void DbManager::Save(RecordKey key, const RecordText& value) {
  if (!writable) return;
  engine.backend.Write(PathOf(key), DbValue(value.text), [this, key](const DbReply& reply) {
    // A later start that happened to draw the same mark shows only in that it has the record now.
    const bool superseded = reply.status == DbReply::Status::Refused && key != RecordKey::Block;
    // Several saves may be under way at the first refusal; once the notice has cleared `writable`,
    // the later refusals do not start it again.
    if (superseded && writable) StartRoutine(ShowStopNotice());
  });
}

void DbManager::LoadBlockValue() {
  engine.backend.Read(PathOf(RecordKey::Block), [this](const DbReply& reply) {
    // A failed read or a text that is no number lets the game go on.
    if (reply.Ok() && Parse<int>(reply.value.Text()) == 1) engine.Quit();
  });
}

void DbManager::LoadRandomValue() {
  engine.backend.Read(PathOf(RecordKey::RandomVal), [this](const DbReply& reply) {
    const std::optional<int> mark = Parse<int>(reply.value.Text());
    // A missing or unreadable mark is no takeover. With 41 drawn here, a stored 97 stops the game.
    if (reply.Ok() && mark && mark != game.dataMgr->ranVal) StartRoutine(ShowStopNotice());
  });
}

Routine DbManager::ShowStopNotice() {
  writable = false;
  engine.backend.StopWriting();  // Nor to the shared tables.
  view.stopNoticePanel->Show();
  co_await Seconds(1);
  engine.Quit();
}

void DbManager::LogEventEarnSpecial(int amount) {
  LogSpecialEvent(Analytics::kEarnVirtualCurrency, "EarnSpecial", amount);
}

void DbManager::LogEventUseSpecial(int amount) {
  LogSpecialEvent(Analytics::kSpendVirtualCurrency, "UseSpecial", amount);
}

void DbManager::LogSpecialEvent(std::string_view event, std::string parameter, int amount) {
  // The balance is read now: spending 30 of 100 must log 30 with a `CurSpecial` of 70.
  engine.analytics.LogEvent(event, {{"UserName", DbValue(game.dataMgr->userName)},
                                    {std::move(parameter), DbValue(std::int64_t{amount})},
                                    {"CurSpecial", DbValue(std::int64_t{game.dataMgr->special})}});
}

}  // namespace hasol
