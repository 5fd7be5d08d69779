/*
 * Lets the player inspect, place, remove and promote the items of one roster, on slots that the
 * derived class supplies through Placed. The handler put into the list's onTap decides whether a
 * tap opens the detail or picks a piece for a merge. ShowHeroInfo stores the choice in selectHero,
 * and the buttons of the detail then act on it. A placement or removal changes the slots first,
 * then redraws them and binds the change button anew.
 */
#include "items/roster_manager.h"

#include <algorithm>

#include "items/hero_manager.h"
#include "items/item_detail.h"
#include "items/roster_list.h"
#include "items/weapon_manager.h"
#include "platform/button.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/sound_manager.h"
#include "record/ui_manager.h"

namespace hasol {
namespace {

constexpr Vec2 kEffectPosition{0, -60};

std::optional<int> FindSlot(const Slots& slots, int content) {
  const auto found = std::ranges::find(slots, content);
  if (found == slots.end()) return std::nullopt;
  return static_cast<int>(found - slots.begin());
}

}  // namespace

RosterManager::RosterManager(Node& node, const Managers& game, ItemKind kind)
    : Manager(node, game), kind(kind) {}

void RosterManager::SetStartHeroInfo() {
  view.list->onTap = [this](int index) { ButtonShowHeroInfo(index); };
}

void RosterManager::SetReadyMerge() {
  view.list->onTap = [this](int index) { ButtonSelectHeroPiece(index); };
}

void RosterManager::ButtonSelectHeroPiece(int hIndex) {
  if (!game.heroMgr->SelectPiece({kind, hIndex})) return;
  game.soundMgr->ClickSoundOn();
  view.list->Redraw();
}

void RosterManager::RedrawGrid() {
  view.list->Redraw();
  // A detail that is open on this kind is filled again for the same selection, or it would go on
  // showing the old holding.
  if (view.detail->Shows(kind)) GachaComplete();
}

void RosterManager::RedrawSlots() {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const SlotView& shown = view.slots[slot];
    const int index = Placed()[slot];
    const bool filled = index >= 0;
    // A negative index marks an empty slot and is kept away from Show; the panel is hidden
    // instead.
    if (filled) shown.equipPanel.Show(game, {kind, index});
    shown.equipPanel.node->SetActive(filled);
    shown.unlockPanel->SetActive(!filled);
    shown.equipButton->SetInteractable(filled);
  }
  view.list->Redraw();
}

void RosterManager::ButtonShowHeroInfo(int hIndex) {
  game.soundMgr->ClickSoundOn();
  ShowHeroInfo(hIndex);
}

void RosterManager::ShowHeroInfo(int hIndex) {
  const Item item{kind, hIndex};
  view.detail->Open(item, HoldingOf(*game.dataMgr, item));
  // Set before BindChangeButton, which looks this index up in the slots.
  selectHero = hIndex;
  view.mergeInfoPanel->Hide();
  view.list->Select(hIndex);
  view.detail->view.classUpButton->onClick = [this] { ButtonHeroClassUp(); };
  BindChangeButton();
  ShowBonuses();
  // Hides the level and upgrade button that belong to equipment, and comes after the detail has
  // been filled.
  game.weaponMgr->HideWeaponInfo();
}

void RosterManager::ShowSpecialInfo(const std::string& lines) {
  view.detail->ShowSpecial("배치 효과", lines);
}

void RosterManager::BindChangeButton() {
  const std::optional<int> slot = FindSlot(Placed(), selectHero);
  view.detail->ShowInUse("배치", slot.has_value());
  // The slot is captured as it is now, so the button must be bound again after a change of slots.
  // An old binding could empty a slot that has since been given to another, or place someone
  // twice.
  view.detail->view.changeButton->onClick = [this, slot] {
    slot ? ButtonRemoveEquipHero(*slot) : Place();
  };
}

bool RosterManager::CheckSameEquipOvelap(int hIndex) const {
  return std::ranges::none_of(Placed(), [&](int placed) {
    return IsSamePerson({kind, placed}, {kind, hIndex});
  });
}

std::optional<int> RosterManager::TakeSlot() {
  if (!CheckSameEquipOvelap(selectHero)) {
    game.uiMgr->ShowNotice(Notice::SamePersonPlaced);
    return std::nullopt;
  }
  // The notice above is for a person who is already placed; when no slot is empty, the call ends
  // without one and changes nothing.
  const std::optional<int> slot = FindSlot(Placed(), kEmptySlot);
  if (!slot) return std::nullopt;
  game.soundMgr->EquipSoundOn();
  Placed()[*slot] = selectHero;
  RedrawSlots();
  BindChangeButton();
  view.detail->view.waitPanel->Show();
  return slot;
}

void RosterManager::CloseWait(int /*hIndex*/) { view.detail->view.waitPanel->Hide(); }

void RosterManager::ButtonRemoveEquipHero(int slot) {
  game.soundMgr->CloseSoundOn();
  Placed().at(slot) = kEmptySlot;
  RedrawSlots();
  // The slot is already empty here, so the derived class gets its number and cannot read from it
  // who stood there.
  OnRemoved(slot);
  BindChangeButton();
}

void RosterManager::ButtonHeroClassUp() {
  const Holding holding = HoldingOf(*game.dataMgr, {kind, selectHero});
  // Ownership is tested before RaiseClass is tried. If either refuses, nothing is redrawn,
  // animated or saved.
  if (!holding.IsOwned() || !RaiseClass(game, holding, Notice::NotEnoughHeroPieces)) return;
  RedrawRoster(game, kind);
  StartRoutine(ShowEffect());
  game.dbMgr->SavePieces(kind);
  game.dbMgr->SaveLevels(kind);
}

Routine RosterManager::ShowEffect() {
  return view.detail->ShowEffect(view.detail->view.heroPanel, kEffectPosition);
}

}  // namespace hasol
