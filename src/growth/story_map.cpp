// StageManager's story map: browsing the stories, moving to a chapter, and the story viewer.
#include <algorithm>

#include "battle/battle_manager.h"
#include "growth/stage_manager.h"
#include "growth/tutorial_manager.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/label.h"
#include "platform/numbers.h"
#include "platform/particles.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/sound_manager.h"
#include "record/ui_manager.h"

namespace hasol {
namespace {

// Passed to the tween in ShowStory, so the viewer's close button stays hidden for this long,
// whatever the length of the text.
constexpr float kTypingSeconds = 10;

Stage Furthest(const PlayerRecord& record) { return {record.maxStory, record.maxStage}; }

// The loop counts from 1 as stories do, so story 3 lights the element at index 2. A number outside
// the span hides all of them.
void ShowOnly(std::span<Node* const> perStory, int story) {
  for (int i = 1; Node * each : perStory) each->SetActive(i++ == story);
}

}  // namespace

void StageManager::SetStagePanelInfo() {
  const DataManager& data = *game.dataMgr;
  // Only the first drawing takes the story from the player's position; later ones keep what the
  // arrows chose. The clamp matters because TextsOfStory throws on a story outside 1 to
  // kStoryCount.
  if (indexStory == kNotBrowsedYet) indexStory = std::clamp(data.curStory, 1, kStoryCount);
  map.curStoryNameTxt->SetText(std::string(TextsOfStory(indexStory).panelName));
  map.getItemInfoTxt->SetText(DropDescription(indexStory));
  map.leftButton->SetActive(indexStory > 1);
  map.rightButton->SetActive(indexStory < kStoryCount);
  map.chapterNameTxt->SetText(ChapterName(ChapterOf(data.curStage)));
  map.stageTxt->SetText(std::to_string(data.curStage) + "Stage");
  ShowOnly(map.curStoryMark, indexStory);
  DrawChapters();

  // CloseStoryButton reads this flag later to decide whether to pay. With storyRewardLv 3, stories
  // 3 and 4 both offer a reward here, but ButtonShowStory opens 3 and refuses 4 until 3 is paid.
  isReward = indexStory >= data.storyRewardLv;
  map.storyButtonTxt->SetText(isReward ? "스토리보고\n보상받기" : "스토리\n다시보기");
  map.storyRewardTxt->SetText(std::to_string(StoryReward(indexStory)));
  map.storyReward->SetActive(isReward);
}

void StageManager::DrawChapters() {
  const DataManager& data = *game.dataMgr;
  const int open = CountOpenChapters(indexStory, Furthest(data));
  // ChapterOf clamps, so without the stage check a stage past the story's end would mark the last
  // chapter as being in progress.
  const bool browsesCurrent = data.curStory == indexStory && data.curStage <= kStagesPerStory;
  for (int i = 0; i < kChaptersPerStory; ++i) {
    map.chaperButton[i]->SetInteractable(i < open);
    map.unlockPanel[i]->SetActive(i < open);
    map.lockPanel[i]->SetActive(i >= open);
    const bool current = browsesCurrent && i + 1 == ChapterOf(data.curStage);
    map.storyStateTxt[i]->SetText(current ? "진행중" : "완료");
    map.storyStateTxt[i]->SetColor(current ? kYellow : kGreen);
    map.currentChapterMark[i]->SetActive(current);
  }
}

void StageManager::ButtonSelectStory(StoryArrow arrow) {
  // The clamp stops at the first and last story instead of wrapping round.
  indexStory = std::clamp(indexStory + (arrow == StoryArrow::Next ? 1 : -1), 1, kStoryCount);
  game.soundMgr->ClickSoundOn();
  SetStagePanelInfo();
}

// Only asks. The choice waits in changeChaper, counted from 1 (index 4 becomes chapter 5), until
// ButtonChangeChapter carries it out.
void StageManager::ChangeChapter(int cIndex) {
  changeChaper = cIndex + 1;
  map.chapterNoticeTxt->SetText(
      WithParticle("<color=yellow>" + ChapterName(changeChaper) + "</color>", Particle::Toward) +
      " 이동할까요?");
  map.chapterNoticePanel->Show();
}

void StageManager::ButtonChangeChapter() {
  map.chapterNoticePanel->Hide();
  // Checked on confirmation, before anything is written, so a refusal leaves position and saved
  // data as they were.
  if (RefuseChapterMove()) return;
  DataManager& data = *game.dataMgr;
  game.soundMgr->ClickSoundOn();
  data.curStage = FirstStageOf(changeChaper);
  data.SetCurrentStory(indexStory);
  game.dbMgr->SaveCurStory(data.curStory);
  game.dbMgr->SaveCurStage(data.curStage);
  // Comes last, so that the battle starts with the new story and stage already in DataManager.
  game.battleMgr->StartContent(Content::Stage);
}

// Returns true when the move is refused. A boss fight outranks a locked chapter, so during one the
// notice asks to finish the fight even if both apply.
bool StageManager::RefuseChapterMove() {
  if (game.uiMgr->RefuseDuringTimedMode()) return true;
  const bool bossFight = game.battleMgr->isBossFight;
  if (!bossFight && changeChaper <= CountOpenChapters(indexStory, Furthest(*game.dataMgr))) {
    return false;
  }
  game.uiMgr->ShowNotice(bossFight ? Notice::FinishBossBattle : Notice::FinishEarlierStages);
  return true;
}

void StageManager::ButtonCloseChangeChaper() {
  game.soundMgr->CloseSoundOn();
  map.chapterNoticePanel->Hide();
}

void StageManager::ButtonShowStory() {
  const DataManager& data = *game.dataMgr;
  if (data.maxStory < indexStory) return game.uiMgr->ShowNotice(Notice::FinishEarlierStages);
  // Rewards are collected in story order. With maxStory 5 and storyRewardLv 3, story 3 opens,
  // story 4 is refused here and story 6 by the check above.
  if (data.storyRewardLv < indexStory) return game.uiMgr->ShowNotice(Notice::FinishEarlierStories);
  game.soundMgr->ClickSoundOn();
  ShowStory(indexStory);
}

void StageManager::ShowStory(int sNum) {
  map.storyCloseButton->Hide();
  ShowOnly(map.storyCharacterPanel, sNum);
  map.storyMainPanel->Show();
  map.storyTitleTxt->SetText(std::string(TextsOfStory(sNum).viewerTitle));
  if (sNum == 1) game.tutoMgr->Report(GuideStep::ViewStory);
  // The close button returns only from the callback at the end of the typing. The callback
  // captures `this`, so the manager has to outlive it.
  engine.tweens.Type(*map.storyEpisodeTxt, engine.assets.GetProse("story/" + std::to_string(sNum)),
                     kTypingSeconds, [this] { ShowCloseButton(); });
}

void StageManager::ShowCloseButton() {
  game.soundMgr->ClickSoundOn();
  map.storyCloseButton->Show();
}

void StageManager::CloseStoryButton() {
  game.soundMgr->CloseSoundOn();
  map.storyMainPanel->Hide();
  // Pays before the redraw: SetStagePanelInfo recomputes isReward from the raised storyRewardLv,
  // which turns the button to replaying.
  if (isReward) ShowStoryReward();
  SetStagePanelInfo();
}

void StageManager::ShowStoryReward() {
  DataManager& data = *game.dataMgr;
  game.soundMgr->RewardSoundOn();
  map.rewardPanel->Present(
      {map.reward.Showing({"icon/special", FormatNumber(StoryReward(indexStory))})});
  data.AddSpecial(StoryReward(indexStory));
  game.dbMgr->SaveSpecial(data.special);
  // The increment is what prevents a second payment: after story 3 the level is 4, and 3 >= 4 no
  // longer holds. The prefix form saves the new level.
  game.dbMgr->SaveStoryMax(++data.storyRewardLv);
}

}  // namespace hasol
