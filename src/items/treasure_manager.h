// The treasures: their effect values for the battle, their screen and their draw.
#pragma once

#include <array>

#include "items/reveal_stage.h"
#include "items/treasure.h"

namespace hasol {

class Button;
class Pulse;

class TreasureManager final : public Manager {
 public:
  using Manager::Manager;

  /// Works the effect values out anew, redraws the screen and recomputes the battle's stats.
  void SetTreasureInfo();
  /// As of the last `SetTreasureInfo`.
  float GetTreasureData(int index) const { return treasureData.at(index); }
  float GetTreasureData(Treasure treasure) const {
    return GetTreasureData(static_cast<int>(treasure));
  }
  /// Catches up with what has changed away from this screen: a treasure or a piece from the shop,
  /// and the price of a draw. The effect values, and the battle's stats with them, wait for the
  /// next upgrade or draw.
  void OnPageShown();

  void ButtonUpgradeTreasure(int tNum);
  void ButtonGetTreasure();
  void ButtonCloseGatchaResult();
  /// True while some treasure is not full.
  bool CheckTreasureLevel() const;

  struct Row {
    ItemCell picture;
    Node* lockPanel;
    Label *tPieceTxt, *tLvTxt, *tInfoTxt;
    Pulse* lvAnim;
    Button* upgradeButton;
  };
  struct View {
    std::array<Row, kTreasureCount> rows;
    Label* priceTxt;
    RevealStage* resultPanel;
    std::vector<RevealCard> gatchaObject;  ///< One card.
  } view{};

 private:
  void ShowHoldings();
  void ShowLvText(int num);
  bool IsFreeDraw() const;
  std::array<bool, kTreasureCount> FullTreasures() const;
  Routine GetTreasureGatcha();

  std::array<float, kTreasureCount> treasureData{};
};

}  // namespace hasol
