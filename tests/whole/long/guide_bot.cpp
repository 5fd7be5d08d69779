/*
 * Plays by the goal that the game's guide shows, reading its text to decide what to do. Each round
 * makes one attempt at the goal and, if that was not enough, earns for a minute; once the text
 * reports success, the reward is claimed. The count of rounds since the last rest carries over
 * from goal to goal, and sets both when he invests and when he stays away for a night. The single
 * actions are chains of taps that begin at the main screen's buttons.
 */
#include "whole/long/guide_bot.h"

#include <fmt/core.h>

#include "whole/habits.h"

namespace hasol {
namespace {

using namespace std::chrono_literals;

/// A round is one attempt at the goal and a minute of earning.
constexpr int kRoundSeconds = 60;
// At a minute each, a sitting is about two hours of earning, with an investment at rounds 0, 20,
// 40 and so on up to 100.
constexpr int kRoundsPerSitting = 120, kRoundsPerInvestment = 20;
// 1,200 rounds, or ten sittings, before a goal is given up.
constexpr int kMostRoundsPerGoal = 10 * kRoundsPerSitting;
constexpr auto kNight = 8h;

constexpr int kAttack = 0, kCriticalChance = 1, kCriticalAttack = 2;
constexpr int kBuffs = 3, kMissions = 12, kQuests = 20;

// A roster without an inner tab has its slots emptied before they are filled anew; see `UseBest`.
constexpr Roster kHeroes{"heroTab_0", nullptr, 3}, kStrategists{"heroTab_1", nullptr, 3};
constexpr Roster kEquipment[] = {{"heroTab_2", "weaponTab_0", 1},
                                 {"heroTab_2", "weaponTab_1", 1},
                                 {"heroTab_2", "weaponTab_2", 1}};

// Rows count from 0 but their buttons from 1, in two digits: row 4 of "quest" is
// "quest_4/Button05".
std::string RowButton(std::string_view kind, int row) {
  return fmt::format("{}_{}/Button{:02}", kind, row, row + 1);
}

}  // namespace

void GuideBot::CompleteGoal() {
  for (int round = 0; !IsReached(); ++round) {
    const std::string goal = player.Text("tutoTxt");
    if (round == kMostRoundsPerGoal) {
      throw std::runtime_error(
          fmt::format("\"{}\" is out of reach: {}", goal, player.ScreenText()));
    }
    try {
      Attempt(goal);
      if (!IsReached()) Earn();
    } catch (const std::runtime_error&) {
      // Nothing else may get in his way.
      if (!PutOffReview(player)) throw;
      // The failed round still counts towards the limit, and the next one starts over from the
      // main screen.
      ReturnToMainScreen(player);
    }
    // A reward that is not claimed before the night is lost.
    if (!IsReached() && ++roundsSinceRest >= kRoundsPerSitting) StayAway(kNight);
  }
  TapWhenFree(player, "tutoRewardButton");
}

void GuideBot::StayAway(std::chrono::hours time) {
  // Zero also makes the next `Earn` invest, as 0 is a multiple of `kRoundsPerInvestment`.
  roundsSinceRest = 0;
  player.Quit();
  player.AdvanceClock(time);
  player.Start();
  ReturnToMainScreen(player);
}

bool GuideBot::IsReached() { return player.Text("tutoTxt") == "달성 완료!"; }

// The first match wins, so the order matters: "치명타 공격력" contains "공격력", and would raise the plain
// attack if that were asked first.
void GuideBot::Attempt(const std::string& goal) {
  const auto asks = [&goal](std::string_view words) { return goal.find(words) != goal.npos; };
  if (asks("치명타 공격력")) {
    Upgrade(kCriticalAttack);
  } else if (asks("치명타 확률")) {
    Upgrade(kCriticalChance);
  } else if (asks("공격력") || asks("처치")) {
    Upgrade(kAttack);
  } else if (asks("스토리")) {
    ReadStory();
  } else if (asks("보물")) {
    // Asked before the draws, so a goal that names both treasure and drawing comes here.
    DrawTreasure();
  } else if (asks("뽑기")) {
    Draw("gachaButton_1");
  } else if (asks("장수")) {
    UseBest(kHeroes);
  } else if (asks("책사")) {
    UseBest(kStrategists);
  } else if (asks("장비")) {
    for (const Roster& roster : kEquipment) UseBest(roster);
  } else if (asks("임무")) {
    BuyQuests();
  } else if (asks("관문 돌파")) {
    Fight(player, kGateBattle);
  } else if (asks("일기토")) {
    Fight(player, kDuel);
  } else if (asks("스킬")) {
    BuySkill();
  } else if (asks("조합")) {
    // It takes luck at the draws, for which the upgrades' missions pay.
    for (const int track : {kAttack, kCriticalAttack, kCriticalChance}) Upgrade(track);
  } else {
    throw std::runtime_error("a goal that nobody can follow: " + goal);
  }
}

void GuideBot::Earn() {
  WatchAdverts();
  // `Invest` begins with the quests behind this tab, so it waits until the tab is enabled.
  if (player.IsEnabled("tab_2") && roundsSinceRest % kRoundsPerInvestment == 0) Invest();
  for (int second = 0; second < kRoundSeconds && !IsReached(); ++second) {
    if (player.CanTap("feverButton") && player.IsEnabled("feverButton")) player.Tap("feverButton");
    player.Wait(1);
  }
  ReturnToMainScreen(player);
}

void GuideBot::Invest() {
  BuyQuests();
  ClaimMissions();
  // Without a draw there is nothing new to put to use.
  if (!Draw("gachaButton_2")) return;
  UseBest(kHeroes);
  UseBest(kStrategists);
  for (const Roster& roster : kEquipment) UseBest(roster);
}

void GuideBot::Upgrade(int track) {
  Open({"tab_0", "statTab_1"});
  const std::string level = fmt::format("upgrade_{}/upgradeLvTxt", track);
  // Taps until a tap no longer changes the level. From 7, one tap gives 8; if the next leaves 8,
  // `before` equals the text and the loop ends. The empty start value lets the first tap happen.
  for (std::string before; !IsReached() && before != player.Text(level);) {
    before = player.Text(level);
    TapWhenFree(player, RowButton("upgrade", track));
  }
}

void GuideBot::ReadStory() {
  Open({"tab_4", "showStoryButton"});
  player.WaitFor("storyCloseButton", 30);
  player.Tap("storyCloseButton");
  ReturnToMainScreen(player);
}

bool GuideBot::Draw(std::string_view button) {
  Open({"gatchaButton", button});
  // Read before the return to the main screen, which closes the panel.
  const bool drew = player.IsShown("gatchaResultPanel");
  ReturnToMainScreen(player);
  return drew;
}

void GuideBot::DrawTreasure() {
  Open({"tab_3", "getTreasureButton"});
  ReturnToMainScreen(player);
}

void GuideBot::UseBest(const Roster& roster) {
  Open({"tab_1", roster.tab});
  // A null name must not reach `Open`, since a string_view cannot be made from a null pointer.
  if (roster.innerTab) Open({roster.innerTab});
  for (int slot = 0; !roster.innerTab && slot < roster.slots; ++slot) {
    const std::string button = fmt::format("equipButton_{}", slot);
    if (player.IsEnabled(button)) Open({button, "changeButton", "heroInfoPanel/closeButton"});
  }

  // The better ones stand further down, and those that he owns have stars.
  int cells = 0;
  while (player.IsShown(fmt::format("cell_{}", cells))) ++cells;
  // `cells` is the count when tested and the index inside the loop, so 12 cells are visited from
  // 11 down to 0.
  for (int used = 0; cells-- > 0 && used < roster.slots;) {
    const std::string cell = fmt::format("cell_{}", cells);
    if (!player.IsShown(cell + "/gradePanel")) continue;
    player.ScrollAndTap(cell);
    if (player.Text("changeButton").ends_with("가능")) Open({"changeButton"});
    // The button is read again after the change. An item that was already in use therefore fills a
    // slot just like one put in now, and one that cannot be used takes none.
    used += player.Text("changeButton").ends_with("해제");
    Open({"heroInfoPanel/closeButton"});
  }
}

void GuideBot::BuyQuests() {
  Open({"tab_2"});
  // Buys once per row from the top, and stops at the first row whose button is disabled.
  for (int quest = 0; quest < kQuests && player.IsEnabled(RowButton("quest", quest)); ++quest) {
    player.ScrollAndTap(RowButton("quest", quest));
  }
}

void GuideBot::BuySkill() {
  Open({"tab_0", "statTab_2", "skill_0/upgradeButton"});
  if (IsReached()) return;
  // Merit comes from the gates.
  Open({"castleButton"});
  // The count stands on the gate's own panel, which has to be closed again because `Fight` sets
  // out from the main screen.
  const bool hasTicket = player.Text("castleTicketTxt") != "0";
  ReturnToMainScreen(player);
  if (hasTicket) Fight(player, kGateBattle);
}

void GuideBot::ClaimMissions() {
  if (!player.IsShown("missionMark")) return;
  Open({"missionButton"});
  // A mission is claimed for as long as its button stays enabled, which may be several times in a
  // row.
  for (int mission = 0; mission < kMissions; ++mission) {
    const std::string button = RowButton("mission", mission);
    while (player.IsEnabled(button)) player.ScrollAndTap(button);
  }
  ReturnToMainScreen(player);
}

void GuideBot::WatchAdverts() {
  for (int buff = 0; buff < kBuffs; ++buff) {
    const std::string button = fmt::format("buffButton_{}", buff);
    if (!player.IsEnabled(button)) continue;
    Open({button, "startBuffButton"});
    // The next buff is tried only when the main screen's tab can be tapped again.
    player.WaitFor("tab_0");
  }
}

void GuideBot::Open(std::initializer_list<std::string_view> buttons) {
  // Each button has to become free in its turn, and one that does not throws, which leaves the
  // rest untapped. `CompleteGoal` catches this and goes on only if a review request was in the
  // way.
  for (const std::string_view button : buttons) TapWhenFree(player, button);
}

}  // namespace hasol
