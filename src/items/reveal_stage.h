// Turns the cards of a draw or a merge face up, one after another. It sits on the panel that holds
// the cards, and owns the effects around them until the next deal.
#pragma once

#include <string>
#include <vector>

#include "items/item_cell.h"
#include "record/object_pooling.h"

namespace hasol {

struct RevealCard {
  ItemCell cell;
  Node* back;     ///< Lies in its place until it is turned.
  Node* anchor;   ///< For its effect; a unit here is the card's side.
  Node* newMark;  ///< Over the card and its effect.
  Image* glow;    ///< Behind the card.
};

/// An item that has been granted and is yet to be shown.
struct Prize {
  Item item;
  bool isNew;
};

/// The effect that announces the item, or the empty text.
std::string RevealEffectOf(Item item);
std::string TreasureRevealEffectOf(int treasure);

class RevealStage final : public Behaviour {
 public:
  static constexpr float kEffectSeconds = 0.5f;  ///< An effect gathers this long, then bursts.
  static constexpr float kPauseSeconds = 0.1f;

  RevealStage(Node& node, const Managers& game) : Behaviour(node), game(game) {}

  /// Hands the effects back, hides the buttons, lays the first `count` cards face down in the
  /// middle and opens the panel.
  void Deal(const std::vector<RevealCard>& cards, std::size_t count);
  /// Turns the dressed card after `seconds`; with an effect, when that bursts. The sound is for a
  /// card without one.
  Routine Turn(const RevealCard* card, Grade grade, bool isNew, std::string effect, float seconds,
               void (SoundManager::*sound)());
  Routine TurnPrize(const RevealCard* card, Prize prize, float seconds);
  /// After a pause the exit, and after another the button that draws again.
  Routine ShowButtons();
  bool HasFinished() const { return view.exitButton->IsActive(); }

  void Update(float dt) override;

  struct View {
    Node* table;  ///< Holds the cards, and shakes.
    Image* flash;
    Image *light, *rays;  ///< Behind the cards, in the colour of the best one.
    Node* exitButton;
    Node* reGatchaButton;  ///< Optional.
  } view{};

 private:
  void Celebrate(const RevealCard& card, Grade grade);

  const Managers& game;
  std::vector<Lease> gEffectList;
  Grade best = Grade::Common;  ///< Of the cards turned so far.
};

}  // namespace hasol
