// A cleared wave: its corpses and coins, the gold and experience that it pays, and their saving.
#include "battle/battle_manager.h"
#include "battle/coin_bomb.h"
#include "battle/reward_rules.h"
#include "growth/stage_manager.h"
#include "growth/state_manager.h"
#include "platform/engine.h"
#include "platform/label.h"
#include "platform/numbers.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/korean_units.h"
#include "record/sound_manager.h"

namespace hasol {
namespace {

// As many coins as one payout takes, so each dead enemy is worth one payout: a wave of five drops
// 15 coins and pays five times.
constexpr int kCoinsPerEnemy = 3;
constexpr int kCoinsPerPayout = 3;
constexpr Vec2 kCoinPosition{0, -0.25f};
// Lies between the two groups: living enemies have orders 2 to 8, and the corpse shift turns those
// into -8 to -2.
constexpr int kCoinSortingOrder = 1;
constexpr float kCorpseSeconds = 1;
/// Corpses slide past behind the living and the coins.
constexpr int kCorpseSortingShift = -10;

// Counted separately for gold and for experience.
constexpr int kGainsPerSave = 10;
constexpr Vec2 kGoldTextPosition{-32.5f, 17.5f};
constexpr Vec2 kExpTextPosition{-75, 17.5f};

/// True for every `period`th call.
bool Tick(int& count, int period) { return (count = (count + 1) % period) == 0; }

void ShowGain(std::string_view templateName, Node& panel, Vec2 position,
              const std::string& amount) {
  Node& text = panel.engine.templates.Instantiate(templateName, panel);
  text.SetPosition(position);
  text.GetInChildren<Label>()->SetText('+' + amount);
}

}  // namespace

// Each routine gets its own copy of the figure, because SetEnemyStageInfo empties wave.enemy for
// the next battle while the corpses are still sliding.
void BattleManager::GoNextEnemy() {
  StartWalk();
  for (const Figure& enemy : wave.enemy) StartRoutine(DieEnemy(enemy));
  game.stageMgr->SetStageInfo();
  StartMarch();
  EarnExperience();
  CloseDamageText();
}

// The coins are children of the corpse and so travel with it. It moves by MarchDistance, the
// opponents' own pace, and is dismissed on the first frame past kCorpseSeconds.
Routine BattleManager::DieEnemy(Figure dEnemy) {
  dEnemy.Die();
  *dEnemy->sortingOrder += kCorpseSortingShift;
  for (int i = 0; i < kCoinsPerEnemy; ++i) {
    Node& coin = engine.templates.Instantiate("Coin", *dEnemy);
    coin.SetPosition(kCoinPosition);
    coin.sortingOrder = kCoinSortingOrder;
    coin.Get<CoinBomb>()->CoinStart();
  }
  for (float elapsed = 0; elapsed <= kCorpseSeconds;) {
    const float dt = co_await NextFrame();
    dEnemy.MoveLeft(MarchDistance(dt));
    elapsed += dt;
  }
  dEnemy.Dismiss();
}

// Two coins out of three only advance the counter, which carries over from one wave to the next.
// The third pays the rewardCoin in force at that moment, doubled during an event.
void BattleManager::EarnGold() {
  if (!Tick(rewards.goldCount, kCoinsPerPayout)) return;
  game.soundMgr->GetCoinSoundOn();
  const Gold reward = SaturatingMultiply(rewards.rewardCoin, EventFactor());
  ShowGoldText(reward);
  game.dataMgr->AddGold(reward);
  AllSaveGold();
}

// One call raises the level by at most one, however large the reward.
void BattleManager::EarnExperience() {
  const int reward = SaturatingMultiply(BattleExperience(CurrentStage(), expVal), EventFactor());
  ShowExpText(reward);
  const auto [levelsUp, experience] =
      GainExperience(game.dataMgr->playerExp, game.dataMgr->playerMaxExp, reward);
  if (levelsUp) game.dataMgr->SetPlayerLevel(SaturatingAdd(game.dataMgr->playerLevel, 1));
  game.dataMgr->SetPlayerExp(experience);
  // An ordinary gain waits for the periodic save. A new level is written at once together with its
  // experience, so that the stored pair matches.
  if (!levelsUp) return AllSaveExp();
  game.dbMgr->SavePlayerLevel(game.dataMgr->playerLevel);
  game.dbMgr->SavePlayerExp(game.dataMgr->playerExp);
  game.stateMgr->SetStateInfo();
}

// Counts payouts, not coins: at three coins a payout, thirty faded coins lead to one write.
void BattleManager::AllSaveGold() {
  if (Tick(rewards.goldSaveCount, kGainsPerSave)) game.dbMgr->SaveGold(game.dataMgr->gold);
}

void BattleManager::AllSaveExp() {
  if (Tick(rewards.expCount, kGainsPerSave)) game.dbMgr->SavePlayerExp(game.dataMgr->playerExp);
}

void BattleManager::ShowGoldText(Gold reward) {
  ShowGain("GoldText", *view.goldPanel, kGoldTextPosition, ChangeNumber(reward));
}

void BattleManager::ShowExpText(int reward) {
  ShowGain("ExpText", *view.expPanel, kExpTextPosition, ChangeNumber(reward));
}

// EventFactor is read when a reward is paid, so coins already on the field follow the switch as
// well.
void BattleManager::SwitchEvent(bool on) {
  isEvent = on;
  view.hotTxt->SetActive(on);
}

}  // namespace hasol
