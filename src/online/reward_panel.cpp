/*
 * Lays out the cards of one showing, pops the panel up and starts a timer to close it, while
 * `Update` turns the rays.
 */
#include "online/reward_panel.h"

#include "platform/engine.h"
#include "platform/image.h"
#include "platform/label.h"

namespace hasol {
namespace {

constexpr float kPopSeconds = 0.3f;
constexpr Vec2 kPopScale{0.6f, 0.6f};
constexpr float kRayDegreesPerSecond = 25;

}  // namespace

const RewardCard& RewardCard::Showing(const Reward& reward) const {
  frame->SetSprite(reward.grade ? FrameSpriteOf(*reward.grade) : "ui/inset");
  picture->SetSprite(reward.sprite);
  caption->SetText(reward.caption);
  return *this;
}

void RewardPanel::Present(const std::vector<RewardCard>& cards) {
  // Hides what an earlier showing left up, which may have used more cards.
  for (const auto& card : row.Children()) card->Hide();
  const float share = row.size.x / static_cast<float>(cards.size());
  // Centres of equal shares around the middle of the row: a width of 600 and three cards give
  // -200, 0 and 200.
  float x = (share - row.size.x) / 2;
  for (const RewardCard& card : cards) {
    Node& frame = card.frame->node;
    frame.SetPosition({x, frame.Position().y});
    frame.Show();
    card.caption->node.size.x = share;
    x += share;
  }
  node.Show();
  engine.tweens.ScaleFrom(node, kPopScale, kPopSeconds, Ease::OutExpo);
  StartRoutine(CloseInTime(++showings));
}

void RewardPanel::Update(float dt) { rays.degrees -= kRayDegreesPerSecond * dt; }

Routine RewardPanel::CloseInTime(int showing) {
  co_await Seconds(kSeconds);
  // A later `Present` has raised `showings`, so the timer of an earlier one leaves the new cards
  // up.
  if (showing == showings) node.Hide();
}

}  // namespace hasol
