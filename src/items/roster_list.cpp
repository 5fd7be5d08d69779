/*
 * Shows the items of one kind as cells that can be sorted, and passes a tap on as an item index.
 * AddCell fills three arrays in step: cells stays in item order, places keeps the grid positions,
 * and order says which item stands in each. Redraw reads the record afresh, while Sort permutes
 * order and moves the buttons. An index given to Select or onTap therefore means the same item
 * before and after sorting.
 */
#include "items/roster_list.h"

#include <algorithm>

#include "items/grant.h"
#include "items/hero_manager.h"
#include "platform/button.h"
#include "platform/label.h"
#include "platform/scroll_view.h"
#include "record/data_manager.h"

namespace hasol {
namespace {

/// As many digits as a cell's badge has room for.
constexpr int kMostPiecesShown = 99'999;

}  // namespace

RosterList::RosterList(Node& node, const Managers& game, ItemKind kind, ScrollView& scroll)
    : Behaviour(node), kind(kind), game(game), scroll(scroll) {}

void RosterList::AddCell(RosterCell cell) {
  const int index = static_cast<int>(cells.size());
  // The handler looks onTap up at the moment of the tap, so the owner can replace it later without
  // binding the cells again.
  cell.listButton->onClick = [this, index] {
    if (onTap) onTap(index);
  };
  order.push_back(index);
  places.push_back(cell.listButton->node.Position());
  cells.push_back(std::move(cell));
}

void RosterList::Redraw() {
  if (!node.IsShown() || cells.empty()) return;
  const std::vector<int> placed = PlacedItems();
  // The item counts along with the cells, so a cell added out of turn would show another item's
  // data.
  for (Item item{kind, 0}; const RosterCell& cell : cells) {
    const Holding holding = HoldingOf(*game.dataMgr, item);
    const bool owned = IsOwnedIn(OwnedWhere::List, kind, holding);
    const int pieces = game.heroMgr->SparePieces(item);
    cell.picture.SetOwned(owned);
    cell.picture.SetStars(owned ? holding.stars : 0);
    cell.pieceTxt->node.Parent()->SetActive(owned && pieces > 0);
    cell.pieceTxt->SetText(pieces > kMostPiecesShown ? "10만+" : std::to_string(pieces));
    // The star limit is tested first, so that no price is asked for beyond the last star.
    const bool buysStar = holding.stars < kMaxStars && pieces >= ClassUpCost(holding.stars);
    cell.pieceTxt->SetColor(buysStar ? kGreen : kWhite);
    if (cell.lvTxt) {
      cell.lvTxt->node.SetActive(owned);
      cell.lvTxt->SetText("Lv." + std::to_string(holding.level));
    }
    cell.equipMark->SetActive(std::ranges::count(placed, item.index) > 0);
    ++item.index;
  }
}

void RosterList::Select(int index) {
  for (const RosterCell& cell : cells) cell.selectMark->Hide();
  cells.at(index).selectMark->Show();
}

void RosterList::Sort(SortOrder by) {
  const std::span<const int> levels = game.dataMgr->LevelsOf(kind);
  const std::vector<int> placed = PlacedItems();
  switch (by) {
    case SortOrder::OwnedFirst:
      // false sorts before true, so items with a level above 0 lead and the index breaks ties:
      // levels {0, 3, 0, 1} give the order 1, 3, 0, 2.
      std::ranges::sort(order, {}, [&](int index) { return std::pair(levels[index] <= 0, index); });
      break;
    case SortOrder::Descending:
      std::ranges::sort(order, std::greater());
      break;
    case SortOrder::PlacedFirst:
      // The key is the position found in placed. Items that are not placed share end() and keep
      // the order they had, which needs a stable sort: with 5 and 2 placed, 0 to 5 becomes 5, 2,
      // 0, 1, 3, 4.
      std::ranges::stable_sort(order, {},
                               [&](int index) { return std::ranges::find(placed, index); });
      break;
  }
  for (std::size_t place = 0; place < order.size(); ++place) {
    cells[order[place]].listButton->node.SetPosition(places[place]);
  }
  scroll.ScrollTo(0);
}

std::vector<int> RosterList::PlacedItems() const {
  const DataManager& data = *game.dataMgr;
  if (IsEquipment(kind)) return {data.GetCurrentWeaponNum(EquipmentSlot(kind))};
  const Slots& slots = kind == ItemKind::Hero ? data.heroEquipArr : data.magicEquipArr;
  return {slots.begin(), slots.end()};
}

}  // namespace hasol
