// The roster of heroes. It also owns what the rosters share: their page tabs, the sort menu and the
// merge screen.
#pragma once

#include "items/companion_bonus.h"
#include "items/merge_board.h"
#include "items/merge_selection.h"
#include "items/roster_manager.h"

namespace hasol {

enum class SortOrder;

enum class RosterPage { Heroes, Strategists, Equipment };
inline constexpr int kRosterPageCount = 3;

constexpr RosterPage PageOf(ItemKind kind) {
  return IsEquipment(kind) ? RosterPage::Equipment : static_cast<RosterPage>(kind);
}

class HeroManager final : public RosterManager {
 public:
  HeroManager(Node& node, const Managers& game) : RosterManager(node, game, ItemKind::Hero) {}

  /// Redraws the grid and checks the collections.
  void SetHeroInfo();
  void SetHeroEquipInfo() { RedrawSlots(); }
  /// What the hero gives at his present stars.
  HeroBonus SetHeroBattleData(int hIndex) const;
  /// Places the hero in the detail.
  void ButtonEquipHero();
  /// Closes the detail of any kind.
  void ButtonCloseHeroInfo();

  void ButtonHeroUi(RosterPage page);
  void ShowPage(RosterPage page);
  void ButtonOpenArray();
  void ButtonSelectArray(SortOrder order);
  /// Applies the order that was chosen last to the list on display.
  void SetArray();

  // The merge (hero_merge.cpp).
  void ButtonHeroMerge();
  /// True if a piece of the item was picked.
  bool SelectPiece(Item item);
  /// Offers one piece of every item that has one to spare.
  void ButtonAutoSelectHero();
  void ButtonStartMerge();
  void ButtonResetMerge();
  void ButtonCloseHeroMerge();
  void ButtonCloseResult();
  /// The pieces of the item that have not been picked.
  int SparePieces(Item item) const;

  struct Pages {
    std::array<Node*, kRosterPageCount> heroListPanel, uiStateMark;
    std::array<Label*, kRosterPageCount> uiStateTxt;
    std::array<Image*, kItemKinds.size()> uiStateImg;
    Node* arrayPanel;
  } pages{};
  MergeBoard merge{};

  ItemKind curCategoryIndex = ItemKind::Hero;  ///< The kind of the list on display.

 private:
  Slots& Placed() const override;
  void Place() override { ButtonEquipHero(); }
  void OnRemoved(int slot) override;
  void ShowBonuses() override;

  void ShowMergeScreen(bool open);
  /// Draws the picked pieces, and takes away the results of the last merge.
  void ShowHeroPiece();
  /// Writes the grades that the picked pieces can become.
  void SetMergeResult();
  void ResetHeroPiece();
  Routine ShowRewardMerge(std::vector<Prize> prizes);
  Routine ShowMergeLastResult(std::vector<Prize> prizes);

  MergeSelection selection;
};

}  // namespace hasol
