// The rosters of weapons, armors and accessories. One of each is worn; gold raises an item's level
// and pieces raise its class.
#pragma once

#include <array>

#include "items/bonus.h"
#include "items/equipment_bonus.h"
#include "items/item_cell.h"
#include "items/roster_list.h"
#include "record/managers.h"
#include "record/player_record.h"

namespace hasol {

class ItemDetail;

class WeaponManager final : public Manager {
 public:
  using Manager::Manager;

  /// Redraws the three lists and what is worn.
  void SetWeaponInfo();
  /// Makes a tap on a cell open its detail.
  void SetStartWeaponInfo();
  void ButtonWeaponUi(ItemKind kind);
  void ShowTab(ItemKind kind);
  ItemKind OpenKind() const { return openKind; }

  void SetArray(ItemKind kind) { ListOf(kind).Sort(SortOrder::OwnedFirst); }
  void SetSecondArray(ItemKind kind) { ListOf(kind).Sort(SortOrder::Descending); }
  void SetThirdArray(ItemKind kind) { ListOf(kind).Sort(SortOrder::PlacedFirst); }

  // What an item gives at its present level and stars.
  EquipmentBonus SetWeaponBattleData(int wIndex) const {
    return BonusOf({ItemKind::Weapon, wIndex});
  }
  EquipmentBonus SetArmorBattleData(int aIndex) const { return BonusOf({ItemKind::Armor, aIndex}); }
  EquipmentBonus SetAccBattleData(int aIndex) const {
    return BonusOf({ItemKind::Accessory, aIndex});
  }
  /// Of what is worn of that kind; nothing for an empty slot.
  EquipmentBonus WornBonusOf(ItemKind kind) const;

  // The detail.
  void ButtonShowWeaponInfo(int index) { ButtonShowInfo({ItemKind::Weapon, index}); }
  void ButtonShowArmorInfo(int index) { ButtonShowInfo({ItemKind::Armor, index}); }
  void ButtonShowAccInfo(int index) { ButtonShowInfo({ItemKind::Accessory, index}); }
  void ShowWeaponInfo(int index);
  void ShowArmorInfo(int index);
  void ShowAccInfo(int index);
  /// Takes the parts that only equipment has out of the detail.
  void HideWeaponInfo();
  void OpenSelect();

  // These do nothing for an item that is not owned. The last two act on the item in the detail, and
  // only if it is of that kind.
  void ButtonEquipWeapon(Item item);
  void ButtonRemoveWeapon(Item item);
  void ButtonWeaponClassUp(ItemKind kind);
  void ButtonWeaponLevelUp(ItemKind kind);

  // While the merge screen is open, a tap on a cell picks one of its pieces.
  void SetReadyMerge();
  void CloseWeaponMerge() { SetStartWeaponInfo(); }
  void ButtonSelectWeaponPiece(int index) { SelectPiece({ItemKind::Weapon, index}); }
  void ButtonSelectArmorPiece(int index) { SelectPiece({ItemKind::Armor, index}); }
  void ButtonSelectAccPiece(int index) { SelectPiece({ItemKind::Accessory, index}); }
  void SelectPiece(Item item);
  /// Shows the pieces that the merge screen has given back.
  void ResetWeaponPiece() { SetWeaponInfo(); }

  struct Tab {
    RosterList* weaponListPanel;
    Image* uiStateImg;
    ItemCell worn;
  };
  struct View {
    std::array<Tab, kEquipmentKinds.size()> tabs;
    Node *weaponSelectPanel, *mergeInfoPanel;
    ItemDetail* detail;
  } view{};

 private:
  RosterList& ListOf(ItemKind kind) const {
    return *view.tabs.at(EquipmentSlot(kind)).weaponListPanel;
  }
  EquipmentBonus BonusOf(Item item) const;
  void ButtonShowInfo(Item item);
  void ShowInfo(Item item);
  void ShowDetail(Item item, const std::array<BonusLine, 2>& bonuses);
  void ShowSpecialInfo(Item item);
  /// Puts the parts that only equipment has into the detail.
  void ShowWeaponInfo_2(bool owned, int level);
  void BindCells(ItemKind kind, void (WeaponManager::*action)(int));
  void Wear(ItemKind kind, int index);
  bool CanRaise(ItemKind kind) const;
  /// The detail's buttons act only for what the detail shows as owned.
  bool IsOwnedInDetail(Item item) const;
  Routine ShowEffect();

  ItemKind openKind = ItemKind::Weapon;
  ItemKind selectCategory = ItemKind::Weapon;
  int selectWeapon = 0;
  Gold upgradeGold = 0;  ///< The price that the detail shows.
};

}  // namespace hasol
