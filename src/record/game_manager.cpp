/*
 * `GameStart` only requests the two loads; `RealStartGame` needs the filled record, because it and
 * the subsystems it sets up read from it. From there `CountTime` adds up the play time and runs
 * the slower checks, while `CheckRandomVal` keeps comparing this start's mark with the stored one.
 * The parsers at the end turn stored lists into record arrays and refresh labels where there are
 * any.
 */
#include "record/game_manager.h"

#include "battle/battle_manager.h"
#include "battle/buff_manager.h"
#include "growth/collection_manager.h"
#include "growth/mission_manager.h"
#include "growth/quest_manager.h"
#include "growth/skill_manager.h"
#include "growth/stage_manager.h"
#include "growth/state_manager.h"
#include "growth/tutorial_manager.h"
#include "growth/upgrade_manager.h"
#include "items/hero_manager.h"
#include "items/magic_manager.h"
#include "items/treasure_manager.h"
#include "items/weapon_manager.h"
#include "online/ads_manager.h"
#include "online/pvp_manager.h"
#include "online/shop_manager.h"
#include "platform/engine.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/login_manager.h"
#include "record/time_manager.h"

namespace hasol {
namespace {

// Marks run from 0 to this value, so two starts draw the same one with a chance of one in a
// million; comparing marks cannot tell those two apart.
constexpr int kHighestStartMark = 999'999;
constexpr float kPlayTimeTick = 60;
// Ten ticks of 60 seconds put ten minutes between two block checks.
constexpr int kTicksPerBlockCheck = 10;
constexpr float kStartMarkInterval = 1.5f;

/// `itemCounts` tells how many things there are for each slot.
bool ParseSlots(std::string_view text, Slots& slots, const Slots& itemCounts) {
  // When the range test below fails, `slots` already holds the rejected values, so a caller must
  // not play on with them after false. For a count of 5, index 4 passes and 5 does not.
  if (!ParseList(text, slots)) return false;
  return std::ranges::equal(
      slots, itemCounts, [](int index, int count) { return index >= kEmptySlot && index < count; });
}

}  // namespace

void GameManager::GameStart(bool isNew) {
  isNewGame = isNew;
  LoadGame();
}

void GameManager::LoadGame() {
  game.dbMgr->LoadBaseInfo();
  game.dbMgr->LoadDbInfo();
}

void GameManager::SetNewGame(const DbValue& stored) {
  for (int i = static_cast<int>(kFirstRecordKey); i <= static_cast<int>(kLastRecordKey); ++i) {
    const auto key = static_cast<RecordKey>(i);
    const std::optional<std::string> text = NewAccountText(key);
    // Keys without a text for new accounts are skipped. `Save` drops everything while writing is
    // off, so this must run after it has been enabled.
    if (text && !stored.Child(NameOf(key)).Exists()) game.dbMgr->Save(key, *text);
  }
}

void GameManager::RealStartGame() {
  game.adsMgr->SetAds();
  // The new mark must be in the record and on its way to the database before `CheckRandomVal`
  // starts, or its first read would find the previous start's mark and stop this game.
  record.SetRandomValue(engine.random.Int(0, kHighestStartMark));
  game.dbMgr->SaveRandomValue(record.ranVal);
  view.loadPanel->Destroy();

  game.buffMgr->SetBuff();
  game.stageMgr->SetStageInfo();
  game.questMgr->SetQuestInfo();
  game.heroMgr->SetHeroInfo();
  game.heroMgr->SetStartHeroInfo();
  game.magicMgr->SetMagicHeroInfo();
  game.magicMgr->SetStartHeroInfo();
  game.weaponMgr->SetWeaponInfo();
  game.weaponMgr->SetStartWeaponInfo();
  // The treasures make the first stat recompute, which needs the skills' values.
  game.skillMgr->SetSkillInfo();
  game.treasureMgr->SetTreasureInfo();
  game.collectionMgr->SetCollection();
  game.upgradeMgr->SetUpgradeInfo();
  game.battleMgr->SetPlayerStageInfo();
  game.stageMgr->SetStagePanelInfo();
  game.stateMgr->SetStateInfo();
  game.missionMgr->SetMissionInfo();
  game.heroMgr->SetHeroEquipInfo();
  game.magicMgr->SetMagicEquipInfo();
  PlaceCompanions();
  game.tutoMgr->SetTutorial();

  game.dbMgr->SetChatBoardList();
  game.dbMgr->StartRankCheck();
  // Set before any save can use it: from 0, a pause in the first minute would also add the game
  // time that passed before the start.
  lastTickTime = engine.time.now;
  StartRoutine(CountTime(kPlayTimeTick));
  StartRoutine(CheckRandomVal());
  game.shopMgr->SetShopInfo();
  if (record.pvpUser > 0) game.pvpMgr->RematchSearch();
  game.loginMgr->CheckSysDate();
  game.timeMgr->SetLoginTime();
  game.buffMgr->CheckOffline();
  MigrateRecord();
}

// Heroes and strategists have separate lists that share the slot numbers, so one slot can place
// both. A negative entry is an empty slot.
void GameManager::PlaceCompanions() {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (const int hero = record.GetHeroEquip(slot); hero >= 0) {
      game.battleMgr->SetHeroStageInfo(hero, slot);
    }
    if (const int strategist = record.GetMagicEquip(slot); strategist >= 0) {
      game.battleMgr->SetMagicStageInfo(strategist, slot);
    }
  }
}

