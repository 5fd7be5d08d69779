/*
 * Drives the guide quest from two saved numbers: tutoNum, the current step, and tutoRewardNum, the
 * step won but not yet claimed. A reported deed leads to ClearTutorial, which moves both on and
 * lights the reward button. The claim pays, clears tutoRewardNum and calls SetTutorial, which
 * draws the next goal and may find it met already.
 */
#include "growth/tutorial_manager.h"

#include "platform/button.h"
#include "platform/engine.h"
#include "platform/label.h"
#include "platform/numbers.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/sound_manager.h"

namespace hasol {
namespace {

constexpr Vec2 kRewardTextPosition{-150, 17.5f};
constexpr float kRewardTextSeconds = 0.5f;
constexpr float kBannerSeconds = 5;

}  // namespace

GuideStep TutorialManager::CurrentStep() const {
  return static_cast<GuideStep>(game.dataMgr->tutoNum);
}

void TutorialManager::Report(GuideStep step) {
  if (isStarted && CurrentStep() == step) ClearTutorial();
}

void TutorialManager::ReportUpgradeLevels() {
  if (MeetsUpgradeGoal(CurrentStep(), *game.dataMgr)) Report(CurrentStep());
}

void TutorialManager::ClearTutorial() {
  ShowGoal("달성 완료!", true);
  DataManager& data = *game.dataMgr;
  // Takes the number before it is raised. Winning step 7 leaves tutoRewardNum 7 and tutoNum 8, the
  // distance of one that WaitingReward looks for.
  data.tutoRewardNum = data.tutoNum;
  game.dbMgr->SaveTutorialNumber(++data.tutoNum);
  game.dbMgr->SaveTutorialReward(data.tutoRewardNum);
}

std::optional<GuideStep> TutorialManager::WaitingReward() const {
  const auto won = static_cast<GuideStep>(game.dataMgr->tutoRewardNum);
  // Anything else is left from an earlier claim, or from a step that the operator has changed.
  if (!GuideText(won) || game.dataMgr->tutoRewardNum + 1 != game.dataMgr->tutoNum) return {};
  return won;
}

void TutorialManager::SetTutorial() {
  // At the start, a step that was won before is shown as it was left, until its claim.
  const std::optional<GuideStep> won = isStarted ? std::nullopt : WaitingReward();
  isStarted = true;
  // Read before ClearTutorial can raise tutoNum, so the contents below open for this step and not
  // for the one after it.
  const GuideStep step = CurrentStep();
  const GuideStep shown = won.value_or(step);
  const std::optional<std::string_view> goal = GuideText(shown);
  ShowGoal(goal.value_or("준비 중 입니다.."), false);
  view.tutoInfoTxt->node.SetActive(shown == GuideStep::Attack5);
  view.tutoPanel->SetActive(goal.has_value());
  if (goal) tutoReward = kGuideReward;
  if (won) {
    // A waiting reward takes precedence over testing the next goal; winning that too would
    // overwrite the unclaimed step in tutoRewardNum.
    ShowGoal("달성 완료!", true);
  } else if (MeetsGuideGoal(step, *game.dataMgr)) {
    ClearTutorial();
  }
  view.tutoRewardTxt->SetText(FormatNumber(tutoReward));
  OpenContentsFor(step);
}

void TutorialManager::ButtonCleadTutorial() {
  // Copied because SetTutorial below may set tutoReward again, while the log has to name the sum
  // that was paid.
  const int reward = tutoReward;
  game.soundMgr->RewardSoundOn();
  StartRoutine(ShowClearText(reward));
  game.dataMgr->AddSpecial(reward);
  game.dbMgr->SaveSpecial(game.dataMgr->special);
  // Must be cleared before SetTutorial, which can win the next goal at once and store its number
  // here; clearing afterwards would erase that.
  game.dataMgr->tutoRewardNum = 0;
  game.dbMgr->SaveTutorialReward(0);
  SetTutorial();
  game.dbMgr->LogEventEarnSpecial(reward);
}

void TutorialManager::ShowGoal(std::string_view text, bool reached) {
  view.tutoTxt->SetText(std::string(text));
  view.tutoTxt->SetColor(reached ? kYellow : kWhite);
  view.rewardEffect->SetActive(reached);
  // The button works only while a goal stands reached, which is what keeps a claim from being made
  // early.
  view.tutoRewardButton->SetInteractable(reached);
}

void TutorialManager::OpenContentsFor(GuideStep step) {
  const OpenContents open = ContentsAt(step);
  for (int i = 0; Button * button : view.contentsButton)
    button->SetInteractable(i++ < open.buttons);
  for (int i = 0; Node * picture : view.contentImg) {
    picture->tint = i++ < open.pictures ? kWhite : kBlack;
  }
  if (open.banner) StartRoutine(ShowOpenContents(*open.banner));
}

Routine TutorialManager::ShowClearText(int reward) {
  const Handle<Node> text = engine.templates.Instantiate("RewardText", *view.specialPanel);
  text->GetInChildren<Label>()->SetText("+" + ChangeNumber(reward));
  text->SetPosition(kRewardTextPosition);
  co_await Seconds(kRewardTextSeconds);
  // The text can be gone by the end of the wait, so the handle is tested first.
  if (text) text->Destroy();
}

Routine TutorialManager::ShowOpenContents(int num) {
  // The banners share one place on the screen.
  for (int i = 0; Node * banner : view.openContentTxt) banner->SetActive(i++ == num);
  // Counts overlapping showings. If a banner is raised again after 3 seconds, the first run ends
  // at 5 with one showing left and keeps it; the second hides it at 8.
  ++bannerShowings[num];
  co_await Seconds(kBannerSeconds);
  if (--bannerShowings[num] == 0) view.openContentTxt[num]->Hide();
}

}  // namespace hasol
