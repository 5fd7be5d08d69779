/*
 * Supplies the story map's texts and converts between stages and chapters. ChapterOf and
 * FirstStageOf share one chapter length, and CountOpenChapters builds on ChapterOf, so the marks,
 * locks and moves of the map agree. Nothing here keeps state.
 */
#include "growth/story_rules.h"

#include <algorithm>
#include <array>

#include "platform/particles.h"

namespace hasol {
namespace {

constexpr int kStagesPerChapter = kStagesPerStory / kChaptersPerStory;

constexpr std::array<StoryTexts, kStoryCount> kStories{{
    {"반동탁 연합군", "- 반동탁 연합 -", "<color=#C1C1C1>[일반 장수]</color>"},
    {"서주 방어전", "- 서주 방어전 -", "<color=#C1C1C1>[일반 장수/책사]</color>"},
    {"여포 토벌전", "- 여포 토벌전 -", "<color=#C1C1C1>[일반 장수/책사/장비]</color>"},
    {"5관문 돌파", "- 5관문 돌파 -", "<color=#00C81E>[고급 장수]</color>"},
    {"삼고초려", "- 삼고 초려 -", "<color=#00C81E>[고급 장수/책사]</color>"},
    {"적벽 대전", "- 적벽 대전 -", "<color=#00C81E>[고급 장수/책사/장비]</color>"},
    {"형주 함락전", "- 형주 함락전 -", "<color=#1C95FF>[희귀 장수]</color>"},
    {"군신 포위망", "- 군신 포위망 -", "<color=#1C95FF>[희귀 장수/책사]</color>"},
    {"이릉 대전", "- 이릉 대전 -", "<color=#1C95FF>[희귀 장수/책사/장비]</color>"},
    {"출사표", "- 출사표 -", "<color=#1C95FF>[희귀 장수/책사/장비]</color>"},
    {"오장원 진군", "- 오장원 진군 -",
     "<color=#1C95FF>[희귀]</color><color=#FF1C4C>[영웅 장수]</color>"},
}};

}  // namespace

// Stories count from 1, the table from 0; `at` throws for story 0 or one past the table.
const StoryTexts& TextsOfStory(int story) { return kStories.at(story - 1); }

std::string DropDescription(int story) {
  return WithParticle(TextsOfStory(story).drops, Particle::Object) +
         " 확률적으로 획득 가능, <color=yellow>고챕터</color>일수록 획득 확률 증가";
}

int ChapterOf(int stage) {
  // Subtracting 1 first keeps a chapter's last stage in that chapter. Stages beyond the story
  // count as its last chapter.
  return std::clamp((stage - 1) / kStagesPerChapter + 1, 1, kChaptersPerStory);
}

std::string ChapterName(int chapter) { return "챕터." + std::to_string(chapter); }

int FirstStageOf(int chapter) { return kStagesPerChapter * (chapter - 1) + 1; }

// With the furthest point in story 3, story 2 has all ten chapters open, story 4 none, and story 3
// those up to the furthest stage's chapter.
int CountOpenChapters(int story, Stage furthest) {
  if (story == furthest.story) return ChapterOf(furthest.stage);
  return story < furthest.story ? kChaptersPerStory : 0;
}

}  // namespace hasol
