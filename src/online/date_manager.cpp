/*
 * Moves the attendance week on by a day, shows it and pays the day's reward if asked to. SetDate
 * stores the new day before it calls ShowDate, which reads it back; opening the panel by its
 * button neither moves the day nor pays.
 */
#include "online/date_manager.h"

#include <fmt/core.h>

#include "online/rewards.h"
#include "platform/label.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/selection.h"
#include "record/sound_manager.h"

namespace hasol {

void DateManager::SetDate(bool isReward) {
  const int day = NextAttendanceDay(game.dataMgr->rewardDay);
  game.dataMgr->SetRewardDay(day);
  game.dbMgr->SaveRewardDay(day);
  ShowDate();
  view.datePanel->Show();
  if (isReward) ShowReward(day);
}

void DateManager::ShowDate() {
  const int today = game.dataMgr->rewardDay;
  view.titleTxt->SetText(fmt::format("일일 출석 보상 <color=#F6E19C>{}</color>/7", today));
  for (int i = 0; i < kAttendanceDays; ++i) {
    const int day = i + 1;
    view.selectPanel[i]->SetActive(day == today);
    view.dayTxt[i]->SetColor(day == today ? kSelectedTab : kWhite);
    // On day 3 the marks of days 1 to 3 show.
    view.completeMark[i]->SetActive(day <= today);
  }
}

void DateManager::ButtonOpenDate() {
  game.soundMgr->ClickSoundOn();
  ShowDate();
  view.datePanel->Show();
}

void DateManager::ButtonCloseDate() {
  game.soundMgr->CloseSoundOn();
  view.datePanel->Hide();
}

void DateManager::ShowReward(int rDay) {
  game.soundMgr->RewardSoundOn();
  // Day 7 must be taken out first, as kAttendanceSpecial has only six entries; day 3 reads entry 2
  // and pays 50.
  const Reward reward = rDay == kAttendanceDays
                            ? GiveAnyHeroicItem(game)
                            : GiveSpecial(game, kAttendanceSpecial.at(rDay - 1));
  view.rewardPanel->Present({view.reward.Showing(reward)});
}

}  // namespace hasol
