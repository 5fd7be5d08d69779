// The merge screen of `HeroManager`: every four pieces of one grade become an item of that grade or
// a better one.
#include "items/grant.h"
#include "items/hero_manager.h"
#include "items/magic_manager.h"
#include "items/weapon_manager.h"
#include "platform/engine.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/sound_manager.h"
#include "record/ui_manager.h"

namespace hasol {

void HeroManager::ButtonHeroMerge() {
  game.soundMgr->ClickSoundOn();
  ShowMergeScreen(true);
  merge.ShowHeroPiece(selection);
}

void HeroManager::ShowMergeScreen(bool open) {
  merge.heroMergePanel->SetActive(open);
  view.mergeInfoPanel->SetActive(!open);
  for (RosterManager* roster : std::array<RosterManager*, 2>{this, game.magicMgr}) {
    roster->view.heroEquipPanel->SetActive(!open);
    open ? roster->SetReadyMerge() : roster->CloseHeroMerge();
  }
  open ? game.weaponMgr->SetReadyMerge() : game.weaponMgr->CloseWeaponMerge();
}

bool HeroManager::SelectPiece(Item item) {
  using enum MergeSelection::Answer;
  const auto answer = selection.Offer(item, HoldingOf(*game.dataMgr, item).pieces);
  if (answer == CannotBeMerged) game.uiMgr->ShowNotice(Notice::GradeCannotMerge);
  if (answer == OtherGrade) game.uiMgr->ShowNotice(Notice::MergeGradesDiffer);
  if (answer == Taken) merge.ShowHeroPiece(selection);
  return answer == Taken;
}

void HeroManager::ButtonAutoSelectHero() {
  for (ItemKind offered : kItemKinds) {
    for (int index = 0; index < ItemCount(offered); ++index) {
      if (offered == ItemKind::Hero) ButtonSelectHeroPiece(index);
      if (offered == ItemKind::Strategist) game.magicMgr->ButtonSelectHeroPiece(index);
      if (IsEquipment(offered)) game.weaponMgr->SelectPiece({offered, index});
    }
  }
}

void HeroManager::ButtonStartMerge() {
  if (selection.CountGroups() == 0) return game.uiMgr->ShowNotice(Notice::NeedsFourPieces);
  game.soundMgr->ClickSoundOn();

  const Grade grade = *selection.GradeOfPieces();
  std::vector<Prize> prizes(selection.CountGroups());
  for (Item piece : selection.TakeGroups()) --HoldingOf(*game.dataMgr, piece).pieces;
  for (Prize& prize : prizes) {
    prize.item = RollMerge(engine.random, grade);
    prize.isNew = Grant(*game.dataMgr, prize.item);
  }
  SaveItemLists(*game.dbMgr);

  StartRoutine(ShowRewardMerge(prizes));
  StartRoutine(ShowMergeLastResult(prizes));
  RedrawRosters(game);
}

Routine HeroManager::ShowRewardMerge(std::vector<Prize> prizes) {
  co_await Seconds(RevealStage::kEffectSeconds);
  merge.ShowResults(prizes);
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
  selection.Clear();
  merge.ShowHeroPiece(selection);
  RedrawRosters(game);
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
  ButtonCloseHeroMerge();
}

}  // namespace hasol
