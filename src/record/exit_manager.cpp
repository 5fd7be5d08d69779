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
    if (!panel->IsShown()) continue;
    // A panel that is still busy holds the key, rather than let the exit dialog open over it.
    if (canClose && !canClose()) return;
    game.soundMgr->NoticeSoundOn();
    // The key's own sound stands for the close button's.
    return game.soundMgr->WithoutButtonSounds(close);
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
