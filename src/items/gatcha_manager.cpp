/*
 * Sells batches of random items and plays their reveal. A press on a draw button checks the price,
 * takes it and starts a routine, which rolls, grants and saves the whole batch before it turns the
 * first card. While the guide stands at one of its drawing steps, a single draw is free and
 * limited to that step's category. The button on the result panel leads back into the same
 * purchase.
 */
#include "items/gatcha_manager.h"

#include "growth/guide_steps.h"
#include "growth/mission_manager.h"
#include "growth/tutorial_manager.h"
#include "items/grant.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/label.h"
#include "platform/numbers.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/sound_manager.h"
#include "record/ui_manager.h"

namespace hasol {
namespace {

// How long a card without an effect keeps the player waiting.
constexpr float kSingleSeconds = 0.25f;
// If no card has an effect, a batch of 33 takes about 33 * 0.05 = 1.65 seconds to turn.
constexpr float kBatchSeconds = 0.05f;

}  // namespace

void GatchaManager::ButtonOpenGatcha() {
  if (game.dataMgr->tutoNum < static_cast<int>(GuideStep::DrawHero)) {
    return game.uiMgr->ShowNotice(Notice::FollowTheGuide);
  }
  game.soundMgr->ClickSoundOn();
  ShowBalance();
  view.gatchaPanel->Show();
}

void GatchaManager::ButtonCloseGatcha() {
  game.soundMgr->CloseSoundOn();
  view.gatchaPanel->Hide();
}

void GatchaManager::ButtonCloseGatchaResult() {
  game.soundMgr->CloseSoundOn();
  view.gatchaResultPanel->node.Hide();
}

std::optional<DrawCategory> GatchaManager::GuidedCategory() const {
  switch (static_cast<GuideStep>(game.dataMgr->tutoNum)) {
    case GuideStep::DrawHero:
      return DrawCategory::Hero;
    case GuideStep::DrawStrategist:
      return DrawCategory::Strategist;
    case GuideStep::DrawEquipment:
      return DrawCategory::Equipment;
    default:
      return std::nullopt;
  }
}

// Has to run again whenever the currency or the guide's step may have changed, since the price
// label depends on both.
void GatchaManager::ShowBalance() {
  view.specialTxt->SetText(FormatNumber(game.dataMgr->special));
  view.singlePriceTxt->SetText(GuidedCategory() ? "무료" : FormatNumber(kDrawBatches[0].price));
}

void GatchaManager::ButtonStartGacha(int num) {
  const DrawBatch& batch = kDrawBatches.at(num - 1);
  DataManager& data = *game.dataMgr;
  view.reGachaTxt->SetText(std::to_string(batch.draws) + "회 뽑기");
  view.reGachaSpecialTxt->SetText(FormatNumber(batch.price));

  // The free draw costs nothing, but it also leaves `gachaNum` alone and gives no gold coins.
  // Larger batches are paid for even during the guide.
  if (batch.draws == 1 && GuidedCategory()) {
    // The roll asks GuidedCategory(), so the routine is started while the guide still stands at
    // its drawing step.
    StartRoutine(ShowGachaResult(num));
    game.tutoMgr->ClearTutorial();
    return ShowBalance();
  }
  // Nothing has been spent or rolled yet, so a refusal leaves the record as it was.
  if (data.special < batch.price) return game.uiMgr->ShowNotice(Notice::NotEnoughSpecial);

  game.soundMgr->ClickSoundOn();
  data.SetSpecial(data.special - batch.price);
  StartRoutine(ShowGachaResult(num));
  data.gachaNum = SaturatingAdd(data.gachaNum, batch.draws);
  game.missionMgr->SetMissionInfo();
  data.AddGoldCoin(batch.goldCoins);
  game.dbMgr->SaveSpecial(data.special);
  game.dbMgr->SaveGachaNumber(data.gachaNum);
  game.dbMgr->SaveGoldCoin(data.goldCoin);
  game.dbMgr->LogEventUseSpecial(batch.price);
  ShowBalance();
}

void GatchaManager::ResetAllPanel(int num) {
  const Layout& shown = view.layouts.at(num - 1);
  for (const Layout& layout : view.layouts) layout.resultPanel->SetActive(&layout == &shown);
  view.gatchaResultPanel->Deal(shown.result, shown.result.size());
  // The handler keeps `num`, so the button repeats the batch on display at its full price check.
  view.reGatchaButton->onClick = [this, num] { ButtonStartGacha(num); };
}

std::vector<Prize> GatchaManager::RollBatch(int draws) {
  std::vector<Prize> prizes(draws);
  for (Prize& prize : prizes) {
    prize.item =
        draws == 1 ? RollSingleDraw(engine.random, GuidedCategory()) : RollBatchDraw(engine.random);
    // Grants take effect one by one: if an unowned hero comes up twice in a batch, the first prize
    // is new and the second is a piece.
    prize.isNew = Grant(*game.dataMgr, prize.item);
  }
  draws == 1 ? RedrawRoster(game, prizes.front().item.kind) : RedrawRosters(game);
  SaveItemLists(*game.dbMgr);
  return prizes;
}

Routine GatchaManager::ShowGachaResult(int num) {
  ResetAllPanel(num);
  // Everything is granted and saved before the first wait, so the rest of the routine is display
  // only.
  const std::vector<Prize> gachaResultList = RollBatch(kDrawBatches.at(num - 1).draws);
  const std::vector<RevealCard>& cards = view.layouts.at(num - 1).result;
  const float seconds = gachaResultList.size() == 1 ? kSingleSeconds : kBatchSeconds;

  co_await Seconds(RevealStage::kPauseSeconds);
  for (std::size_t i = 0; i < gachaResultList.size(); ++i) {
    // `at` throws if the layout has fewer cards than the batch has draws.
    co_await view.gatchaResultPanel->TurnPrize(&cards.at(i), gachaResultList[i], seconds);
  }
  co_await view.gatchaResultPanel->ShowButtons();
}

}  // namespace hasol
