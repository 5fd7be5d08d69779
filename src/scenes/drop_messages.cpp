// The messages that tell of dropped items, in the battlefield's sky.

#include "battle/battle_manager.h"
#include "platform/engine.h"
#include "scenes/main_scene.h"

namespace hasol {
namespace {

constexpr Vec2 kLineSize{300, 26};
constexpr float kLinePitch = 28;
constexpr std::size_t kLinesInView = 3;

/// Stacks its children with the newest on top, and hides those that find no room. There is none
/// while a boss is announced or the protagonist's bar is up.
class MessageStack final : public Behaviour {
 public:
  MessageStack(Node& node, const BattleView& view) : Behaviour(node), view(view) {}

  void Update(float /*dt*/) override {
    const bool hasRoom = !view.bossWarning->IsActive() && !view.playerHpSlider->node.IsActive();
    for (std::size_t newer = node.Children().size(); const auto& message : node.Children()) {
      message->SetActive(--newer < kLinesInView && hasRoom);
      message->SetPosition({0, -kLinePitch * static_cast<float>(newer)});
    }
  }

 private:
  const BattleView& view;
};

}  // namespace

void BuildDropMessages(MainScene& scene) {
  Node& panel = scene.layers.field->AddChild("getItemPanel", {5, 178, kLineSize.x, kLineSize.y});
  panel.Add<MessageStack>(scene.game.battleMgr->view);
  scene.game.battleMgr->view.getItemPanel = &panel;
  scene.engine.templates.Define("GetItemText", [](Node& node) {
    node.size = kLineSize;
    node.Add<Image>("ui/round", kNight.WithAlpha(0.6f));
    AddText(node, "text", {8, 0, kLineSize.x - 16, kLineSize.y}, "",
            Outlined(18, kWhite, Align::Left));
  });
}

}  // namespace hasol
