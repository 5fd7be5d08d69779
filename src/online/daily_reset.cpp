// What follows the operator's two switches: the day counter, which `LoginManager` reads once at
// every start, and the reward event, which `DbManager` reads every minute.

#include "battle/battle_manager.h"
#include "online/attendance.h"
#include "online/date_manager.h"
#include "online/packs.h"
#include "online/rewards.h"
#include "online/shop_manager.h"
#include "platform/engine.h"
#include "platform/numbers.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/login_manager.h"

namespace hasol {
namespace {

constexpr int kEventOn = 1;

/// Nothing if the read failed or the switch is not an integer.
std::optional<int> ReadSwitch(const DbReply& reply, std::string_view key) {
  return reply.Ok() ? Parse<int>(reply.value.Child(key).Text()) : std::nullopt;
}

void BeginDay(const Managers& game, int day) {
  DataManager& data = *game.dataMgr;
  DbManager& db = *game.dbMgr;
  data.SetSysDate(day);
  db.SaveSysDate(day);
  game.dateMgr->SetDate(true);

  int& passDays = data.monthPackage[kMonthPass];
  GivePvpTickets(game, DailyTickets(passDays > 0));
  GiveCastleTickets(game, DailyTickets(passDays > 0));
  data.SetPvpSearchNum(0);
  db.SavePvpSearchNum(0);
  if (passDays > 0) {
    --passDays;
    db.SetMonthPackage();
  }

  data.dailyCastle = data.dailyPvp = 0;
  db.SaveDailyCastle(0);
  db.SaveDailyPvp(0);
  game.shopMgr->SetShopInfo();
}

}  // namespace

void LoginManager::CheckSysDate() {
  engine.backend.Read("SysDate", [this](const DbReply& reply) {
    const std::optional<int> day = ReadSwitch(reply, "SysDateVal");
    if (day && *day > game.dataMgr->sysDate) BeginDay(game, *day);
  });
}

void DbManager::LoadEvent() {
  engine.backend.Read("Event", [this](const DbReply& reply) {
    const std::optional<int> event = ReadSwitch(reply, "event_num");
    if (event == kEventOn) {
      game.battleMgr->EventStart();
    } else if (event) {
      game.battleMgr->EventEnd();
    }
  });
}

}  // namespace hasol
