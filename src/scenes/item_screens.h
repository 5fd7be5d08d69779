// The parts that the screens of the collection share.
#pragma once

#include <string>
#include <vector>

#include "items/reveal_stage.h"
#include "scenes/main_scene.h"

namespace hasol {

class ItemDetail;

/// Covers the heroes' page; hidden at first.
ItemDetail& AddItemDetail(const MainScene& scene, Node& page);

/// A panel over the whole screen whose `table` lies in `box`; hidden at first. Without `again` it
/// has only its exit button.
RevealStage& AddRevealStage(const MainScene& scene, std::string name, Rect box, std::string title,
                            const Action& close, PriceButton* again = nullptr);
/// Cards named `name`_0, `name`_1, … in these boxes of `parent`.
std::vector<RevealCard> AddRevealCards(Node& parent, const std::string& name,
                                       const std::vector<Rect>& boxes, float nameSize);

/// Squares of that side, in rows of the given lengths that are centred on `centre`.
std::vector<Rect> CentredRows(Vec2 centre, float side, Vec2 pitch, const std::vector<int>& rows);

}  // namespace hasol
