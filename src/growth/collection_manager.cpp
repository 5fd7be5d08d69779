/*
 * Raises the collections whose conditions are met, stores the new levels, and keeps the notice
 * marks and the panel's rows in step with them. `SetCollection` checks first and draws afterwards,
 * so an open panel shows the levels just reached. The levels live in the shared `DataManager`; the
 * rules and the bonus texts come from `collection_rules.h`.
 */
#include "growth/collection_manager.h"

#include <fmt/core.h>

#include "growth/collection_rules.h"
#include "growth/guide_steps.h"
#include "growth/tutorial_manager.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/numbers.h"
#include "platform/slider.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/sound_manager.h"

namespace hasol {
namespace {

void ShowMember(const ItemCell& cell, int stars, bool isPresent) {
  cell.SetStars(stars);
  cell.face->color = cell.frame->color = isPresent ? kWhite : kGrey;
}

}  // namespace

void CollectionManager::SetCollection() {
  CheckCollection();
  if (view.collectionPanel->IsActive()) ShowRows();
}

void CollectionManager::ButtonCollection() {
  game.soundMgr->ClickSoundOn();
  // While the panel is hidden `SetCollection` skips the rows, so they have to be drawn anew before
  // it opens.
  ShowRows();
  view.collectionPanel->Show();
}

void CollectionManager::ButtonCloseCollection() {
  game.soundMgr->CloseSoundOn();
  view.collectionPanel->Hide();
}

void CollectionManager::CheckCollection() {
  DataManager& data = *game.dataMgr;
  bool anyRose = false;
  for (int i = 0; i < kCollectionCount; ++i) {
    // One level per call: if every condition allows level 3, a collection at 0 needs three calls
    // to get there.
    if (!CanCollectionRise(data, i)) continue;
    data.SetHeroCollectionLevel(i, data.GetHeroCollectionLevel(i) + 1);
    anyRose = true;
  }
  // Set on every call, not just after a rise, so the next check that raises nothing switches the
  // marks off again.
  for (Node* mark : view.noticeMark) mark->SetActive(anyRose);
  // Without a rise there is nothing to report or to save.
  if (!anyRose) return;
  game.tutoMgr->Report(GuideStep::CompleteCollection);
  game.dbMgr->SetHeroCollectLevel();
}

void CollectionManager::ShowRows() const {
  for (int i = 0; i < kCollectionCount; ++i) ShowRow(i);
}

void CollectionManager::ShowRow(int collection) const {
  const DataManager& data = *game.dataMgr;
  const Row& row = view.rows[collection];
  // The protagonist's cell lights up by promotion state, while the members light up as soon as
  // they have a star.
  ShowMember(row.player, data.playerClassLevel,
             data.playerState >= CollectionNeededState(collection));
  // Cells and members advance together, so the row needs at least as many cells as the collection
  // has members, in the same order.
  for (auto cell = row.members.begin(); const Item member : CollectionMembers(collection)) {
    const int stars = data.StarsOf(member);
    ShowMember(*cell++, stars, stars > 0);
  }

  const int level = data.GetHeroCollectionLevel(collection);
  const bool isFull = level >= kMaxCollectionLevel;
  // Level 3 of 6 gives 0.5, shown as 50 percent. The cast keeps this from being an integer
  // division, which would give 0 below the top level.
  const float share = static_cast<float>(level) / kMaxCollectionLevel;
  row.collectionLvTxt->node.SetActive(level > 0);
  row.collectionLvTxt->SetText(isFull ? "최대" : fmt::format("Lv.{}", level));
  row.colletionSlider->SetValue(static_cast<float>(level));
  row.collectionSliderTxt->SetText(FormatNumber(share * 100, 1) + "%");
  row.collectionInfoTxt_1->SetText(
      fmt::format("Lv.{} {}", level, CollectionBonusText(collection, level)));
  // At the top level there is no next bonus to announce, so the line is hidden and its text left
  // alone.
  row.collectionInfoTxt_2->node.SetActive(!isFull);
  if (!isFull)
    row.collectionInfoTxt_2->SetText("다음 Lv. " + CollectionBonusText(collection, level + 1));
}

}  // namespace hasol
