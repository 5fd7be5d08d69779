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
constexpr std::array<Grade, kPromotionStates> kStateFrames{Grade::Common, Grade::Rare,
                                                           Grade::Heroic, Grade::Mythic};

void Clear(const RankManager::Row& row) {
  for (Label* label : {row.rankTxt, row.nameTxt, row.lvTxt, row.storyTxt, row.stageTxt,
                       row.classTxt, row.equipTxts[0], row.equipTxts[1], row.equipTxts[2]}) {
    label->SetText("-");
  }
  row.frame->node.Hide();
}

void Fill(const RankManager::Row& row, int place, const StageLeaderboardEntry& entry) {
  row.rankTxt->SetText(std::to_string(place));
  row.nameTxt->SetText(entry.userName);
  row.lvTxt->SetText(fmt::format("Lv.{}", entry.userLevel));
  row.storyTxt->SetText(RankStoryText(entry.storyScore));
  row.stageTxt->SetText(RankStageText(entry.stageScore));
  row.classTxt->SetText(RankClassText(entry.pvpClass));
  const auto loadout = RankLoadoutTexts(entry.equipInfo);
  for (std::size_t i = 0; i < loadout.size(); ++i) row.equipTxts[i]->SetText(loadout[i]);

  row.frame->SetSprite(FrameSpriteOf(kStateFrames.at(entry.userState - 1)));
  row.faceImg->SetSprite(fmt::format("face/Player_{}", entry.userState));
  row.frame->node.Show();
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
    const bool taken = i < std::ssize(entries);
    row.node->tint.a = taken ? 1 : kEmptyRowAlpha;
    if (taken) {
      Fill(row, i + 1, entries[i]);
    } else {
      Clear(row);
    }
    if (i < kMedals) {
      row.rankTxt->SetColor(taken ? kPlaceColors[i] : kWhite);
      view.medals[i]->SetActive(taken);
    }
  }
  Fill(view.myRow, game.dbMgr->GetMyRank(), StageLeaderboardEntry::Of(*game.dataMgr));
}

}  // namespace hasol
