/*
 * Levels treasures up with their pieces, draws new ones for currency and keeps the effect values
 * that the battle can ask for. SetTreasureInfo recomputes those values from the record, and
 * upgrades and draws both end in it; ShowHoldings redraws levels, pieces and price without
 * touching them. A draw is checked and paid for in ButtonGetTreasure, then granted and revealed by
 * the routine GetTreasureGatcha.
 */
#include "items/treasure_manager.h"

#include <algorithm>

#include "battle/battle_manager.h"
#include "growth/guide_steps.h"
#include "growth/mission_manager.h"
#include "growth/state_manager.h"
#include "growth/tutorial_manager.h"
#include "items/grant.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/label.h"
#include "platform/numbers.h"
#include "platform/pulse.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/sound_manager.h"
#include "record/ui_manager.h"

namespace hasol {
namespace {

// Passed to Turn as the delay for a card without a reveal effect.
constexpr float kPlainSeconds = 0.25f;

}  // namespace

void TreasureManager::SetTreasureInfo() {
  for (int i = 0; i < kTreasureCount; ++i) {
    treasureData[i] = TreasureValue(i, game.dataMgr->GetTreasureLevel(i));
    view.rows[i].tInfoTxt->SetText(TreasureEffectText(i, treasureData[i]));
  }
  ShowHoldings();
  // Comes after the loop, so that stats worked out from GetTreasureData see the new values.
  game.battleMgr->SetPlayerStatInfo();
}

void TreasureManager::OnPageShown() { ShowHoldings(); }

void TreasureManager::ShowHoldings() {
  for (int i = 0; i < kTreasureCount; ++i) {
    const Row& row = view.rows[i];
    const int level = game.dataMgr->GetTreasureLevel(i);
    const int pieces = game.dataMgr->GetTreasurePiece(i);
    row.lockPanel->SetActive(level <= 0);
    row.tLvTxt->node.SetActive(level > 0);
    row.picture.SetOwned(level > 0);
    // A level costs one piece, hence the fixed "/1"; at the highest level the count gives way to
    // the word for maximum.
    row.tPieceTxt->SetText(level >= kMaxTreasureLevel ? "최대" : std::to_string(pieces) + "/1");
    row.tLvTxt->SetText("Lv." + std::to_string(level));
    // It only looks off, so that a tap can still tell what is missing.
    row.upgradeButton->onInteractableChanged(pieces > 0 && level < kMaxTreasureLevel);
  }
  view.priceTxt->SetText(IsFreeDraw() ? "무료" : FormatNumber(kTreasureDrawPrice));
}

void TreasureManager::ButtonUpgradeTreasure(int tNum) {
  DataManager& data = *game.dataMgr;
  const int level = data.GetTreasureLevel(tNum);
  const int pieces = data.GetTreasurePiece(tNum);
  // The level is tested first, so a treasure at its maximum gets this notice even when it has no
  // pieces left.
  if (level >= kMaxTreasureLevel) return game.uiMgr->ShowNotice(Notice::TreasureAtMaximum);
  if (pieces <= 0) return game.uiMgr->ShowNotice(Notice::NotEnoughTreasurePieces);
  game.soundMgr->LvUpSoundOn();
  // One piece becomes one level, so their sum stays the same, and with it whether IsTreasureFull
  // holds: level 28 with 2 pieces is full, and so is level 29 with 1.
  data.SetTreasurePiece(tNum, pieces - 1);
  data.SetTreasureLevel(tNum, level + 1);
  SetTreasureInfo();
  ShowLvText(tNum);
  game.dbMgr->SetTreasureLevelDbInfo();
  game.dbMgr->SetTreasurePieceDbInfo();
}

void TreasureManager::ShowLvText(int num) { view.rows.at(num).lvAnim->Flash(); }

bool TreasureManager::IsFreeDraw() const {
  return game.dataMgr->tutoNum == static_cast<int>(GuideStep::DrawTreasure);
}

std::array<bool, kTreasureCount> TreasureManager::FullTreasures() const {
  std::array<bool, kTreasureCount> full{};
  for (int i = 0; i < kTreasureCount; ++i) {
    full[i] = IsTreasureFull(game.dataMgr->GetTreasureLevel(i), game.dataMgr->GetTreasurePiece(i));
  }
  return full;
}

bool TreasureManager::CheckTreasureLevel() const {
  return std::ranges::count(FullTreasures(), false) > 0;
}

void TreasureManager::ButtonGetTreasure() {
  DataManager& data = *game.dataMgr;
  // Read before ClearTutorial, because the answer depends on the tutorial step. The kept value
  // decides the payment, while ShowHoldings asks again for the price label.
  const bool isFree = IsFreeDraw();
  if (isFree) {
    game.tutoMgr->ClearTutorial();
    ShowHoldings();
  }
  if (!CheckTreasureLevel()) return game.uiMgr->ShowNotice(Notice::AllTreasuresAtMaximum);
  // A free draw leaves here, so it neither costs anything nor counts towards gachaNum and the
  // missions.
  if (isFree) return StartRoutine(GetTreasureGatcha());
  if (data.special < kTreasureDrawPrice) return game.uiMgr->ShowNotice(Notice::NotEnoughSpecial);

  game.soundMgr->ClickSoundOn();
  // The price is taken once nothing can refuse the draw any more: some treasure is open and the
  // balance covers it. A balance of exactly 300 is enough and leaves 0.
  data.SetSpecial(data.special - kTreasureDrawPrice);
  StartRoutine(GetTreasureGatcha());
  data.gachaNum = SaturatingAdd(data.gachaNum, 1);
  game.missionMgr->SetMissionInfo();
  game.dbMgr->SaveSpecial(data.special);
  game.dbMgr->SaveGachaNumber(data.gachaNum);
}

Routine TreasureManager::GetTreasureGatcha() {
  // value() throws when there is nothing to draw, so CheckTreasureLevel must have passed before
  // this routine starts.
  const int treasure = RollTreasure(engine.random, FullTreasures()).value();
  // Granted and saved before the first wait, so the prize does not depend on the reveal being
  // played to its end.
  const bool isNew = GrantTreasureAndSave(game, treasure);

  RevealStage& stage = *view.resultPanel;
  const RevealCard& card = view.gatchaObject.front();
  stage.Deal(view.gatchaObject, 1);
  // The card is dressed after Deal has laid it face down and before Turn shows its face.
  card.cell.ShowTreasure(game, treasure);
  co_await stage.Turn(&card, TreasureGrade(treasure), isNew, TreasureRevealEffectOf(treasure),
                      kPlainSeconds, &SoundManager::RewardSoundOn);
  co_await stage.ShowButtons();
  // Held back until the reveal is over, so the rows do not give the result away while the card is
  // still turning.
  SetTreasureInfo();
  game.stateMgr->ShowSpecial();
}

void TreasureManager::ButtonCloseGatchaResult() { view.resultPanel->node.Hide(); }

}  // namespace hasol
