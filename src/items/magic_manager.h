// The roster of strategists.
#pragma once

#include "items/companion_bonus.h"
#include "items/roster_list.h"
#include "items/roster_manager.h"

namespace hasol {

class MagicManager final : public RosterManager {
 public:
  MagicManager(Node& node, const Managers& game)
      : RosterManager(node, game, ItemKind::Strategist) {}

  void SetMagicHeroInfo() { RedrawGrid(); }
  void SetMagicEquipInfo() { RedrawSlots(); }
  /// What the strategist gives at his present stars.
  StrategistBonus SetHeroBattleData(int hIndex) const;
  /// Places the strategist in the detail.
  void ButtonEquipMagic();

  void SetArray() { view.list->Sort(SortOrder::OwnedFirst); }
  void SetSecondArray() { view.list->Sort(SortOrder::Descending); }
  void SetThirdArray() { view.list->Sort(SortOrder::PlacedFirst); }

  /// Shows the pieces that the merge screen has given back.
  void ResetHeroPiece();

 private:
  Slots& Placed() const override;
  void Place() override { ButtonEquipMagic(); }
  void OnRemoved(int slot) override;
  void ShowBonuses() override;
};

}  // namespace hasol
