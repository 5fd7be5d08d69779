// The guide quest: it shows one goal at a time, pays for each, and opens the menu's contents as the
// player gets on. Whoever performs a goal's deed reports it here.
#pragma once

#include <array>
#include <vector>

#include "growth/guide_steps.h"
#include "record/managers.h"

namespace hasol {

class Button;
class Label;

class TutorialManager : public Manager {
 public:
  using Manager::Manager;

  GuideStep CurrentStep() const;
  /// Completes the step if it is the current one. Until the first goal is shown it does nothing,
  /// or a goal that the start-up finds met would pass without its reward.
  void Report(GuideStep step);
  /// Completes the current step if it asks for an upgrade level that has been reached.
  void ReportUpgradeLevels();
  /// The step advances at once; the next one is shown only after the claim. The step whose reward
  /// waits is saved too, so that the claim outlasts a restart.
  void ClearTutorial();

  void SetTutorial();
  void ButtonCleadTutorial();

  struct View {
    Node *tutoPanel, *rewardEffect, *specialPanel;
    Label *tutoTxt, *tutoRewardTxt, *tutoInfoTxt;
    Button* tutoRewardButton;
    /// Both in the order in which they open.
    std::vector<Button*> contentsButton;
    std::vector<Node*> contentImg;
    std::array<Node*, kGuideBannerCount> openContentTxt;
  } view{};

 private:
  /// The step that was won and not yet claimed.
  std::optional<GuideStep> WaitingReward() const;
  void ShowGoal(std::string_view text, bool reached);
  void OpenContentsFor(GuideStep step);
  Routine ShowClearText(int reward);
  Routine ShowOpenContents(int num);

  bool isStarted = false;
  int tutoReward = 0;
  std::array<int, kGuideBannerCount> bannerShowings{};  ///< A banner stays until the last one ends.
};

}  // namespace hasol
