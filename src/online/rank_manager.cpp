/*
 * Relabels the ranking panel from the list that `DbManager` keeps. `SetRank` is the single redraw,
 * run when the panel opens and when `DbManager` asks for it, and it passes each row to `Fill` or
 * `Clear`. The player's own row is built from the live record, so it can be ahead of his published
 * entry.
 */
#include "online/rank_manager.h"

#include <fmt/core.h>

#include "items/item.h"
#include "platform/image.h"
#include "platform/label.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/sound_manager.h"

namespace hasol {
namespace {

constexpr float kEmptyRowAlpha = 0.35f;
constexpr std::array<Color, RankManager::kMedals> kPlaceColors{kRed, kMagenta, Rgb(0x00FFFF)};
// Indexed by promotion state less one: state 1 gets Common and state 4 Mythic.
constexpr std::array<Grade, kPromotionStates> kStateFrames{Grade::Common, Grade::Rare,
                                                           Grade::Heroic, Grade::Mythic};

void Clear(const RankManager::Row& row) {
  for (Label* label :
       {row.userRankTxt, row.userNameTxt, row.userLvTxt, row.maxStoryTxt, row.maxStageTxt,
        row.classInfoTxt, row.equipHeroTxt, row.equipMagicTxt, row.equipWeaponTxt}) {
    label->SetText("-");
  }
  // Takes the face with it, as the face is a child of the frame.
  row.userFrame->node.Hide();
}

void Fill(const RankManager::Row& row, int place, const StageLeaderboardEntry& entry) {
  row.userRankTxt->SetText(std::to_string(place));
  row.userNameTxt->SetText(entry.userName);
  row.userLvTxt->SetText(fmt::format("Lv.{}", entry.userLevel));
  row.maxStoryTxt->SetText(RankStoryText(entry.storyScore));
  row.maxStageTxt->SetText(RankStageText(entry.stageScore));
  row.classInfoTxt->SetText(RankClassText(entry.pvpClass));
  const auto [heroes, strategists, equipment] = RankLoadoutTexts(entry.equipInfo);
  row.equipHeroTxt->SetText(heroes);
  row.equipMagicTxt->SetText(strategists);
  row.equipWeaponTxt->SetText(equipment);

  // `at` throws for a state outside 1 to `kPromotionStates`; `StageLeaderboardEntry::Read` has
  // already dropped stored entries with such a state.
  row.userFrame->SetSprite(FrameSpriteOf(kStateFrames.at(entry.userState - 1)));
  row.userFaceImg->SetSprite(fmt::format("face/Player_{}", entry.userState));
  row.userFrame->node.Show();
}

}  // namespace

void RankManager::ButtonRank() {
  game.soundMgr->ClickSoundOn();
  SetRank();
  view.rankPanel->Show();
}

void RankManager::ButtonCloseRank() {
  game.soundMgr->CloseSoundOn();
  view.rankPanel->Hide();
}

void RankManager::SetRank() {
  const std::vector<StageLeaderboardEntry>& entries = game.dbMgr->GetRankLeaderBoard();
  for (int i = 0; i < kRankingRows; ++i) {
    const Row& row = view.userRankPanel[i];
    // With 150 entries, rows 0 to 149 are filled and the other 50 cleared; entries past the last
    // row are not shown.
    const bool taken = i < std::ssize(entries);
    row.node->tint.a = taken ? 1 : kEmptyRowAlpha;
    if (taken) {
      Fill(row, i + 1, entries[i]);
    } else {
      Clear(row);
    }
    if (i < kMedals) {
      // Rows are reused, so a place that has become empty must be set back to white.
      row.userRankTxt->SetColor(taken ? kPlaceColors[i] : kWhite);
      view.medals[i]->SetActive(taken);
    }
  }
  Fill(view.myRow, game.dbMgr->GetMyRank(), StageLeaderboardEntry::Of(*game.dataMgr));
}

}  // namespace hasol
