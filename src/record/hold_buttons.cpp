/*
 * Button events only set flags, and `Update` acts on them frame by frame. `HoldToRepeat` waits out
 * a delay and then calls the derived class's `Act`; `ButtonPressManager` opens and closes the stat
 * display.
 */
#include "record/hold_buttons.h"

#include <fmt/core.h>

#include "battle/battle_manager.h"
#include "growth/mission_manager.h"
#include "growth/quest_manager.h"
#include "growth/upgrade_manager.h"
#include "platform/button.h"

namespace hasol {
namespace {

constexpr float kHoldDelay = 0.2f;
constexpr std::string_view kNamePrefix = "Button";

}  // namespace

// The node needs its name first: "Button07" gives 7 and so index 6. Only two digits are read,
// which limits the index to 98, and `stoi` throws if there is no number.
HoldToRepeat::HoldToRepeat(Node& node, const Managers& game)
    : Behaviour(node),
      game(game),
      buttonIndex(std::stoi(node.name.substr(kNamePrefix.size(), 2)) - 1) {
  Button& myButton = *node.Get<Button>();
  myButton.onDown = [this, &myButton] {
    isPointDown = myButton.IsInteractable();
    timeLeft = kHoldDelay;
  };
  myButton.onUp = myButton.onExit = [this] { isPointDown = false; };
}

std::string HoldToRepeat::NameFor(int index) {
  return fmt::format("{}{:02}", kNamePrefix, index + 1);
}

void HoldToRepeat::Update(float dt) {
  if (!isPointDown) return;
  timeLeft -= dt;
  // A frame in which no time passes does not repeat the action.
  if (timeLeft < 0 && dt > 0) Act(buttonIndex);
}

void PointControl::Act(int index) { game.upgradeMgr->ButtonUpgrade(index); }
void QuestPointControl::Act(int index) { game.questMgr->ButtonUpgradeQuest(index); }
void MissionPointControl::Act(int index) { game.missionMgr->ButtonGetReward(index); }

ButtonPressManager::ButtonPressManager(Node& node, const Managers& game) : Manager(node, game) {
  Button& button = *node.Get<Button>();
  button.onDown = [this] { isPressed = true; };
  button.onUp = [this] { isPressed = false; };
}

void ButtonPressManager::Update(float /*dt*/) {
  if (isPressed) {
    game.battleMgr->ShowAllStatData();
  } else if (isShow) {
    game.battleMgr->CloseAllStatData();
  }
  // Remembers this frame's state, so the display is closed once, on the first frame after the
  // release.
  isShow = isPressed;
}

}  // namespace hasol
