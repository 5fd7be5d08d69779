// Raises the collections when their members allow it, and draws their panel. Nothing is bought, and
// a new level counts from the battle's next rebuild of its stats.
#pragma once

#include <array>
#include <vector>

#include "items/item_cell.h"
#include "record/managers.h"
#include "record/player_record.h"

namespace hasol {

class Slider;

class CollectionManager : public Manager {
 public:
  using Manager::Manager;

  /// Raises each collection by one level at most. Runs after every redraw of the hero roster.
  void SetCollection();
  void ButtonCollection();
  void ButtonCloseCollection();

  struct Row {
    ItemCell player;
    std::vector<ItemCell> members;
    Label *collectionLvTxt, *collectionInfoTxt_1, *collectionInfoTxt_2;
    Slider* colletionSlider;
    Label* collectionSliderTxt;
  };
  struct View {
    Node* collectionPanel;
    std::vector<Node*> noticeMark;  ///< One on every button that leads here.
    std::array<Row, kCollectionCount> rows;
  } view{};

 private:
  void CheckCollection();
  void ShowRows() const;
  void ShowRow(int collection) const;
};

}  // namespace hasol
