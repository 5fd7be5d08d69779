// The back key with its exit dialog, and the pause while progress cannot be saved.
#pragma once

#include <functional>
#include <vector>

#include "record/managers.h"

namespace hasol {

class ExitManager : public Manager {
 public:
  using Manager::Manager;

  /// Lets the back key close `panel` with the panel's own action. Of several open panels the
  /// topmost is closed first; while `canClose` says no, the key does nothing.
  void AddClosable(Node& panel, std::function<void()> close, std::function<bool()> canClose = {});

  void Start() override;
  void Update(float dt) override;

  void ButtonExit();
  void ButtonCloseExit();

  struct View {
    Node *exitPanel, *offLinePanel;
  } view{};

 private:
  struct Closable {
    Node* panel;
    std::function<void()> close;
    std::function<bool()> canClose;
  };

  void CheckNetwork();
  void GoBack();

  std::vector<Closable> uiPanels;
};

}  // namespace hasol
