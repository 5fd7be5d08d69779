// The panel on which the shop, the packs, the calendar and the coupons show what the player has
// just been given. It closes by itself and leaves the rest of the screen in use.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "items/item.h"
#include "platform/behaviour.h"

namespace hasol {

class Image;
class Label;

/// How something that was given is shown.
struct Reward {
  std::string sprite, caption;
  std::optional<Grade> grade = {};  ///< Picks the frame.
};

/// One framed picture of a panel, with a caption under it.
struct RewardCard {
  const RewardCard& Showing(const Reward& reward) const;

  Image *frame, *picture;
  Label* caption;
};

class RewardPanel final : public Behaviour {
 public:
  static constexpr float kSeconds = 3;

  /// `row` holds the frames of all its cards; `rays` turn behind them.
  RewardPanel(Node& node, Node& row, Node& rays) : Behaviour(node), row(row), rays(rays) {}

  /// Shows these cards side by side for `kSeconds`, in place of any that are up.
  void Present(const std::vector<RewardCard>& cards);
  void Update(float dt) override;

  Node& row;

 private:
  Routine CloseInTime(int showing);

  Node& rays;
  int showings = 0;
};

}  // namespace hasol
