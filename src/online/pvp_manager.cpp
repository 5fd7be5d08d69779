/*
 * Drives the duel screen: the buttons change the player's record, save the change and relabel the
 * view from the record. A search is paid for here and then handed to the matchmaking, which leaves
 * an opponent in the inherited `DuelSnapshot` fields for `CompleteMatchUserInfo` to show. Starting
 * a duel draws its stakes from both scores; `SetPvpResult` later applies those same stakes, so the
 * draw must come before the result.
 */
#include "online/pvp_manager.h"

#include <fmt/core.h>

#include "battle/battle_manager.h"
#include "growth/mission_manager.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/numbers.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/sound_manager.h"
#include "record/ui_manager.h"

namespace hasol {
namespace {

constexpr float kModelScale = 175;
constexpr float kModelHeight = 19;
constexpr float kMountedModelHeight = 58;
constexpr float kClassChangeSeconds = 3;

// Holds the name by reference, so it may live no longer than the string it was built from. Both
// callers build it in the call itself, one from the record and one from the snapshot.
struct Duellist {
  const std::string& name;
  int level;
  std::uint64_t health;
  int score;
  int promotionState;
};

/// Also replaces `model`.
void ShowDuellist(const PvpManager::Side& side, const Duellist& who, Handle<Node>& model) {
  side.nameTxt->SetText(who.name);
  side.levelTxt->SetText("Lv." + std::to_string(who.level));
  side.hpTxt->SetText(ChangeNumber(who.health));
  side.pointTxt->SetText(std::to_string(who.score));

  // The handle is empty the first time; later the old model must go, or two would share the stand.
  if (model) model->Destroy();
  model =
      side.stand->engine.templates.Instantiate(GeneralTemplate(who.promotionState), *side.stand);
  model->SetPosition({0, who.promotionState < kMountedState ? kModelHeight : kMountedModelHeight});
  model->SetScale(kModelScale);
}

}  // namespace

void PvpManager::ButtonOpenPvp() {
  game.soundMgr->ClickSoundOn();
  SetPvpInfo();
  view.pvpPanel->Show();
}

void PvpManager::ButtonClosePvp() {
  game.soundMgr->CloseSoundOn();
  view.pvpPanel->Hide();
}

void PvpManager::ButtonRankInfo() {
  game.soundMgr->ClickSoundOn();
  view.rankInfoPanel->Show();
}

void PvpManager::ButtonCloseRankInfo() {
  game.soundMgr->CloseSoundOn();
  view.rankInfoPanel->Hide();
}

void PvpManager::SetPvpInfo() {
  const DataManager& data = *game.dataMgr;
  // The first-time setup comes before the labels because `data` refers to the live record:
  // whatever these two calls change there is what gets shown below.
  if (data.pvpUser == 0) {
    SetPvpFirstInfo();
    SetPvpBattleInfo();
  }
  ShowDuellist(
      view.player,
      {data.userName, data.playerLevel, game.battleMgr->health, data.pvpScore, data.playerState},
      pvpPlayer);
  view.pvpTitleTxt->SetText(DuelClassTitle(data.pvpClass));
  view.pvpClassImg->SetSprite(DuelClassIcon(data.pvpClass));
  SetSearchTxt();
}

// Reads the snapshot fields and fills none, so they must be complete before the call.
void PvpManager::CompleteMatchUserInfo() {
  game.soundMgr->MatchSoundOn();
  ShowDuellist(
      view.enemy,
      {matchUserName, matchUserLevel, matchUserHealthVal, matchUserPvpPoint, matchUserPvpState},
      pvpMatchPlayer);
  // `ShowDuellist` has just created a new model, so the flip has to be set again for every
  // opponent.
  pvpMatchPlayer->Get<Animator>()->flipX = true;
  view.notReadyTxt->node.Hide();
  view.matchUserPanel->Show();
  view.rematchButton->SetInteractable(true);
  view.startPvpButton->SetInteractable(true);
}

void PvpManager::SetSearchTxt() {
  const DataManager& data = *game.dataMgr;
  // Every duel started takes one ticket, even one paid for with special, so the count can fall
  // below zero. The label shows 0 then, while `DuelPrice` below gets the real count.
  view.pvpTicketTxt->SetText(std::to_string(std::max(data.pvpTicket, 0)));

  const int searchPrice = SearchPrice(data.pvpSeachNum);
  view.searchNumTxt->SetText(fmt::format("무료 ({}/ {})", data.pvpSeachNum, kFreeSearches));
  view.searchNumTxt->node.SetActive(searchPrice == 0);
  view.specialSearchTxt->SetText(std::to_string(searchPrice));
  view.specialSearchImg->SetActive(searchPrice > 0);

  const int duelPrice = DuelPrice(data.pvpTicket);
  view.startTicketImg->SetActive(duelPrice == 0);
  view.startSpecialTxt->SetText(std::to_string(duelPrice));
  view.startSpecialImg->SetActive(duelPrice > 0);
}

// Takes the price and saves the rest at once, with no way back, so callers ask last, after every
// other reason to refuse. A price equal to the balance is accepted: 50 special and a price of 50
// leave 0.
bool PvpManager::PaySpecial(int price) {
  DataManager& data = *game.dataMgr;
  if (price == 0) return true;
  if (data.special < price) {
    game.uiMgr->ShowNotice(Notice::NotEnoughSpecial);
    return false;
  }
  data.SetSpecial(data.special - price);
  game.dbMgr->SaveSpecial(data.special);
  return true;
}

void PvpManager::ButtonRematch() {
  int& searches = game.dataMgr->pvpSeachNum;
  // The price depends on the searches made so far, so it is worked out before this one is counted.
  if (!PaySpecial(SearchPrice(searches))) return;
  game.soundMgr->ClickSoundOn();
  searches = SaturatingAdd(searches, 1);
  game.dbMgr->SavePvpSearchNum(searches);
  SetSearchTxt();
  StartSearch();
}

void PvpManager::ButtonStartPvpBattle() {
  int& tickets = game.dataMgr->pvpTicket;
  // The battle's refusal is tested first; `||` then skips the payment, and a refused duel costs
  // nothing.
  if (game.battleMgr->RefuseTimedMode() || !PaySpecial(DuelPrice(tickets))) return;
  game.soundMgr->ClickSoundOn();
  tickets = SaturatingAdd(tickets, -1);
  game.dbMgr->SavePvpTicket(tickets);
  CheckPvpPoint();
  game.battleMgr->StartContent(Content::Duel);
  SetSearchTxt();
}

// Overwrites the whole `DuelStakes` base, so the stakes of the previous duel are gone and the
// public getters return the new ones.
void PvpManager::CheckPvpPoint() {
  static_cast<DuelStakes&>(*this) =
      DrawStakes(game.dataMgr->pvpScore, matchUserPvpPoint, engine.random);
}

void PvpManager::SetPvpResult(bool isWin) {
  DataManager& data = *game.dataMgr;
  DbManager& db = *game.dbMgr;
  // Works from the class and score before the duel. The class it returns is merely compared with
  // the old one: `ChangeClass` moves the record itself, one step in the direction of the result.
  const DuelStanding after = AfterDuel({data.pvpClass, data.pvpScore}, *this, isWin);
  if (after.duelClass != data.pvpClass) StartRoutine(ChangeClass(isWin));
  data.pvpScore = after.score;
  db.SavePlayerPvpScore(data.pvpScore);
  db.SavePvpScore(data.pvpScore);
  db.AddPvpScore();
  // The next opponent is free: paying for a search and counting it happen in `ButtonRematch`,
  // which is bypassed here.
  StartSearch();

  data.pvpMissionNum = SaturatingAdd(data.pvpMissionNum, 1);
  db.SavePvpTotalNum(data.pvpMissionNum);
  game.missionMgr->SetMissionInfo();
  SetPvpInfo();
}

Routine PvpManager::ChangeClass(bool isWin) {
  int& duelClass = game.dataMgr->pvpClass;
  if (isWin) game.soundMgr->CrowdSoundOn();
  // Must run while `duelClass` still holds the old class, since that is the class whose score is
  // to be removed.
  game.dbMgr->RemovePvpScore(duelClass);
  duelClass += isWin ? 1 : -1;
  game.dbMgr->SavePvpClass(duelClass);
  game.battleMgr->SetPlayerStatInfo();

  view.changeClassTitleTxt->SetText(isWin ? "관직 상승" : "관직 하락");
  view.changeClassTitleTxt->SetColor(isWin ? kGreen : kRed);
  view.changeClassTxt->SetText(ClassChangeText(duelClass, isWin));
  view.changeClassImg->SetSprite(DuelClassIcon(duelClass));
  view.changeClassPanel->Show();
  // The record has been changed and saved before this wait, so hiding the panel is all that
  // remains afterwards.
  co_await Seconds(kClassChangeSeconds);
  view.changeClassPanel->Hide();
}

}  // namespace hasol
