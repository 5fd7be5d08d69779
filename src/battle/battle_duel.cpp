// The duel: the protagonist against another player's stored values, until one of them falls or the
// time is up. A general falls on the first hit after his bar has been emptied.
#include "battle/battle_manager.h"
#include "battle/duel_rules.h"
#include "battle/hero_control.h"
#include "battle/result_panel.h"
#include "growth/guide_steps.h"
#include "growth/tutorial_manager.h"
#include "online/pvp_manager.h"
#include "platform/engine.h"
#include "platform/label.h"
#include "platform/slider.h"
#include "record/sound_manager.h"

namespace hasol {
namespace {

// Sets the protagonist against a general built from another player's stored values. PvpBattleStart
// prepares both sides and the march; on contact StopMove starts both attacks. From then on
// ResolveMatchHit takes from the protagonist's bar and DamageMatchPlayer from the opponent's, and
// these two sliders are the only count of hit points. Whichever end comes first reaches
// ShowPvpResult, which fixes the outcome, pays and, after a pause, clears the field.
constexpr Color kWonColor = Rgb(0x00FF30);
constexpr Color kLostColor = Rgb(0xFF0010);

// The text and the clock colour are reset on both calls, which removes what ShowEnded left on the
// sheet.
void ShowRunning(const DuelView& view, bool running) {
  for (Node* button : view.pvpButtons) button->SetActive(!running);
  view.pvpCloseButton->SetActive(!running);
  view.pvpPlayingTxt->SetActive(running);
  view.pvpTimeTxt->SetActive(running);
  view.pvpPlayingTxt->Get<Label>()->SetText("일기토 진행 중");
  view.pvpRemainTimeTxt->SetColor(kWhite);
}

/// Until the result is closed, the sheet says that the duel is over, and when the clock stopped.
void ShowEnded(const DuelView& view) {
  view.pvpPlayingTxt->Get<Label>()->SetText("일기토 종료");
  view.pvpRemainTimeTxt->SetColor(kStoppedClockColor);
}

/// False if the bar was empty already.
bool Withstand(Slider& bar, const BigInt& damage) {
  // The test comes before the subtraction, so the hit that empties the bar still returns true.
  // With 100 left, a hit of 150 empties it and the general stands; the next hit, however small,
  // returns false.
  if (bar.Value() <= 0) return false;
  bar.SetValue(bar.Value() - damage.ToFloat());
  return true;
}

}  // namespace

// duel is emptied first because the steps after it read and fill it. isPvpFight makes StopMove
// start the opponent's attack too, and battleStatus, set once he is on the field, lets
// CurrentTarget find him.
void BattleManager::PvpBattleStart() {
  isPvpFight = true;
  duel = {};
  SetPvpUiInfo();
  // Both bars are computed with the protagonist's health as the second argument, here and in
  // SetMatchUserBattleInfo. Keep the two calls alike, since a duel that runs out of time compares
  // the bars directly.
  LeaveStage(*view.playerPosition, DuelHitPoints(health, health));
  SetPvpMatchInfo();
  SetMatchUserBattleInfo();
  StartMarch();
  battleStatus = Content::Duel;
  game.tutoMgr->Report(GuideStep::StartDuel);
}

void BattleManager::SetPvpUiInfo() {
  ShowRunning(duelView, true);
  duelView.pvpRemainTimeTxt->SetText(SecondsText(duel.pvpTime));
}

void BattleManager::SetPvpMatchInfo() {
  const DuelSnapshot& match = *game.pvpMgr;
  Stance stance = GeneralStance(match.GetMatchUserState());
  // He stands on the enemy's side, so his figure is mirrored, as are his companions below.
  stance.flipped = stance.solid = true;
  duel.matchPlayer = Figure(*game.pool, GeneralTemplate(match.GetMatchUserState()),
                            *view.enemyPosition[0], stance);
  duel.matchPlayer->name = "MatchPlayer";
  duel.matchPlayer.Control().SetPlayerIndex(PlayerIndex::DuelOpponent);
  // This speed sets the pace of his motion only; how far he travels in a step comes from the
  // protagonist's speed in MarchDistance.
  duel.matchPlayer.Play(Motion::Move, match.GetMatchUserMoveSpeed());

  const auto place = [this](ItemKind kind, const Slots& slots, const auto& stands) {
    for (int i = 0; i < kSlotCount; ++i) {
      // An empty slot is skipped but keeps its stand: with slots 0 and 2 filled, stands 0 and 2
      // are taken and stand 1 stays free.
      if (slots[i] == kEmptySlot) continue;
      duel.companions.Place(*game.pool, {kind, slots[i]}, i, *stands[i], /*flipped=*/true);
    }
  };
  place(ItemKind::Hero, match.GetMatchUserEquipHeroInfo(), duelView.matchHeroPosition);
  place(ItemKind::Strategist, match.GetMatchUserEquipMagicInfo(), duelView.matchMagicPosition);
  duel.companions.Play(Motion::Move, match.GetMatchUserMoveSpeed());
}

// The opponent's values are copied once, so his later hits draw on duel and not on the snapshot.
void BattleManager::SetMatchUserBattleInfo() {
  const DuelSnapshot& match = *game.pvpMgr;
  duel.matchAtk = match.GetMatchUserAtk();
  duel.matchCriAtk = match.GetMatchUserCriAtk();
  duel.matchSuperCriAtk = match.GetMatchUserSuperCriAtk();
  duel.matchCriPer = match.GetMatchUserCriPer();
  duel.matchSuperCriPer = match.GetMatchUserSuperCriPer();
  duel.matchAtkSpeed = match.GetMatchUserAtkSpeed();
  view.enemyHpSlider->Refill(DuelHitPoints(match.GetMatchUserHealth(), health));
}

void BattleManager::StartMatchUserAttack() {
  duel.matchPlayer.Play(Motion::Attack, duel.matchAtkSpeed);
  duel.companions.Play(Motion::Skill, duel.matchAtkSpeed);
}

// This roll only picks the motion of the next swing. Whether the blow becomes a super critical is
// drawn when it lands, in ResolveMatchHit.
void BattleManager::MatchCheckCritical() {
  const bool isSkill = RollPercent(duel.matchCriPer, engine.random);
  duel.matchPlayer.Play(isSkill ? Motion::SuperSkill : Motion::Attack, duel.matchAtkSpeed);
}

void BattleManager::ResolveMatchHit(Swing swing) {
  if (!party.player) return;
  PlayHitSound(swing);
  const Strength strength{duel.matchAtk, duel.matchCriAtk, duel.matchSuperCriAtk,
                          duel.matchSuperCriPer};
  const Hit hit = DrawHit(swing, strength, engine.random);
  // The hit is shown before the bar is tested, so the blow that fells him still gets its effect
  // and number.
  ShowPlayerHit(hit);
  if (Withstand(*view.playerHpSlider, hit.damage)) return;
  FellPlayer();
  // The winner is halted so that his attack motion does not go on against a fallen general.
  duel.matchPlayer.Halt();
  StartRoutine(ShowPvpResult(DuelEnd::Lost));
}

void BattleManager::DamageMatchPlayer(const BigInt& damage) {
  const bool stands = Withstand(*view.enemyHpSlider, damage);
  // The bar stays visible, though empty, until the hit that finds it empty.
  view.enemyHpSlider->node.SetActive(stands);
  if (stands) return HitMatchPlayer();
  duel.matchPlayer.Die();
  party.player.Halt();
  StartRoutine(ShowPvpResult(DuelEnd::Won));
}

Routine BattleManager::ShowPvpResult(DuelEnd num) {
  // A fall and the end of the time can come close together; the first to arrive decides and later
  // calls end here.
  if (std::exchange(duel.isPvpLock, true)) co_return;
  ShowEnded(duelView);
  game.soundMgr->CrowdSoundOn();
  view.playerHpSlider->node.Hide();
  view.enemyHpSlider->node.Hide();

  PvpManager& pvp = *game.pvpMgr;
  // When time runs out the larger remaining value wins, not the larger share of a full bar, and a
  // tie goes to the protagonist: 300 against 300 is a win, 299 against 300 a loss.
  const bool isWin = num == DuelEnd::TimeOut
                         ? view.playerHpSlider->Value() >= view.enemyHpSlider->Value()
                         : num == DuelEnd::Won;
  const int points = isWin ? pvp.GetPvpWinPoint() : pvp.GetPvpLossPoint();
  duelView.pvpResultTxt->SetText(isWin ? "승" : "패");
  duelView.pvpResultTxt->SetColor(isWin ? kWonColor : kLostColor);
  duelView.pvpWinPointTxt->SetText("승점 : " + ResultAmount(std::to_string(points) + "점") +
                                   (isWin ? " 획득" : " 차감"));
  pvp.SetPvpResult(isWin);
  // Merit is paid after a loss as well as after a win. The month pass is applied here, unlike the
  // siege, where it is already in the sum.
  PayMerit(WithMonthPass(pvp.GetPvpContriPoint()), *duelView.pvpContriResultTxt);

  co_await Seconds(kAftermathSeconds);
  duel.matchPlayer.Dismiss();
  duel.companions.Dismiss();
  duelView.pvpResultPanel->Open();
  AutoPvpResult();
  ReturnToStage();
}

// The countdown closes the result through the button's own method, so a player who does nothing
// ends up in the same state as one who presses.
void BattleManager::AutoPvpResult() {
  StartRoutine(ShowPvpTxt());
  StartRoutine(duelView.pvpResultPanel->CountDown([this] { ButtonGetPvpReward(); }));
}

Routine BattleManager::ShowPvpTxt() { return duelView.pvpResultPanel->Blink(); }

// Points and merit were settled in ShowPvpResult; this only closes the panel and brings back the
// duel's buttons.
void BattleManager::ButtonGetPvpReward() {
  game.soundMgr->ClickSoundOn();
  duelView.pvpResultPanel->Close();
  ShowRunning(duelView, false);
}

}  // namespace hasol
