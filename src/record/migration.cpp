// The one-time steps that bring an older record up to date. A new account makes all five too.

#include "platform/label.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/game_manager.h"

namespace hasol {
namespace {

/// Premium currency owed to the early owners of once packs 2 and 3.
int Compensation(const PlayerRecord& record) {
  return (record.oncePackage[2] == 1 ? 1'500 : 0) + (record.oncePackage[3] == 1 ? 500 : 0);
}

}  // namespace

void GameManager::MigrateRecord() {
  DbManager& db = *game.dbMgr;
  // All of this is one frame's writes, so a step and its number are saved together.
  const auto reach = [&](int step) {
    if (record.resetVal >= step) return false;
    record.resetVal = step;
    db.SaveResetVal(step);
    return true;
  };
  const auto resetMonthPacks = [&] {
    std::fill(record.monthPackage.begin() + 1, record.monthPackage.end(), 0);
    db.SetMonthPackage();
  };
  const auto resetCastle = [&] {
    record.curCastleNum = record.curStory;
    db.SaveCurCastleNum(record.curCastleNum);
  };

  if (reach(1)) resetMonthPacks();
  if (reach(2)) {
    if (record.maxStage > kStagesPerStory) {
      record.maxStage = kStagesPerStory;
      db.SaveMaxStage(record.maxStage);
    }
    db.SetCouponList();
  }
  if (reach(3)) {
    record.couponCheck[5] = 0;
    db.SetCouponList();
  }
  if (reach(4)) {
    resetMonthPacks();
    db.SetOncePackage();
  }
  if (reach(5)) {
    if (const int amount = Compensation(record); amount > 0) {
      game.dataMgr->AddSpecial(amount);
      db.SaveSpecial(record.special);
      StartRoutine(ShowReward(amount));
    }
    resetCastle();
  }
  // The key has no default, and the operator may have removed a damaged one.
  if (record.curCastleNum == 0) resetCastle();
}

Routine GameManager::ShowReward(int amount) {
  co_await Seconds(3);
  view.rewardTxt->SetText(std::to_string(amount));
  view.rewardPanel->Show();
  co_await Seconds(3);
  view.rewardPanel->Hide();
}

}  // namespace hasol
