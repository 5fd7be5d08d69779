// Builds one battle of a stage, and takes it off the field again.
#include "battle/battle_manager.h"
#include "battle/hero_control.h"
#include "battle/reward_rules.h"
#include "battle/wave_rules.h"
#include "platform/engine.h"
#include "platform/numbers.h"
#include "platform/slider.h"
#include "record/data_manager.h"
#include "record/object_pooling.h"

namespace hasol {
namespace {

Gold SpreadGold(Gold gold, Random& random) {
  return Truncate<Gold>(Spread(static_cast<float>(gold), random));
}

}  // namespace

Stage BattleManager::CurrentStage() const {
  return {game.dataMgr->curStory, game.dataMgr->curStage};
}

// Drops the old figures without dismissing them, since DieEnemy still slides its copies away.
// SetEnemyHp has to run before StartBossFight, because it sets bossMaxHp.
void BattleManager::SetEnemyStageInfo(bool isBoss) {
  wave.enemy.clear();
  wave.enemyControl.clear();
  totalDmg = 0;
  if (isBoss) {
    SetBoss();
  } else {
    SetEnemy();
  }
  for (const Figure& enemy : wave.enemy) wave.enemyControl.emplace_back(enemy.Control());
  SetEnemyHp();
  if (isBoss) StartBossFight();
  isMove = true;
}

void BattleManager::SetEnemy() {
  for (int i = 0; i < WaveSize(game.dataMgr->curStory); ++i) {
    Node& taken =
        *game.pool->GetCharacterObject(DrawWaveEnemyName(game.dataMgr->curStory, engine.random));
    // Only the front enemy is solid. It gets sorting order 5, and the one behind it 4.
    const Stance stance{.sortingOrder = kWaveSortingOrders.at(i), .solid = i == 0};
    wave.enemy.emplace_back(*game.pool, taken, *view.enemyPosition.at(i), stance);
  }
}

// Runs for boss battles too: the boss's hit points are the stage's wave pool times
// kBossHitPointFactor. The two gold rewards are spread by separate draws.
void BattleManager::SetEnemyHp() {
  const Stage stage = CurrentStage();
  wave.enemyCurHp = wave.enemyMaxHp = WaveHitPoints(stage);
  boss.bossMaxHp = wave.enemyMaxHp * kBossHitPointFactor;
  view.enemyHpSlider->Refill(wave.enemyMaxHp.ToFloat());
  rewards.rewardCoin = SpreadGold(WaveGold(stage, coinPer), engine.random);
  rewards.rewardBossCoin = SpreadGold(BossGold(stage, coinPer), engine.random);
}

// Uses no random spread, so the amount is steady for a given stage and coinPer.
Gold BattleManager::GetRewardCoin() const {
  return ShopGold({game.dataMgr->maxStory, game.dataMgr->maxStage}, coinPer);
}

// Unlike SetEnemyStageInfo, this dismisses the figures itself, as no corpse routine will. totalDmg
// stays until the next battle is built.
void BattleManager::ClearWave() {
  CloseDamageText();
  for (Figure& enemy : wave.enemy) enemy.Dismiss();
  wave.enemy.clear();
  wave.enemyControl.clear();
  view.enemyHpSlider->node.Hide();
}

}  // namespace hasol
