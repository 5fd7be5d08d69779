/*
 * Shows, equips and improves weapons, armor and accessories, which have one worn slot and one tab
 * per kind. A tap leads through ShowInfo or a handler for its kind to ShowDetail, which stores the
 * selection and price and binds the buttons of the detail. Those buttons change the record and
 * then call SetWeaponInfo, which redraws tabs and lists and opens the detail again. That last step
 * renews the price and the captured worn state, so a change that skips it leaves the buttons out
 * of date.
 */
#include "items/weapon_manager.h"

#include "battle/battle_manager.h"
#include "growth/guide_steps.h"
#include "growth/state_manager.h"
#include "growth/tutorial_manager.h"
#include "items/equipment_terms.h"
#include "items/hero_manager.h"
#include "items/item_detail.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/sound_manager.h"
#include "record/ui_manager.h"

namespace hasol {
namespace {

constexpr Vec2 kEffectPosition{0, 16};
constexpr std::string_view kUiStateTrue = "ui/tab_on", kUiStateFalse = "ui/card";

}  // namespace

void WeaponManager::SetWeaponInfo() {
  for (ItemKind kind : kEquipmentKinds) {
    const Tab& tab = view.tabs[EquipmentSlot(kind)];
    const int worn = game.dataMgr->GetCurrentWeaponNum(EquipmentSlot(kind));
    // Nothing worn is a negative index, which must not be drawn as an item; the cell is hidden in
    // that case.
    if (worn >= 0) tab.worn.Show(game, {kind, worn});
    tab.worn.node->SetActive(worn >= 0);
    tab.weaponListPanel->Redraw();
  }
  // Goes through ShowInfo, not ButtonShowInfo, so that a refresh makes no click sound. The test
  // keeps a detail that shows another kind from being replaced by the last equipment selected.
  if (view.detail->Shows(selectCategory)) ShowInfo({selectCategory, selectWeapon});
}

void WeaponManager::SetStartWeaponInfo() {
  BindCells(ItemKind::Weapon, &WeaponManager::ButtonShowWeaponInfo);
  BindCells(ItemKind::Armor, &WeaponManager::ButtonShowArmorInfo);
  BindCells(ItemKind::Accessory, &WeaponManager::ButtonShowAccInfo);
}

// Replaces the tap handlers that SetStartWeaponInfo binds, so calling that again ends the picking
// of pieces.
void WeaponManager::SetReadyMerge() {
  BindCells(ItemKind::Weapon, &WeaponManager::ButtonSelectWeaponPiece);
  BindCells(ItemKind::Armor, &WeaponManager::ButtonSelectArmorPiece);
  BindCells(ItemKind::Accessory, &WeaponManager::ButtonSelectAccPiece);
}

void WeaponManager::BindCells(ItemKind kind, void (WeaponManager::*action)(int)) {
  // The list holds one handler, so binding replaces the earlier one. bind_front fixes the method
  // and this object, and the tapped index becomes the remaining argument.
  ListOf(kind).onTap = std::bind_front(action, this);
}

void WeaponManager::SelectPiece(Item item) {
  game.soundMgr->ClickSoundOn();
  // The list is redrawn when the pick was accepted, since its badges show the spare pieces; the
  // click sounds either way.
  if (game.heroMgr->SelectPiece(item)) ListOf(item.kind).Redraw();
}

void WeaponManager::ButtonWeaponUi(ItemKind kind) {
  game.soundMgr->ClickSoundOn();
  ShowTab(kind);
  // The hero manager keeps the open kind as well, so the two must change together. ShowTab alone
  // does not tell it.
  game.heroMgr->curCategoryIndex = kind;
}

void WeaponManager::ShowTab(ItemKind kind) {
  for (const Tab& tab : view.tabs) {
    // Compares the kind of the list itself, so it does not rely on the order of the tabs. A list
    // redraws itself on being enabled, which makes up for the redraws it skipped while hidden.
    tab.weaponListPanel->node.SetActive(tab.weaponListPanel->kind == kind);
    tab.uiStateImg->SetSprite(tab.weaponListPanel->kind == kind ? kUiStateTrue : kUiStateFalse);
  }
  openKind = kind;
}

EquipmentBonus WeaponManager::BonusOf(Item item) const {
  const DataManager& data = *game.dataMgr;
  // The bonus depends on pvpClass besides level and stars, so the same item can give another bonus
  // after that class changes.
  return EquipmentBonusOf(item, data.LevelOf(item), data.StarsOf(item), data.pvpClass);
}

EquipmentBonus WeaponManager::WornBonusOf(ItemKind kind) const {
  const int index = game.dataMgr->GetCurrentWeaponNum(EquipmentSlot(kind));
  // With nothing worn the bonus is an empty one, and no lookup is made with a negative index.
  if (index < 0) return {};
  if (kind == ItemKind::Weapon) return SetWeaponBattleData(index);
  return kind == ItemKind::Armor ? SetArmorBattleData(index) : SetAccBattleData(index);
}

void WeaponManager::ButtonShowInfo(Item item) {
  game.soundMgr->ClickSoundOn();
  ShowInfo(item);
}

void WeaponManager::ShowInfo(Item item) {
  if (item.kind == ItemKind::Weapon) return ShowWeaponInfo(item.index);
  // Whatever is neither weapon nor armor is taken for an accessory, so the caller must pass an
  // equipment kind.
  item.kind == ItemKind::Armor ? ShowArmorInfo(item.index) : ShowAccInfo(item.index);
}

void WeaponManager::ShowWeaponInfo(int index) {
  const EquipmentBonus bonus = SetWeaponBattleData(index);
  ShowDetail({ItemKind::Weapon, index}, {BonusLine("기본 공격력", bonus.atkVal, kPercent),
                                         BonusLine("치명타 공격력", bonus.criAtkVal, kPercent)});
}

void WeaponManager::ShowArmorInfo(int index) {
  const EquipmentBonus bonus = SetArmorBattleData(index);
  ShowDetail({ItemKind::Armor, index}, {BonusLine("공격 속도", bonus.atkSpeedVal, kSpeed),
                                        BonusLine("최대 체력", bonus.hpVal, kPercent)});
}

void WeaponManager::ShowAccInfo(int index) {
  const EquipmentBonus bonus = SetAccBattleData(index);
  ShowDetail({ItemKind::Accessory, index}, {BonusLine("이동 속도", bonus.moveSpeedVal, kSpeed),
                                            BonusLine("금화 획득", bonus.goldPerVal, kPercent)});
}

void WeaponManager::ShowDetail(Item item, const std::array<BonusLine, 2>& bonuses) {
  const Holding holding = HoldingOf(*game.dataMgr, item);
  // The selection is stored before the detail is filled, because CanRaise and the upgrade buttons
  // go by these fields and not by what is on the screen.
  selectCategory = item.kind;
  selectWeapon = item.index;
  // Must come before ShowWeaponInfo_2, which prints this price. ButtonWeaponLevelUp later charges
  // the same stored number, so the player pays what was shown even if the battle's gold figure has
  // moved on.
  upgradeGold = EquipmentLevelUpCost(item, holding.level, game.battleMgr->GetGoldSafe());
  ListOf(item.kind).Select(item.index);
  view.mergeInfoPanel->Hide();

  ItemDetail& detail = *view.detail;
  const bool worn = game.dataMgr->GetCurrentWeaponNum(EquipmentSlot(item.kind)) == item.index;
  detail.Open(item, holding);
  detail.ShowInUse("착용", worn);
  detail.ShowBonuses(bonuses);
  ShowSpecialInfo(item);
  ShowWeaponInfo_2(IsOwnedIn(OwnedWhere::Detail, item.kind, holding), holding.level);

  const ItemDetail::View& parts = detail.view;
  // Both item and worn are copies from this moment. After equipping or removing, Wear leads back
  // here through SetWeaponInfo, and the button gets the opposite action.
  parts.changeButton->onClick = [this, item, worn] {
    worn ? ButtonRemoveWeapon(item) : ButtonEquipWeapon(item);
  };
  parts.classUpButton->onClick = [this, item] { ButtonWeaponClassUp(item.kind); };
  parts.upgradeButton->onClick = [this, item] { ButtonWeaponLevelUp(item.kind); };
}

void WeaponManager::ShowSpecialInfo(Item item) {
  view.detail->ShowSpecial("착용 효과", WearingEffectText(item));
}

void WeaponManager::ShowWeaponInfo_2(bool owned, int level) {
  const ItemDetail::View& parts = view.detail->view;
  parts.tempWeapon->node.Show();
  parts.selectWeaponLvTxt->node.SetActive(owned);
  parts.selectWeaponLvTxt->SetText("Lv." + std::to_string(level));
  parts.upgradeButton->node.SetActive(owned);
  // The price gives way to the word for maximum at the top level, where ButtonWeaponLevelUp
  // refuses to go further.
  parts.upgradeGoldTxt->SetText(level >= kMaxEquipmentLevel ? "최대" : ChangeNumber(upgradeGold));
  view.weaponSelectPanel->Hide();
}

// The reverse of ShowWeaponInfo_2: it takes the equipment parts off the detail and brings back the
// selection panel that the other hides. The hero and strategist rosters call it when they fill
// their detail.
void WeaponManager::HideWeaponInfo() {
  const ItemDetail::View& parts = view.detail->view;
  parts.tempWeapon->node.Hide();
  parts.selectWeaponLvTxt->node.Hide();
  parts.upgradeButton->node.Hide();
  OpenSelect();
}

void WeaponManager::OpenSelect() { view.weaponSelectPanel->Show(); }

void WeaponManager::ButtonEquipWeapon(Item item) {
  // A kind without an equipment slot, or an item that is not owned, is ignored without a notice or
  // sound.
  if (!IsEquipment(item.kind) || !IsOwnedInDetail(item)) return;
  game.soundMgr->EquipSoundOn();
  Wear(item.kind, item.index);
  // Reported after Wear, so the item is already worn and shown when the tutorial hears of it.
  game.tutoMgr->Report(GuideStep::Equip);
}

void WeaponManager::ButtonRemoveWeapon(Item item) {
  game.soundMgr->CloseSoundOn();
  Wear(item.kind, kEmptySlot);
}

// Equipping and removing share this path; removing passes kEmptySlot as the index. The record is
// set first because the steps after it read the worn item from there: the tabs do so in
// SetWeaponInfo, and the save comes last.
void WeaponManager::Wear(ItemKind kind, int index) {
  game.dataMgr->SetCurrentWeaponNum(EquipmentSlot(kind), index);
  game.battleMgr->SetPlayerStatInfo();
  SetWeaponInfo();
  game.stateMgr->SetStateInfo();
  game.dbMgr->SetWeaponEquipDbInfo();
}

bool WeaponManager::CanRaise(ItemKind kind) const {
  // The buttons pass just a kind, and the item comes from selectWeapon. So the kind must match the
  // selection and the detail must still show it, or the raise would go to an item the player is
  // not looking at.
  return kind == selectCategory && view.detail->Shows(kind) &&
         IsOwnedInDetail({kind, selectWeapon});
}

bool WeaponManager::IsOwnedInDetail(Item item) const {
  return IsOwnedIn(OwnedWhere::Detail, item.kind, HoldingOf(*game.dataMgr, item));
}

void WeaponManager::ButtonWeaponClassUp(ItemKind kind) {
  if (!CanRaise(kind)) return;
  const Holding holding = HoldingOf(*game.dataMgr, {kind, selectWeapon});
  // If the raise is refused, nothing is saved or redrawn. Otherwise both pieces and class are
  // saved, as a star is paid for in pieces.
  if (!RaiseClass(game, holding, Notice::NotEnoughTreasurePieces)) return;
  game.dbMgr->SavePieces(kind);
  game.dbMgr->SaveClassLevels(kind);
  SetWeaponInfo();
  StartRoutine(ShowEffect());
}

void WeaponManager::ButtonWeaponLevelUp(ItemKind kind) {
  if (!CanRaise(kind)) return;
  DataManager& data = *game.dataMgr;
  const Holding holding = HoldingOf(data, {kind, selectWeapon});
  if (holding.level >= kMaxEquipmentLevel) return game.uiMgr->ShowNotice(Notice::HighestClass);
  // Gold equal to the price is enough: 500 against a price of 500 leaves 0.
  if (data.gold < upgradeGold) return game.uiMgr->ShowNotice(Notice::NotEnoughGold);
  game.soundMgr->LvUpSoundOn();
  data.SetGold(data.gold - upgradeGold);
  game.dbMgr->SaveGold(data.gold);
  ++holding.level;
  game.dbMgr->SaveLevels(kind);
  // Works out the price of the next level, so a second tap is charged for that one and not for the
  // level just bought.
  SetWeaponInfo();
  StartRoutine(ShowEffect());
}

Routine WeaponManager::ShowEffect() {
  return view.detail->ShowEffect(&view.detail->view.tempWeapon->node, kEffectPosition);
}

}  // namespace hasol
