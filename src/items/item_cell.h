// An item's face or picture in the frame of its grade, as every screen shows it. `AddItemCell`
// (scenes/item_widgets.h) builds one; the parts that were not asked for are passed over.
#pragma once

#include <string_view>
#include <vector>

#include "items/item.h"

namespace hasol {

class Image;
class Label;
class Node;
struct Managers;
struct Sprite;

/// Lights the first `count` of the stars.
void LightStars(const std::vector<Node*>& stars, int count);

struct ItemCell {
  void Show(const Managers& game, Item item) const;
  void ShowTreasure(const Managers& game, int treasure) const;
  /// What is not owned is a black shape.
  void SetOwned(bool owned) const;
  /// 0 hides the row.
  void SetStars(int count) const;

  Node* node = nullptr;
  Image* frame = nullptr;
  Image* face = nullptr;
  Image* kindIcon = nullptr;  ///< Its parent is the badge that it stands on.
  Label* name = nullptr;
  Node* gradePanel = nullptr;
  std::vector<Node*> stars;

 private:
  void Dress(Grade grade, const Sprite* sprite, std::string_view itemName) const;
};

}  // namespace hasol
