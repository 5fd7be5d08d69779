/*
 * Runs the buffs and pays gold for time spent away. A package makes a buff permanent; any other
 * cycles through cooling down, ready and running, driven by Update from isBuff and isBuffLock.
 * Remaining times are kept in the local settings, from which SetBuff restores them, so a changed
 * time must be stored before SetBuff reads it. When a timed buff starts or ends, the battle's
 * stats are rebuilt from the isBuff flags.
 */
#include "battle/buff_manager.h"

#include "battle/battle_manager.h"
#include "growth/mission_manager.h"
#include "online/ads_manager.h"
#include "platform/button.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/numbers.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/sound_manager.h"
#include "record/time_manager.h"

namespace hasol {
namespace {

/// Leaves the time service time to tell the login time.
constexpr float kOfflineCheckDelay = 10;

std::string ClockKey(int buff) { return "BuffTimer" + std::to_string(buff); }

}  // namespace

// Storing first keeps the running buffs' current times; otherwise SetTimed would set them back to
// the last stored ones.
void BuffManager::SetBuff() {
  StoreClocks();
  const auto& packs = game.dataMgr->normalPackage;
  for (int i = 0; i < kBuffCount; ++i) {
    isPackageUser[i] = IsPermanentBuff(i, packs);
    if (isPackageUser[i]) {
      SetPermanent(i, true);
      ShowMasks(i, false);
    } else {
      SetTimed(i);
    }
    // A timed buff's button stays off until CoolDown enables it. A permanent buff's is left as it
    // is unless packs[0] is owned.
    if (packs[0] > 0 || !isPackageUser[i]) view.buffButton[i]->SetInteractable(false);
  }
  isBuffStart = true;
}

void BuffManager::SetPermanent(int num, bool on) {
  isBuff[num] = on;
  view.buffTimeTxt[num]->SetText("적용");
  view.buffTimeTxt[num]->node.SetActive(on);
}

// isBuffLock means that no cooldown is to run. A running buff gets a cooldown of 0, so after it
// expires the next Update makes it ready at once; an idle one waits the full time.
void BuffManager::SetTimed(int num) {
  buffTime[num] = engine.localSettings.GetFloat(ClockKey(num));
  const bool runs = buffTime[num] > 0;
  isBuff[num] = isBuffLock[num] = runs;
  buffCooltime[num] = runs ? 0 : kBuffCooldownSeconds;
  view.buffTimeTxt[num]->SetText(BuffTimeText(buffTime[num]));
  view.buffTimeTxt[num]->node.SetActive(runs);
  ShowMasks(num, true);
}

void BuffManager::ShowMasks(int num, bool shown) {
  view.buffMask[num]->node.SetActive(shown);
  view.buffBlockMask[num]->SetActive(shown);
}

void BuffManager::Update(float dt) {
  if (!isBuffStart) return;
  for (int i = 0; i < kBuffCount; ++i) {
    if (isPackageUser[i]) continue;
    if (!isBuffLock[i]) CoolDown(i, dt);
    if (isBuff[i]) RunDown(i, dt);
  }
}

void BuffManager::CoolDown(int num, float dt) {
  buffCooltime[num] -= dt;
  view.buffMask[num]->fillAmount = 1 - buffCooltime[num] / kBuffCooldownSeconds;
  if (buffCooltime[num] > 0) return;
  buffCooltime[num] = kBuffCooldownSeconds;
  isBuffLock[num] = true;
  ShowMasks(num, false);
  view.buffButton[num]->SetInteractable(true);
}

void BuffManager::RunDown(int num, float dt) {
  // With the earlier time kept, 10.6 to 10.4 moves the doubled floor from 21 to 20 and redraws the
  // text, while 10.4 to 10.2 stays at 20.
  const float before = std::exchange(buffTime[num], buffTime[num] - dt);
  view.buffMask[num]->fillAmount = 1 - buffTime[num] / kBuffSeconds;
  // The text is rounded, so it can change only at a half second.
  if (std::floor(before * 2) != std::floor(buffTime[num] * 2)) {
    view.buffTimeTxt[num]->SetText(BuffTimeText(buffTime[num]));
  }
  if (buffTime[num] > 0) return;
  buffTime[num] = kBuffSeconds;
  isBuff[num] = isBuffLock[num] = false;
  // StoreClocks skips a buff that is off, so the stored time is cleared here; otherwise the next
  // SetBuff would start the buff again.
  engine.localSettings.SetFloat(ClockKey(num), 0);
  view.buffTimeTxt[num]->node.Hide();
  game.battleMgr->SetPlayerStatInfo();
}

void BuffManager::OnPause(bool paused) {
  if (paused) StoreClocks();
}

void BuffManager::StoreClocks() {
  for (int i = 0; i < kBuffCount; ++i) {
    if (isBuff[i] && !isPackageUser[i]) engine.localSettings.SetFloat(ClockKey(i), buffTime[i]);
  }
}

void BuffManager::ButtonBuff(int num) {
  // An out-of-range num throws here, before anything has changed.
  const bool permanent = isPackageUser.at(num);
  game.soundMgr->ClickSoundOn();
  // Remembered for GetBuff, which takes no argument.
  selectBuff = num;
  if (!permanent) {
    view.buffNoticeTxt->SetText(std::string(BuffExplanation(num)));
    view.buffNoticeImg->SetSprite("icon/buff_" + std::to_string(num));
    view.buffNoticePanel->Show();
  } else if (num == kAttackBuff) {
    // The switch takes effect with the next recompute.
    SetPermanent(num, !isBuff[num]);
    engine.localSettings.SetInt("BuffSave", isBuff[num] ? 1 : 0);
  }
}

void BuffManager::ButtonStartBuff() { game.adsMgr->ShowRewardAd(AdRequest::Buff); }

void BuffManager::ButtonCloseBuff() {
  game.soundMgr->CloseSoundOn();
  view.buffNoticePanel->Hide();
}

// The selected clock is written directly, because StoreClocks passes over a buff that is not yet
// on. SetBuff then reads it back and switches the buff on, which the stat rebuild needs to see.
void BuffManager::GetBuff() {
  view.buffNoticePanel->Hide();
  buffTime[selectBuff] = kBuffSeconds;
  engine.localSettings.SetFloat(ClockKey(selectBuff), kBuffSeconds);
  SetBuff();
  game.battleMgr->SetPlayerStatInfo();
  DataManager& data = *game.dataMgr;
  data.SetViewAdsNum(SaturatingAdd(data.viewAdsNum, 1));
  game.dbMgr->SaveViewAdsNum(data.viewAdsNum);
  game.missionMgr->SetMissionInfo();
}

Routine BuffManager::CheckOfflineReward() {
  co_await Seconds(kOfflineCheckDelay);
  // A second run that wakes while the first is still busy ends here.
  if (std::exchange(isRewardCheck, true)) co_return;
  DataManager& data = *game.dataMgr;
  const auto login = ParseKoreanTime(data.loginTime), exit = ParseKoreanTime(data.exitTime);
  if (!login || !exit) co_return;
  // Fractions of a minute are kept: 90 seconds count as 1.5.
  const std::chrono::duration<double, std::chrono::minutes::period> away = *login - *exit;
  const auto gold =
      OfflineGold(data.playerLevel, away.count(), game.battleMgr->GetTimeRewardCoin());
  if (!gold) co_return;
  data.AddGold(*gold);
  game.dbMgr->SaveGold(data.gold);
  // The absence is used up together with its payment, even if the time service's reply never comes.
  data.SetExitTime(data.loginTime);
  game.dbMgr->SaveExitTime(data.exitTime);
  game.timeMgr->SetExitTime();
  co_await ShowOffReward(*gold);
}

// The flag is released only after the panel's display time, so no second payment can start while
// this one is shown.
Routine BuffManager::ShowOffReward(Gold gold) {
  game.soundMgr->RewardSoundOn();
  view.offRewardPanel->Present({view.offReward.Showing({"icon/gold", ChangeNumber(gold)})});
  co_await Seconds(RewardPanel::kSeconds);
  isRewardCheck = false;
}

}  // namespace hasol
