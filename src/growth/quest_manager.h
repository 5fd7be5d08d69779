// The timed gold quests, the game's idle income. They run on every frame, whatever the battle
// shows; their texts are written only while their page is in view.
#pragma once

#include <array>

#include "record/managers.h"
#include "record/player_record.h"

namespace hasol {

class Button;
class Label;
class Slider;

class QuestManager : public Manager {
 public:
  template <class T>
  using PerQuest = std::array<T, kQuestCount>;

  using Manager::Manager;

  void SetQuestInfo();
  /// Recomputes the pays and the prices.
  void SetQuestLevelInfo();
  /// Recomputes the cycles. The countdowns start again, while the bars keep their progress.
  void SetQuestMaxTime();

  void ButtonUpgradeQuest(int num);

  void Update(float dt) override;

  struct View {
    Node* questPanel;
    /// A bar holds its quest's cycle as its maximum and the elapsed seconds as its value.
    PerQuest<Slider*> questSlider;
    PerQuest<Label*> questLvTxt, questRewardTxt, questTimeTxt, addRewardTxt, upgradeGoldTxt;
    PerQuest<Button*> upgradeButton;
  } view{};

 private:
  void SetCycles(float shorterPercent);
  void Advance(int num, float dt);
  /// The gold reaches the record with the next save of the balance.
  void AddGold(int num);
  void ShowLvText(int num);
  void DrawAmounts(int num);

  PerQuest<float> questTimeLeft{};
  PerQuest<bool> isQuest{};
  PerQuest<Gold> addGoldReward{}, goldReward{}, upgradeGold{};
  bool amountsDrawn = false;
};

}  // namespace hasol
