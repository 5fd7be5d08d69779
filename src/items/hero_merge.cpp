// The merge screen of `HeroManager`: every four pieces of one grade become an item of that grade or
// a better one.
#include "items/grant.h"
#include "items/hero_manager.h"
#include "items/magic_manager.h"
#include "items/weapon_manager.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/label.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/sound_manager.h"
#include "record/ui_manager.h"

namespace hasol {
namespace {

/// The look of a result that too few pieces have been picked for.
constexpr float kUnreachedAlpha = 0.4f;

/// The pieces' own grade first and the best last; with two grades the middle label stays empty.
void WriteGrades(const std::array<Label*, 3>& labels, const std::vector<GradeBand>& bands) {
  for (std::size_t i = 0; i < bands.size(); ++i) {
    // With two bands, the first goes to labels[0] and the second to labels[2]. There is room for
    // three bands at most. Labels that are not written are not hidden here, so the caller hides
    // them all beforehand.
    Label& label = *(i + 1 == bands.size() ? labels.back() : labels[i]);
    label.SetText(std::string(LookOf(bands[i].grade).name));
    label.SetColor(LookOf(bands[i].grade).color);
    label.node.Show();
  }
}

}  // namespace

void HeroManager::ButtonHeroMerge() {
  game.soundMgr->ClickSoundOn();
  ShowMergeScreen(true);
  ShowHeroPiece();
}

void HeroManager::ShowMergeScreen(bool open) {
  merge.heroMergePanel->SetActive(open);
  view.mergeInfoPanel->SetActive(!open);
  // Both rosters share a base class and are switched alike; the weapon manager has calls of its
  // own below.
  for (RosterManager* roster : std::array<RosterManager*, 2>{this, game.magicMgr}) {
    roster->view.heroEquipPanel->SetActive(!open);
    open ? roster->SetReadyMerge() : roster->CloseHeroMerge();
  }
  open ? game.weaponMgr->SetReadyMerge() : game.weaponMgr->CloseWeaponMerge();
}

// Redraws the whole board from `selection`, so it has to follow every change to the picked pieces
// that should be seen.
void HeroManager::ShowHeroPiece() {
  const std::vector<Item>& pieces = selection.Pieces();
  for (std::size_t i = 0; i < merge.slots.size(); ++i) {
    const MergeBoard::Slot& slot = merge.slots[i];
    const bool filled = i < pieces.size();
    if (filled) slot.heroMergeEquipPanel.Show(game, pieces[i]);
    slot.heroMergeEquipPanel.node->SetActive(filled);
    slot.heroMergeEmptyPanel->SetActive(!filled);
  }
  for (int group = 0; const MergeBoard::Result& result : merge.results) {
    result.mergeResultPanel.node->Hide();
    result.resultEffect->Hide();
    result.mergeWaitPanel->Show();
    // `group` counts the results passed so far. With two full groups, the first two results are
    // opaque and the others stay at 0.4.
    result.mergeWaitPanel->tint.a = group++ < selection.CountGroups() ? 1 : kUnreachedAlpha;
  }
  merge.resetButton->SetInteractable(!pieces.empty());
  SetMergeResult();
}

void HeroManager::SetMergeResult() {
  const std::optional<Grade> currentHeroGrade = selection.GradeOfPieces();
  for (const MergeBoard::Result& result : merge.results) {
    result.mergeQuestionPanel->SetActive(!currentHeroGrade);
    // WriteGrades() only shows labels, so names from an earlier selection would remain without
    // this.
    for (Label* label : result.mergeWaitText) label->node.Hide();
    if (currentHeroGrade) WriteGrades(result.mergeWaitText, MergeBands(*currentHeroGrade));
  }
}

// Picking a piece does not touch the record: with 5 pieces held and 3 picked, 2 are spare and the
// record still says 5. Dropping a selection therefore needs no refund.
int HeroManager::SparePieces(Item item) const {
  return HoldingOf(*game.dataMgr, item).pieces - selection.CountOf(item);
}

bool HeroManager::SelectPiece(Item item) {
  using enum MergeSelection::Answer;
  // The board is redrawn only if the piece was taken. An answer that has no line below ends in
  // false without a notice.
  const auto answer = selection.Offer(item, SparePieces(item));
  if (answer == CannotBeMerged) game.uiMgr->ShowNotice(Notice::GradeCannotMerge);
  if (answer == OtherGrade) game.uiMgr->ShowNotice(Notice::MergeGradesDiffer);
  if (answer == Taken) ShowHeroPiece();
  return answer == Taken;
}

void HeroManager::ButtonAutoSelectHero() {
  game.soundMgr->ClickSoundOn();
  for (ItemKind offered : kItemKinds) {
    for (int index = 0; index < ItemCount(offered); ++index) {
      // Otherwise every press would end in a refusal of 신화 pieces that the player does not have.
      if (SparePieces({offered, index}) <= 0) continue;
      // Each piece goes through the handler of its own screen, as if the player had pressed it.
      if (offered == ItemKind::Hero) ButtonSelectHeroPiece(index);
      if (offered == ItemKind::Strategist) game.magicMgr->ButtonSelectHeroPiece(index);
      if (IsEquipment(offered)) game.weaponMgr->SelectPiece({offered, index});
    }
  }
}

void HeroManager::ButtonStartMerge() {
  if (selection.CountGroups() == 0) return game.uiMgr->ShowNotice(Notice::NeedsFourPieces);
  game.soundMgr->ClickSoundOn();

  // A full group exists here, so there is a grade to read. The grade and the number of prizes are
  // fixed before TakeGroups() changes the selection.
  const Grade grade = *selection.GradeOfPieces();
  std::vector<Prize> prizes(selection.CountGroups());
  // One piece is spent for each entry: two groups name eight pieces and pay for two prizes.
  for (Item piece : selection.TakeGroups()) --HoldingOf(*game.dataMgr, piece).pieces;
  for (Prize& prize : prizes) {
    prize.item = RollMerge(engine.random, grade);
    prize.isNew = Grant(*game.dataMgr, prize.item);
  }
  // Pieces and prizes are saved together, before any of the reveal is shown.
  SaveItemLists(*game.dbMgr);

  // Both routines go on after this function has returned, so they take the prizes by value; a
  // reference would dangle after their first wait.
  StartRoutine(ShowRewardMerge(prizes));
  StartRoutine(ShowMergeLastResult(prizes));
  RedrawRosters(game);
}

// Fills in the results on the merge board all at once, while ShowMergeLastResult() turns the same
// prizes card by card on its own panel.
Routine HeroManager::ShowRewardMerge(std::vector<Prize> prizes) {
  co_await Seconds(RevealStage::kEffectSeconds);
  for (std::size_t i = 0; i < prizes.size(); ++i) {
    const MergeBoard::Result& result = merge.results.at(i);
    result.mergeResultPanel.Show(game, prizes[i].item);
    result.resultEffect->Show();
    result.mergeWaitPanel->Hide();
    result.mergeResultPanel.node->Show();
  }
}

Routine HeroManager::ShowMergeLastResult(std::vector<Prize> prizes) {
  RevealStage& stage = *merge.mergeLastResultPanel;
  stage.Deal(merge.resultObj, prizes.size());
  co_await Seconds(RevealStage::kPauseSeconds);
  for (std::size_t i = 0; i < prizes.size(); ++i) {
    co_await stage.TurnPrize(&merge.resultObj.at(i), prizes[i], RevealStage::kEffectSeconds);
  }
  co_await stage.ShowButtons();
}

void HeroManager::ResetHeroPiece() {
  // Cleared before anything is redrawn, since the board and SparePieces() both go by the
  // selection.
  selection.Clear();
  ShowHeroPiece();
  SetHeroInfo();
  game.magicMgr->ResetHeroPiece();
  game.weaponMgr->ResetWeaponPiece();
  SaveItemLists(*game.dbMgr);
}

void HeroManager::ButtonResetMerge() {
  game.soundMgr->ClickSoundOn();
  ResetHeroPiece();
}

void HeroManager::ButtonCloseHeroMerge() {
  game.soundMgr->CloseSoundOn();
  ShowMergeScreen(false);
  ResetHeroPiece();
}

void HeroManager::ButtonCloseResult() {
  merge.mergeLastResultPanel->node.Hide();
  // Closing the results leaves the merge screen too. Picked pieces that filled no group are
  // dropped from the selection but stay in the record.
  ButtonCloseHeroMerge();
}

}  // namespace hasol
