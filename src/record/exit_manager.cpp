#include "record/exit_manager.h"

#include "platform/engine.h"
#include "record/sound_manager.h"

namespace hasol {

void ExitManager::AddClosable(Node& panel, std::function<void()> close,
                              std::function<bool()> canClose) {
  uiPanels.push_back({&panel, std::move(close), std::move(canClose)});
}

void ExitManager::Start() {
  std::ranges::sort(
      uiPanels, [](const Closable& a, const Closable& b) { return a.panel->ComesAfter(*b.panel); });
}

void ExitManager::Update(float /*dt*/) {
  CheckNetwork();
  if (engine.input.BackPressed()) GoBack();
}

void ExitManager::CheckNetwork() {
  const bool offline = !engine.backend.Reachable();
  if (offline == view.offLinePanel->IsActive()) return;
  if (offline) game.soundMgr->NoticeSoundOn();
  view.offLinePanel->SetActive(offline);
  engine.timeScale = offline ? 0 : 1;
}

void ExitManager::GoBack() {
  for (const auto& [panel, close, canClose] : uiPanels) {
    if (!panel->IsShown() || (canClose && !canClose())) continue;
    game.soundMgr->NoticeSoundOn();
    return close();
  }
  if (view.exitPanel->IsShown()) return;
  game.soundMgr->NoticeSoundOn();
  view.exitPanel->Show();
}

void ExitManager::ButtonExit() { engine.Quit(); }

void ExitManager::ButtonCloseExit() {
  game.soundMgr->CloseSoundOn();
  view.exitPanel->Hide();
}

}  // namespace hasol
