// The widgets of the story map, its viewer and its two panels.
#pragma once

#include <array>

#include "growth/story_rules.h"
#include "online/reward_panel.h"

namespace hasol {

class Button;
class Label;
class Node;

struct StoryMapView {
  // The browsed story.
  Node *leftButton, *rightButton;
  Label *curStoryNameTxt, *getItemInfoTxt;
  std::array<Node*, kStoryCount> curStoryMark;
  std::array<Button*, kChaptersPerStory> chaperButton;
  std::array<Node*, kChaptersPerStory> unlockPanel, lockPanel, currentChapterMark;
  std::array<Label*, kChaptersPerStory> storyStateTxt;
  Label *storyButtonTxt, *storyRewardTxt;
  Node* storyReward;

  // Where the player stands.
  Label *chapterNameTxt, *stageTxt;

  // The viewer.
  Node *storyMainPanel, *storyCloseButton;
  std::array<Node*, kStoryCount> storyCharacterPanel;
  Label *storyTitleTxt, *storyEpisodeTxt;

  RewardPanel* rewardPanel;
  RewardCard reward;
  Node* chapterNoticePanel;
  Label* chapterNoticeTxt;
};

}  // namespace hasol
