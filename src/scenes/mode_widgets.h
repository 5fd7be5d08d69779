// What the screens of the gate-breaking battle and the duel have in common: a sheet under the
// battlefield with a header, a scene, a row of cards and a row of buttons, and a result panel.
#pragma once

#include <array>

#include "scenes/main_scene.h"

namespace hasol {

class ResultPanel;

struct ModeSheet {
  static constexpr Rect kArenaBox{16, 80, 688, 296};
  static constexpr Rect kCardsBox{16, 386, 688, 108};
  static constexpr Rect kButtonsBox{16, 506, 688, 90};

  struct Terms {
    std::string panelName, titleName, ticketName, closeName;
    std::string_view ticketIcon, landscape;
  };

  Node* root;   ///< Hidden at first.
  Node* arena;  ///< A landscape in `kArenaBox`, which clips what is added to it.
  Image* emblem;
  Label *title, *tickets;
  Node* closeButton;  ///< While it is hidden, the back key does not close the sheet either.
};
ModeSheet AddModeSheet(MainScene& scene, const ModeSheet::Terms& terms, const Action& close);

/// A start button's second line: an icon and an amount. Returns the amount, whose parent is `name`.
Label& AddCost(const Button& button, std::string name, std::string amountName,
               std::string_view icon);
/// A button that leaves room under its caption for `AddCost`.
Button& AddCostButton(Node& parent, std::string name, Rect box, std::string caption,
                      ButtonLook look, Action onClick);

struct ModeResult {
  struct Terms {
    std::string panelName, buttonName, countdownName;
    std::array<std::string, 2> lineNames;
    std::string buttonCaption, countdownSuffix;
  };

  ResultPanel* panel;
  Node* emblem;  ///< An empty square beside the lines.
  std::array<Label*, 2> lines;
};
ModeResult AddModeResult(MainScene& scene, const ModeResult::Terms& terms, const Action& collect);

}  // namespace hasol
