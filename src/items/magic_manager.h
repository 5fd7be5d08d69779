// The roster of strategists.
#pragma once

#include "items/roster_manager.h"

namespace hasol {

class MagicManager final : public RosterManager {
 public:
  MagicManager(Node& node, const Managers& game)
      : RosterManager(node, game, ItemKind::Strategist) {}

  void SetMagicHeroInfo() { RedrawGrid(); }
  void SetMagicEquipInfo() { RedrawSlots(); }
  void ButtonEquipMagic() { ButtonEquipHero(); }

 private:
  Slots& Placed() const override;
  void OnPlaced(int slot) override;
  void OnRemoved(int slot) override;
  void ShowBonuses() override;
};

}  // namespace hasol
