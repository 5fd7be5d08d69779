// Where the player is in the campaign: the counter of a stage's ten battles, and the story map on
// which he browses the stories, reads them and moves to a chapter that he has reached.
#pragma once

#include "battle/stage_advance.h"
#include "growth/story_map_view.h"
#include "record/managers.h"
#include "record/player_record.h"

namespace hasol {

class Label;

enum class StoryArrow { Previous = 1, Next = 2 };

class StageManager : public Manager {
 public:
  using Manager::Manager;

  // The wave counter (wave_counter.cpp).
  /// Builds the stage's next battle; after the tenth that is the first, with a new boss.
  void SetStageInfo();
  /// Goes back to battle 1 and keeps the boss.
  void SetFailedStageInfo() { StartBattle(1); }
  void StartBattle(int battle);

  int currentBattleNum = 0;
  struct CounterView {
    Label *battleNumTxt, *curStageTxt;
    std::array<Node*, kBattlesPerStage> battlePips;
  } counterView{};

  // The story map (story_map.cpp).
  void SetStagePanelInfo();
  void ButtonSelectStory(StoryArrow arrow);
  /// Asks whether to move to the chapter of that index, from 0.
  void ChangeChapter(int cIndex);
  void ButtonChangeChapter();
  void ButtonCloseChangeChaper();
  void ButtonShowStory();
  void CloseStoryButton();

  StoryMapView map{};

 private:
  static constexpr int kNotBrowsedYet = -1;

  void DrawChapters();
  /// True, with the notice that says why, if the player may not move there now.
  bool RefuseChapterMove();
  void ShowStory(int sNum);
  void ShowCloseButton();
  void ShowStoryReward();

  int indexStory = kNotBrowsedYet;  ///< The browsed story; only the arrows change it.
  bool isReward = false;            ///< Viewing it pays.
  int changeChaper = 1;             ///< The chapter that the confirmation offers.
};

}  // namespace hasol
