// What the rosters of heroes and of strategists have in common: a grid, three placement slots, and
// the detail in which one of them is placed, removed or given a star.
#pragma once

#include <array>
#include <optional>

#include "items/item_cell.h"
#include "record/managers.h"
#include "record/player_record.h"

namespace hasol {

class Button;
class ItemDetail;
class RosterList;

class RosterManager : public Manager {
 public:
  RosterManager(Node& node, const Managers& game, ItemKind kind);

  /// Makes a tap on a cell open its detail.
  void SetStartHeroInfo();
  /// Makes a tap on a cell pick one of its pieces.
  void SetReadyMerge();
  void CloseHeroMerge() { SetStartHeroInfo(); }

  void ButtonShowHeroInfo(int hIndex);
  void ShowHeroInfo(int hIndex);
  void GachaComplete() { ShowHeroInfo(selectHero); }
  void ButtonSelectHeroPiece(int hIndex);
  void ButtonShowSlot(int slot) { ButtonShowHeroInfo(Placed().at(slot)); }

  /// False if that person is placed already, in whatever grade.
  bool CheckSameEquipOvelap(int hIndex) const;
  void ButtonRemoveEquipHero(int slot);
  void CloseWait(int hIndex);
  void ButtonHeroClassUp();

  struct SlotView {
    Button* equipButton;
    ItemCell equipPanel;
    Node* unlockPanel;
  };
  struct View {
    RosterList* list;
    ItemDetail* detail;
    Node *heroEquipPanel, *mergeInfoPanel;
    std::array<SlotView, kSlotCount> slots;
  } view{};

  const ItemKind kind;
  int selectHero = 0;

 protected:
  void RedrawGrid();
  void RedrawSlots();
  void ShowSpecialInfo(const std::string& lines);
  /// Gives the one in the detail the first empty slot, if he may have it, and blocks the detail
  /// until `CloseWait`.
  std::optional<int> TakeSlot();

 private:
  // Where the twins differ.
  virtual Slots& Placed() const = 0;
  virtual void Place() = 0;
  /// Saves the slots and takes the figure off the battlefield.
  virtual void OnRemoved(int slot) = 0;
  virtual void ShowBonuses() = 0;

  void BindChangeButton();
  Routine ShowEffect();
};

}  // namespace hasol
