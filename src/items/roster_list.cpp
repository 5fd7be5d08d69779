#include "items/roster_list.h"

#include <algorithm>

#include "items/grant.h"
#include "items/hero_manager.h"
#include "platform/button.h"
#include "platform/label.h"
#include "platform/scroll_view.h"
#include "record/data_manager.h"

namespace hasol {

RosterList::RosterList(Node& node, const Managers& game, ItemKind kind, ScrollView& scroll)
    : Behaviour(node), kind(kind), game(game), scroll(scroll) {}

void RosterList::AddCell(RosterCell cell) {
  const int index = static_cast<int>(cells.size());
  cell.button->onClick = [this, index] {
    if (onTap) onTap(index);
  };
  order.push_back(index);
  places.push_back(cell.button->node.Position());
  cells.push_back(std::move(cell));
}

void RosterList::Redraw() {
  if (!node.IsShown() || cells.empty()) return;
  const std::vector<int> placed = PlacedItems();
  for (Item item{kind, 0}; const RosterCell& cell : cells) {
    const Holding holding = HoldingOf(*game.dataMgr, item);
    const bool owned = holding.IsOwned();
    const int pieces = holding.pieces - game.heroMgr->Selection().CountOf(item);
    cell.picture.SetOwned(owned);
    cell.picture.SetStars(owned ? holding.stars : 0);
    cell.pieceTxt->node.Parent()->SetActive(owned && pieces > 0);
    cell.pieceTxt->SetText(std::to_string(pieces));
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
  if (by == SortOrder::OwnedFirst) SetArray();
  if (by == SortOrder::Descending) SetSecondArray();
  if (by == SortOrder::PlacedFirst) SetThirdArray();
  for (std::size_t place = 0; place < order.size(); ++place) {
    cells[order[place]].button->node.SetPosition(places[place]);
  }
  scroll.ScrollTo(0);
}

void RosterList::SetArray() {
  const std::span<const int> levels = game.dataMgr->LevelsOf(kind);
  std::ranges::sort(order, {}, [&](int index) { return std::pair(levels[index] <= 0, index); });
}

void RosterList::SetSecondArray() { std::ranges::sort(order, std::greater()); }

void RosterList::SetThirdArray() {
  const std::vector<int> placed = PlacedItems();
  std::ranges::stable_sort(order, {}, [&](int index) { return std::ranges::find(placed, index); });
}

std::vector<int> RosterList::PlacedItems() const {
  const DataManager& data = *game.dataMgr;
  if (IsEquipment(kind)) return {data.GetCurrentWeaponNum(EquipmentSlot(kind))};
  const Slots& slots = kind == ItemKind::Hero ? data.heroEquipArr : data.magicEquipArr;
  return {slots.begin(), slots.end()};
}

}  // namespace hasol
