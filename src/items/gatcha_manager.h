// The draw screen, which sells random heroes, strategists and equipment for the premium currency.
#pragma once

#include <array>
#include <optional>

#include "items/odds.h"
#include "items/reveal_stage.h"

namespace hasol {

class Button;

class GatchaManager final : public Manager {
 public:
  using Manager::Manager;

  void ButtonOpenGatcha();
  void ButtonCloseGatcha();
  /// `num` is 1, 2 or 3 for the batch of 1, 11 or 33 draws.
  void ButtonStartGacha(int num);
  void ButtonCloseGatchaResult();

  /// The cards of one size of batch.
  struct Layout {
    Node* resultPanel;
    std::vector<RevealCard> result;
  };
  struct View {
    Node* gatchaPanel;
    Label *specialTxt, *singlePriceTxt;
    RevealStage* gatchaResultPanel;
    std::array<Layout, kDrawBatches.size()> layouts;
    Button* reGatchaButton;
    Label *reGachaTxt, *reGachaSpecialTxt;
  } view{};

 private:
  /// What the guide's current step draws for free, if it is such a step.
  std::optional<DrawCategory> GuidedCategory() const;
  void ShowBalance();
  void ResetAllPanel(int num);
  std::vector<Prize> RollBatch(int draws);
  Routine ShowGachaResult(int num);
};

}  // namespace hasol
