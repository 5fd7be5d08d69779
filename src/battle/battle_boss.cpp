// The tenth battle of a stage: the boss and his clock, the stage advance, and his reward.
#include "battle/battle_manager.h"
#include "battle/result_panel.h"
#include "battle/wave_rules.h"
#include "growth/stage_manager.h"
#include "items/catalogue.h"
#include "online/ads_manager.h"
#include "online/packs.h"
#include "online/pvp_manager.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/numbers.h"
#include "platform/slider.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/korean_units.h"
#include "record/sound_manager.h"
#include "record/sprite_manager.h"
#include "record/ui_manager.h"

namespace hasol {
namespace {

constexpr float kBossSeconds = 20;
constexpr float kWarningSeconds = 3;
constexpr int kAdvertFactor = 5;

constexpr const char* kReviewKey = "Review";
constexpr int kRewardsPerReviewPrompt = 200;
constexpr int kReviewed = -1;

/// The late bosses would stand with their heads behind the header and their bodies under the
/// numbers, so their ground is seen from further away: on screen a boss grows only an eighth as
/// fast as his scale.
float BossGroundScale(float bossScale) {
  // The quotient scales the ground, and the boss on it is scaled by his own factor again. Were the
  // first boss's scale 1 and this one's 3, the ground would get 1.25 / 3, about 0.42, and he would
  // be seen at 1.25. For the first story it is 1.
  return std::lerp(BossStatureOf(1).scale, bossScale, 0.125f) / bossScale;
}

// Either pack is enough. Its owner gets the reward of a watched advert without watching one.
bool SkipsAdverts(const DataManager& record) {
  return record.normalPackage[kBundlePack] == 1 || record.normalPackage[kBossRewardPack] == 1;
}

}  // namespace

// The draw depends on the current story and on chance, so it is made once and kept in boss for the
// figure and the result panel. It has to come before SetBoss.
void BattleManager::GetBossNum() {
  const Item drawn = DrawBoss(game.dataMgr->curStory, engine.random);
  boss.bossCategory = drawn.kind;
  boss.bossNum = drawn.index;
  view.stageBossFaceImg->sprite = game.spriteMgr->GetItemSprite(drawn);
  view.stageBossNameTxt->SetText("대장 <color=#ffff00ff> : " + std::string(NameOf(drawn)) +
                                 "</color>");
}

void BattleManager::SetBoss() {
  const auto [scale, height] = BossStatureOf(game.dataMgr->curStory);
  // Set on the parent, so that it shrinks the ground together with the boss who stands on it.
  view.bossPosition->Parent()->SetScale(BossGroundScale(scale));
  const Stance stance{scale, height, kWaveSortingOrders.front(), /*flipped=*/true, /*solid=*/true};
  wave.enemy.emplace_back(*game.pool, FigureOf(boss.Who()), *view.bossPosition, stance);
}

// boss.bossMaxHp has to be set before this, as the current value and the slider are both filled
// from it.
void BattleManager::StartBossFight() {
  isBossFight = true;
  boss.bossTime = kBossSeconds;
  boss.bossCurHp = boss.bossMaxHp;
  view.bossTimeSlider->Refill(kBossSeconds);
  view.bossHpSlider->Refill(boss.bossMaxHp.ToFloat());
  view.bossHpSlider->node.Show();
  StartRoutine(ShowBossWarning());
}

Routine BattleManager::ShowBossWarning() {
  view.bossWarning->Show();
  co_await Seconds(kWarningSeconds);
  view.bossWarning->Hide();
}

void BattleManager::RunBossClock(float dt) {
  // The test reads the slider as the call before left it, so the fight is lost on the call after
  // the time ran out: with 0.01 s left and a step of 0.016 s, this call still only moves the
  // slider. What follows is the defeat, which pays nothing and leaves the stage where it is.
  if (view.bossTimeSlider->Value() > 0) return view.bossTimeSlider->SetValue(boss.bossTime -= dt);
  isBossFight = false;
  view.bossHpSlider->node.Hide();
  GoBeforeEnemy();
  game.uiMgr->ShowBattleNotice(Notice::BossNotDefeated);
}

void BattleManager::ShowBossResult() {
  // A panel still open holds the reward of the boss before. It is paid now, as shownGold is
  // overwritten below and that gold would be lost.
  if (view.bossResultPanel->IsOpen()) CollectWaitingReward();
  game.soundMgr->CrowdSoundOn();
  // Copied, so that the sum paid later is the one shown, even if the reward is worked out anew for
  // another stage meanwhile.
  boss.shownGold = rewards.rewardBossCoin;
  view.bossResultFaceImg->sprite = game.spriteMgr->GetItemSprite(boss.Who());
  view.bossResultNameTxt->SetText("대장 <color=#ffff00ff>[" + std::string(NameOf(boss.Who())) +
                                  "] </color>처치 완료!");
  view.bossResultGoldTxt->SetText(ChangeNumber(boss.shownGold));
  const bool skipsAdverts = SkipsAdverts(*game.dataMgr);
  // The 5 in the text is kAdvertFactor written out; the two have to change together.
  view.bossRewardTxt->SetText(skipsAdverts ? "5배 받기" : "바로 받기");
  if (skipsAdverts) view.bossAdsButton->Hide();
  view.bossResultPanel->Open();
  AutoBossResult();

  // Outside advance mode the stage stays the same, but the scores below are added for each boss
  // beaten.
  if (IsAdvanceMode()) {
    AdvanceStage();
    game.stageMgr->SetStagePanelInfo();
  }
  game.dbMgr->AddPvpScore();
  game.pvpMgr->SetPvpBattleInfo();
  isBossFight = false;
}

void BattleManager::AdvanceStage() {
  // The rule takes the current and the furthest stage together and gives both back. Each is then
  // set in the record and saved to the database; doing only one of these would let the two
  // disagree.
  const auto [current, furthest] =
      AfterBossKill({CurrentStage(), {game.dataMgr->maxStory, game.dataMgr->maxStage}});
  game.dataMgr->SetCurrentStory(current.story);
  game.dataMgr->SetCurrentStage(current.stage);
  game.dataMgr->SetMaxStory(furthest.story);
  game.dataMgr->SetMaxStage(furthest.stage);
  game.dbMgr->SaveCurStory(current.story);
  game.dbMgr->SaveCurStage(current.stage);
  game.dbMgr->SaveMaxStory(furthest.story);
  game.dbMgr->SaveMaxStage(furthest.stage);
}

void BattleManager::AutoBossResult() {
  StartRoutine(ShowBossResultText());
  // The countdown runs beside the blinking text and collects the reward for a player who presses
  // nothing.
  StartRoutine(view.bossResultPanel->CountDown([this] { CollectWaitingReward(); }));
}

Routine BattleManager::ShowBossResultText() { return view.bossResultPanel->Blink(); }

// Collects for the player, from the countdown or when the next boss falls first. Without a pack
// this is the same as pressing the plain button, its click sound included.
void BattleManager::CollectWaitingReward() {
  if (SkipsAdverts(*game.dataMgr)) return GetAdsResult();
  ButtonGetReward();
}

void BattleManager::ButtonGetReward() {
  game.soundMgr->ClickSoundOn();
  // A pack's owner gets the fivefold reward from the plain button too, whose text then says so.
  CollectBossReward(SkipsAdverts(*game.dataMgr) ? kAdvertFactor : 1);
}

void BattleManager::ButtonAdsReward() {
  if (SkipsAdverts(*game.dataMgr)) return GetAdsResult();
  // Nothing is paid at this point; the fivefold reward is paid by GetAdsResult.
  game.adsMgr->ShowRewardAd(AdRequest::BossReward);
}

void BattleManager::GetAdsResult() { CollectBossReward(kAdvertFactor); }

void BattleManager::CollectBossReward(int factor) {
  // 1000 gold with the advert's factor of 5 and an event factor of 2 pay 10,000. A product too
  // large for the type stops at its limit instead of wrapping round.
  game.dataMgr->AddGold(SaturatingMultiply(boss.shownGold, factor * EventFactor()));
  AllSaveGold();
  view.bossResultPanel->Close();
  game.dbMgr->AddRankScore();

  const int collected = engine.localSettings.GetInt(kReviewKey);
  // Negative means kReviewed: the store page was opened once, so rewards are no longer counted and
  // the question does not come again.
  if (collected < 0) return;
  // Were the count to wrap round it would turn negative and read as reviewed. It stops at the
  // largest int instead.
  const int count = SaturatingAdd(collected, 1);
  engine.localSettings.SetInt(kReviewKey, count);
  // Asks at the 200th reward, the 400th and so on. Closing the panel leaves the count alone, so
  // the next question comes 200 rewards later.
  if (count % kRewardsPerReviewPrompt == 0) view.reviewPanel->Show();
}

void BattleManager::ButtonGotoReview() {
  game.soundMgr->ClickSoundOn();
  view.reviewPanel->Hide();
  // Asked again later if the page did not open.
  if (game.uiMgr->OpenLink(engine.settings.storeLink)) {
    engine.localSettings.SetInt(kReviewKey, kReviewed);
  }
}

void BattleManager::ButtonCloseReview() {
  game.soundMgr->CloseSoundOn();
  view.reviewPanel->Hide();
}

}  // namespace hasol
