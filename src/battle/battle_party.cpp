// The protagonist and his companions on the field, and the switch between the three contents.
#include <algorithm>

#include "battle/battle_manager.h"
#include "battle/hero_control.h"
#include "growth/stage_manager.h"
#include "items/hero_manager.h"
#include "items/magic_manager.h"
#include "platform/engine.h"
#include "record/data_manager.h"

namespace hasol {
namespace {

// In seconds: Fade lowers the overlay's alpha by frame time over this value.
constexpr float kFadeDuration = 1;

/// The first index, or promotion state, of each stronger strike.
using StrikeSteps = std::array<int, kStrikeEffects.size() - 1>;
// Steps must ascend for the search in ShowStrike, and one fewer than the effects keeps its result
// in range.
constexpr StrikeSteps kHeroStrikes{15, 44, 54};
constexpr StrikeSteps kStrategistStrikes{6, 15, 18};
constexpr StrikeSteps kPromotionStrikes{2, 3, 4};

constexpr Vec2 kCompanionStrikePosition{-1.44f, 1.89f};
constexpr Vec2 kPlayerStrikePosition{-0.49f, 1.89f};

// upper_bound counts the steps that do not exceed value, and that count is the effect's index.
// Hero 14 gives 0, the weakest; 15 gives 1 and 54 gives 3, the strongest.
void ShowStrike(Engine& engine, const StrikeSteps& steps, int value, Vec2 position) {
  const auto strength = std::ranges::upper_bound(steps, value) - steps.begin();
  engine.templates.Instantiate(kStrikeEffects.at(strength)).SetWorldPosition(position);
}

}  // namespace

void BattleManager::ShowChangeEffect(int hIndex) {
  ShowStrike(engine, kHeroStrikes, hIndex, kCompanionStrikePosition);
}

void BattleManager::ShowChangeMagicEffect(int hIndex) {
  ShowStrike(engine, kStrategistStrikes, hIndex, kCompanionStrikePosition);
}

void BattleManager::ShowChangePlayerEffect(int pState) {
  ShowStrike(engine, kPromotionStrikes, pState, kPlayerStrikePosition);
}

// The new figure inherits nothing from the dismissed one, so it is marked as the protagonist again
// and a running fever's effect is attached anew. No motion is started here; each caller has to
// play one.
void BattleManager::ReplacePlayer() {
  const int state = game.dataMgr->playerState;
  party.player.Dismiss();
  ShowChangePlayerEffect(state);
  party.player =
      Figure(*game.pool, GeneralTemplate(state), *view.playerPosition, GeneralStance(state));
  party.player.Control().SetPlayerIndex(PlayerIndex::Protagonist);
  if (isFever) ShowFeverEffect();
}

void BattleManager::SetPlayerStageInfo() {
  ReplacePlayer();
  party.player.Play(Motion::Move, moveSpeed);
}

void BattleManager::ChangePlayer() {
  ReplacePlayer();
  party.player.Play(isAttack ? Motion::Attack : Motion::Move, isAttack ? atkSpeed : moveSpeed);
}

void BattleManager::StandPlayer(Node& stand) {
  party.player.Stand(stand, GeneralStance(game.dataMgr->playerState));
}

// Companions swing with the Skill motion where the protagonist uses Attack. A pos outside the
// stands throws at the at() call.
void BattleManager::StandCompanion(Item companion, int pos) {
  const auto& stands = companion.kind == ItemKind::Hero ? view.heroPosition : view.magicPosition;
  party.companions.Place(*game.pool, companion, pos, *stands.at(pos))
      .Play(isAttack ? Motion::Skill : Motion::Move, isAttack ? atkSpeed : moveSpeed);
}

// The stats are rebuilt before the companion stands, because StandCompanion plays him at the
// current atkSpeed or moveSpeed. The rebuild reads heroEquipArr, so the record must already name
// the hero.
void BattleManager::ShowEquipHero(int hIndex, int pos) {
  ShowChangeEffect(hIndex);
  SetPlayerStatInfo();
  SetHeroStageInfo(hIndex, pos);
  game.heroMgr->CloseWait(hIndex);
}

void BattleManager::ShowEquipMagicHero(int hIndex, int pos) {
  ShowChangeMagicEffect(hIndex);
  SetPlayerStatInfo();
  SetMagicStageInfo(hIndex, pos);
  game.magicMgr->CloseWait(hIndex);
}

// The rebuild reads the equip record, so the slot must be emptied there before this call, or the
// companion's bonus stays in the stats.
void BattleManager::DismissCompanion(ItemKind kind, int pos) {
  party.companions.At(kind, pos).Dismiss();
  SetPlayerStatInfo();
}

void BattleManager::StartContent(Content content) { StartRoutine(Fade(content)); }

// The field is arranged before the first wait, and alpha is set to 1 before that wait too, so the
// change happens behind full black. Content::None only fades.
Routine BattleManager::Fade(Content content) {
  Node& overlay = *view.fadeCanvas;
  overlay.Show();
  if (content == Content::Duel) PvpBattleStart();
  if (content == Content::Castle) SetCastleBattle();
  if (content == Content::Stage) SetNewStage();
  for (float alpha = 1; alpha > 0; alpha -= co_await NextFrame() / kFadeDuration) {
    overlay.tint.a = alpha;
  }
  overlay.Hide();
}

// Keeps the existing figure and only moves it back to the ordinary stand, as a timed mode places
// it elsewhere.
void BattleManager::SetNewStage() {
  StandPlayer(*view.playerPosition);
  game.stageMgr->SetStagePanelInfo();
  GoBeforeEnemy();
  party.player.Play(Motion::Move, moveSpeed);
}

}  // namespace hasol
