// The grid of all items of one kind. It is drawn from the record whenever it comes into view, so
// redrawing it while it is hidden costs nothing.
#pragma once

#include <functional>
#include <vector>

#include "items/item_cell.h"
#include "record/managers.h"

namespace hasol {

class Button;
class ScrollView;

/// The values of the local setting "ArrayInfo".
enum class SortOrder { OwnedFirst = 1, Descending, PlacedFirst };

struct RosterCell {
  ItemCell picture;
  Button* listButton;
  Label* pieceTxt;  ///< Its parent is the badge that it stands on.
  Label* lvTxt;     ///< Equipment only.
  Node *equipMark, *selectMark;
};

class RosterList final : public Behaviour {
 public:
  RosterList(Node& node, const Managers& game, ItemKind kind, ScrollView& scroll);

  /// Cells are added in the order of their items; each brings its place in the grid.
  void AddCell(RosterCell cell);

  void Redraw();
  void Select(int index);
  void Sort(SortOrder by);
  void OnEnable() override { Redraw(); }

  const ItemKind kind;
  std::function<void(int index)> onTap;

 private:
  /// In the order of their slots.
  std::vector<int> PlacedItems() const;

  const Managers& game;
  ScrollView& scroll;
  std::vector<RosterCell> cells;
  std::vector<Vec2> places;
  std::vector<int> order;  ///< The item in each place.
};

}  // namespace hasol
