/*
 * Runs the hero roster and the page tabs and sort menu that all rosters share. The base class
 * drives placing and the detail, and calls the overrides here for what is particular to heroes:
 * where the placed ones are kept, and what to save and show. ShowPage() records the kind on
 * display in `curCategoryIndex`, and SetArray() uses it to pass the sort to the roster concerned.
 */
#include "items/hero_manager.h"

#include "battle/battle_manager.h"
#include "growth/collection_manager.h"
#include "growth/guide_steps.h"
#include "growth/tutorial_manager.h"
#include "items/item_detail.h"
#include "items/magic_manager.h"
#include "items/roster_list.h"
#include "items/weapon_manager.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/label.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/selection.h"
#include "record/sound_manager.h"

namespace hasol {
namespace {

// The key of the stored sort order. The number behind it is the `SortOrder` value, so renaming the
// key or renumbering the enum changes what players have chosen.
constexpr const char* kSortSetting = "ArrayInfo";

}  // namespace

void HeroManager::SetHeroInfo() {
  RedrawGrid();
  game.collectionMgr->SetCollection();
}

Slots& HeroManager::Placed() const { return game.dataMgr->heroEquipArr; }

// Stores nothing, despite its name; the bonus is worked out afresh from the record on each call.
HeroBonus HeroManager::SetHeroBattleData(int hIndex) const {
  return HeroBonusOf(hIndex, game.dataMgr->GetHeroLevel(hIndex), game.dataMgr->pvpClass);
}

void HeroManager::ButtonEquipHero() {
  const std::optional<int> slot = TakeSlot();
  // Without a slot nothing was placed, so the guide, the record and the battle are left alone.
  if (!slot) return;
  game.tutoMgr->Report(GuideStep::PlaceHero);
  game.dbMgr->SetHeroEquipDbInfo();
  game.battleMgr->ShowEquipHero(selectHero, *slot);
}

void HeroManager::OnRemoved(int slot) {
  game.battleMgr->UnequipHero(slot);
  game.dbMgr->SetHeroEquipDbInfo();
}

void HeroManager::ShowBonuses() {
  const HeroBonus bonus = SetHeroBattleData(selectHero);
  view.detail->ShowBonuses(BonusLines(bonus));
  ShowSpecialInfo(PlacementEffectText(bonus));
}

void HeroManager::ButtonCloseHeroInfo() {
  game.soundMgr->CloseSoundOn();
  view.detail->Close();
  view.mergeInfoPanel->Show();
  game.weaponMgr->OpenSelect();
}

void HeroManager::ButtonHeroUi(RosterPage page) {
  game.soundMgr->ClickSoundOn();
  ShowPage(page);
}

void HeroManager::ShowPage(RosterPage page) {
  SelectTab(static_cast<int>(page), pages.heroListPanel, pages.uiStateMark, pages.uiStateTxt);
  for (ItemKind shown : kItemKinds) {
    // There are three pages but an image for each kind, so the equipment page lights those of
    // weapons, armors and accessories together.
    pages.uiStateImg[KindCode(shown)]->color = PageOf(shown) == page ? kSelectedTab : kWhite;
  }
  // The cast needs heroes and strategists to have the same values in `RosterPage` and `ItemKind`.
  // The equipment page covers several kinds, so the weapon manager tells which is open.
  curCategoryIndex =
      page == RosterPage::Equipment ? game.weaponMgr->OpenKind() : static_cast<ItemKind>(page);
}

void HeroManager::ButtonOpenArray() {
  const bool isArray = pages.arrayPanel->IsActive();
  isArray ? game.soundMgr->CloseSoundOn() : game.soundMgr->ClickSoundOn();
  pages.arrayPanel->SetActive(!isArray);
}

void HeroManager::ButtonSelectArray(SortOrder order) {
  game.soundMgr->ClickSoundOn();
  // Stored first, because SetArray() reads the order back from the settings; otherwise it would
  // apply the previous choice.
  engine.localSettings.SetInt(kSortSetting, static_cast<int>(order));
  SetArray();
  pages.arrayPanel->Hide();
}

void HeroManager::SetArray() {
  const auto order = static_cast<SortOrder>(engine.localSettings.GetInt(kSortSetting));
  if (curCategoryIndex == ItemKind::Hero) return view.list->Sort(order);

  MagicManager& strategists = *game.magicMgr;
  WeaponManager& weapons = *game.weaponMgr;
  const bool isEquipment = IsEquipment(curCategoryIndex);
  // A stored number that matches no case leaves the list in its present order.
  switch (order) {
    case SortOrder::OwnedFirst:
      return isEquipment ? weapons.SetArray(curCategoryIndex) : strategists.SetArray();
    case SortOrder::Descending:
      return isEquipment ? weapons.SetSecondArray(curCategoryIndex) : strategists.SetSecondArray();
    case SortOrder::PlacedFirst:
      return isEquipment ? weapons.SetThirdArray(curCategoryIndex) : strategists.SetThirdArray();
  }
}

}  // namespace hasol
