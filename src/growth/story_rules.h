// The eleven stories as the story map presents them. Stories, chapters and stages count from 1.
#pragma once

#include <string>
#include <string_view>

#include "battle/stage_advance.h"

namespace hasol {

inline constexpr int kChaptersPerStory = 10;

struct StoryTexts {
  std::string_view panelName, viewerTitle;
  std::string_view drops;  ///< Only describes; what really drops is decided in battle/drops.h.
};

const StoryTexts& TextsOfStory(int story);
std::string DropDescription(int story);

int ChapterOf(int stage);
std::string ChapterName(int chapter);
int FirstStageOf(int chapter);
/// How many of the story's chapters the player may move to, from the first on.
int CountOpenChapters(int story, Stage furthest);

/// Premium currency for the first viewing.
constexpr int StoryReward(int story) { return 100 * story; }

}  // namespace hasol
