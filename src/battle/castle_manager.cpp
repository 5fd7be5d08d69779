/*
 * Runs the panel on which a gate level is chosen and its battle started. The selected level, the
 * tickets and the count of battles live in `DataManager`, and each button that changes what is
 * shown changes them there and then has `SetCastleInfo` draw the panel afresh.
 */
#include "battle/castle_manager.h"

#include "battle/battle_manager.h"
#include "battle/castle_rules.h"
#include "battle/timed_modes.h"
#include "growth/guide_steps.h"
#include "growth/tutorial_manager.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/numbers.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/sound_manager.h"
#include "record/ui_manager.h"

namespace hasol {

void CastleManager::ButtonCastle() {
  game.soundMgr->ClickSoundOn();
  SetCastleInfo();
  view.castlePanel->Show();
}

void CastleManager::ButtonCloseCastle() {
  game.soundMgr->CloseSoundOn();
  view.castlePanel->Hide();
}

void CastleManager::SetCastleInfo() {
  const DataManager& data = *game.dataMgr;
  const int level = data.curCastleNum;
  view.castleTicketTxt->SetText(std::to_string(data.castleTicket));
  view.castleTitleTxt->SetText(std::string(CastleTitle(level)));
  view.contriRewardTxt->SetText("x" + std::to_string(MeritThisMonth(data, MeritPerGate(level))));
  view.castleTimeTxt->SetText(SecondsText(kTimedModeSeconds));
  // Levels count from 1, but this lookup takes the level less one.
  view.castleMaxTxt->SetText(std::to_string(data.GetCastleMaxBreak(level - 1)) + "개");
  view.castleWallImg->SetSprite("gate/wall_" + std::to_string(GateLook(level)));
  view.castleDoorImg->SetSprite("gate/door_" + std::to_string(GateLook(level)));
}

void CastleManager::ButtonPrevCastle() {
  game.soundMgr->ClickSoundOn();
  // A reference, so the step below changes the shared selection itself, which `SetCastleInfo` then
  // reads.
  int& level = game.dataMgr->curCastleNum;
  if (level <= 1) return game.uiMgr->ShowNotice(Notice::LowestCastle);
  --level;
  SetCastleInfo();
}

void CastleManager::ButtonNextCastle() {
  game.soundMgr->ClickSoundOn();
  int& level = game.dataMgr->curCastleNum;
  if (level >= kCastleCount) return game.uiMgr->ShowNotice(Notice::LastCastle);
  // With a furthest story of 3, level 2 may still step to 3, and level 3 is refused.
  if (level >= game.dataMgr->maxStory) return game.uiMgr->ShowNotice(Notice::FollowTheStory);
  ++level;
  SetCastleInfo();
}

void CastleManager::ButtonStartCastleBattle() {
  DataManager& data = *game.dataMgr;
  // Both refusals stand before the ticket is spent, so a refused start costs none.
  if (game.battleMgr->RefuseTimedMode()) return;
  if (data.castleTicket <= 0) return game.uiMgr->ShowNotice(Notice::NotEnoughTickets);
  game.soundMgr->ClickSoundOn();
  // Decrements first, so the saved number is what is left: the last ticket stores 0.
  game.dbMgr->SaveCastleTicket(--data.castleTicket);
  SetCastleInfo();
  game.battleMgr->StartContent(Content::Castle);
  // Counts battles started, whatever their outcome.
  data.castleMissionNum = SaturatingAdd(data.castleMissionNum, 1);
  game.dbMgr->SaveCastleTotalNum(data.castleMissionNum);
  game.tutoMgr->Report(GuideStep::StartCastleBattle);
}

}  // namespace hasol