void GameManager::OnPause(bool paused) {
  if (paused) SaveEarnings();
}

void GameManager::SaveEarnings() {
  game.dbMgr->SaveGold(record.gold);
  game.dbMgr->SavePlayerExp(record.playerExp);
  game.dbMgr->SaveDeadEnemy(record.totalDeadEnemy);
  // The seconds since the last tick are saved and not counted, or the next tick would count them
  // again.
  const auto sinceTick = static_cast<float>(engine.time.now - lastTickTime);
  // With 540 seconds counted and 25 since the tick, 565 are saved while the record stays at 540;
  // the next tick makes it 600.
  game.dbMgr->SavePlayTime(record.playTime + sinceTick);
}

// `delay` is only the wait; each round adds `kPlayTimeTick`, so the two must be equal for the play
// time to be true.
Routine GameManager::CountTime(float delay) {
  for (;;) {
    co_await Seconds(delay);
    record.playTime += kPlayTimeTick;
    // Moves together with `playTime`, or `SaveEarnings` would add the minute just counted a second
    // time.
    lastTickTime = engine.time.now;
    game.dbMgr->SavePlayTime(record.playTime);
    game.stateMgr->SetPlayTime();
    // Counted up before the test, so the first check comes at the tenth tick and not at the first.
    if (++blockCheck % kTicksPerBlockCheck == 0) {
      game.dbMgr->LoadBlockValue();
      game.timeMgr->SetExitTime();
    }
    game.dbMgr->LoadEvent();
  }
}

Routine GameManager::CheckRandomVal() {
  for (;;) {
    co_await Seconds(kStartMarkInterval);
    game.dbMgr->LoadRandomValue();
  }
}

bool GameManager::SetUpgradeInfo(std::string_view text) {
  if (!ParseList(text, record.upgradeLv)) return false;
  // The parser has already filled the array; the setter stores the same level again and is called
  // for the label's sake.
  for (int i = 0; i < kUpgradeCount; ++i) game.dataMgr->SetUpgradeLevel(i, record.upgradeLv[i]);
  return true;
}

bool GameManager::SetTreasureLevel(std::string_view text) {
  if (!ParseList(text, record.treasureLevel)) return false;
  for (int i = 0; i < kTreasureCount; ++i)
    game.dataMgr->SetTreasureLevel(i, record.treasureLevel[i]);
  return true;
}

bool GameManager::SetHeroEquip(std::string_view text) {
  return ParseSlots(text, record.heroEquipArr, {kHeroCount, kHeroCount, kHeroCount});
}

bool GameManager::SetMagicEquip(std::string_view text) {
  return ParseSlots(text, record.magicEquipArr, {kMagicCount, kMagicCount, kMagicCount});
}

bool GameManager::SetWeaponEquip(std::string_view text) {
  // Each slot has its own limit, so the stored order must stay weapon, armor, accessory.
  return ParseSlots(text, record.currentWeaponNum, {kWeaponCount, kArmorCount, kAccCount});
}

}  // namespace hasol
