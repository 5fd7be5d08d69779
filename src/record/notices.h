// The toasts with which the game refuses an action.
#pragma once

#include <string_view>

#include "platform/color.h"

namespace hasol {

// The numbers matter beyond identity: ColorOf compares them, so renumbering can change a toast's
// colour.
enum class Notice {
  NotEnoughGold = 1,
  NotEnoughSpecial = 2,
  NotEnoughContri = 3,
  // The dividing point for ColorOf: it has red to itself, the three shortages below it share one
  // colour and everything above it shares another.
  BossNotDefeated = 4,
  NotEnoughHeroPieces = 5,
  HighestClass = 6,
  AdvertLimit = 7,
  LevelTooLow = 8,
  NotEnoughTreasurePieces = 9,
  FinishEarlierStories = 10,
  FinishBossBattle = 11,
  NotEnoughTickets = 12,
  FinishCastleBattle = 13,
  MergeGradesDiffer = 14,
  FinishEarlierStages = 15,
  NeedsLevel10 = 16,
  NeedsLevel50 = 17,
  NeedsLevel80 = 18,
  NeedsLevel100 = 19,
  NotEnoughGoldCoins = 20,
  NeedsFourPieces = 21,
  GradeCannotMerge = 22,
  FinishDuel = 23,
  FollowTheGuide = 24,
  SamePersonPlaced = 25,
  CouponUsed = 26,
  CouponWrong = 27,
  TreasureAtMaximum = 28,
  AllTreasuresAtMaximum = 29,
  NeedsLevel150 = 30,
  NeedsLevel200 = 31,
  NeedsLevel225 = 32,
  LowestCastle = 33,
  FollowTheStory = 34,
  LastCastle = 35,

  // Counting resumes here, so the names that follow run from 102 to 112; one inserted among them
  // shifts those after it.
  NicknameEmpty = 101,
  NicknameTaken,
  NicknameInvalid,
  LinkNotSet,
  LinkNotOpened,
  CouponTooShort,
  ChatTooFast,
  NicknameTooLong,
  NicknameMarks,
  NicknameScripts,
  NicknameLookalike,
  NicknameReserved,
};

/// Empty for a number that is no notice.
std::string_view TextOf(Notice notice);
Color ColorOf(Notice notice);

}  // namespace hasol
