// The list of the twelve collections, and the buttons that lead to it.

#include "growth/collection_manager.h"
#include "growth/collection_rules.h"
#include "growth/promotion_rules.h"
#include "platform/engine.h"
#include "scenes/item_widgets.h"
#include "scenes/main_scene.h"

namespace hasol {
namespace {

// The pitch is 240, the height of a row and the 8-pixel gap below it.
constexpr float kRowWidth = 628, kRowHeight = 232, kRowPitch = kRowHeight + 8;

/// Place 0 is the protagonist's.
ItemCell AddFace(Node& card, int place) {
  // Place 4 starts at 18 + 4 * 124 = 514 and ends at 610, which leaves the same 18 pixels on the
  // right as on the left. So a row has room for the protagonist and four members.
  ItemCell cell = AddItemCell(card, "member_" + std::to_string(place),
                              {18 + 124.0f * static_cast<float>(place), 56, 96, 96},
                              {.stars = true, .nameSize = 18});
  // The names depend on the place, so code or checks that look up a node by name can tell the
  // protagonist's cell from a hero's.
  cell.face->node.name = place == 0 ? "playerFaceImage" : "heroFaceImage";
  cell.gradePanel->name = place == 0 ? "playerGradePanel" : "heroGradePanel";
  return cell;
}

/// He is shown in the form that the collection needs.
ItemCell AddProtagonist(Node& card, int state) {
  ItemCell cell = AddFace(card, 0);
  // The promotion state is cast straight to a grade, so the two numberings must agree; state 3,
  // for instance, takes the frame of grade 3 and the picture "face/Player_3".
  cell.frame->SetSprite(FrameSpriteOf(static_cast<Grade>(state)));
  cell.face->SetSprite("face/Player_" + std::to_string(state));
  cell.name->SetText(std::string(PromotionOf(state).title));
  cell.name->SetColor(kPaleGold);
  return cell;
}

// Builds the fixed parts of a row and returns pointers to the parts that change. The level,
// progress and bonus texts are left empty for the manager to fill.
CollectionManager::Row AddRow(const Managers& game, Node& list, int collection,
                              const std::string& title) {
  Node& card =
      AddGround(list, "collection_" + std::to_string(collection),
                {0, kRowPitch * static_cast<float>(collection), kRowWidth, kRowHeight}, "ui/card");
  AddText(card, "title", {18, 12, 290, 36}, title, Bold(24, kWhite, Align::Left));

  CollectionManager::Row row{.player = AddProtagonist(card, CollectionNeededState(collection))};
  // Members start at place 1 because the protagonist holds place 0; two members therefore take
  // places 1 and 2.
  for (int place = 1; const Item member : CollectionMembers(collection)) {
    row.members.push_back(AddFace(card, place++));
    // Show is called on the stored cell, after the push, and needs the managers to look up the
    // member's state.
    row.members.back().Show(game, member);
  }

  row.collectionLvTxt =
      &AddText(card, "collectionLvTxt", {312, 14, 76, 32}, "", Bold(22, kGreen, Align::Right));
  row.colletionSlider = &AddBar(card, "colletionSlider", {400, 16, 210, 28}, kTrim);
  // The maximum is the highest level, so the slider's value is measured in collection levels.
  row.colletionSlider->SetMaximum(kMaxCollectionLevel);
  Node& bar = row.colletionSlider->node;
  row.collectionSliderTxt = &AddText(bar, "collectionSliderTxt", BoxOf(bar), "", Outlined(18));

  Node& gains = AddGround(card, "gains", {10, 184, kRowWidth - 20, 38}, "ui/inset");
  row.collectionInfoTxt_1 =
      &AddText(gains, "collectionInfoTxt_1", {12, 0, 276, 38}, "", Bold(19, kWhite, Align::Left));
  row.collectionInfoTxt_2 = &AddText(gains, "collectionInfoTxt_2", {292, 0, 304, 38}, "",
                                     Regular(19, kSoftText, Align::Right));
  return row;
}

}  // namespace

void BuildCollections(MainScene& scene) {
  CollectionManager& manager = *scene.game.collectionMgr;
  const Dialog dialog = scene.AddClosableDialog("collectionPanel", {684, 1060}, "장수 조합",
                                                [&manager] { manager.ButtonCloseCollection(); });
  manager.view.collectionPanel = dialog.root;
  AddText(*dialog.body, "hint", {24, Dialog::kTop, 636, 30},
          "하솔과 모든 인물의 별이 함께 오르면 조합 레벨이 오릅니다", Regular(19));

  ScrollView& list =
      AddList(*dialog.body, "collectionList", {26, Dialog::kTop + 38, kRowWidth + 10, 900});
  for (int i = 0; i < kCollectionCount; ++i) {
    // Row i is used for the view entry, the position in the list and the key of the title text, so
    // a title must exist for each index.
    manager.view.rows[i] = AddRow(scene.game, list.content, i,
                                  scene.engine.assets.GetProse("collection/" + std::to_string(i)));
  }
  // The last row needs no gap below it, so it counts with its height and not its pitch: twelve
  // rows give 240 * 11 + 232 = 2872.
  list.SetContentHeight(kRowPitch * (kCollectionCount - 1) + kRowHeight);
}

// May be called for several places in the interface: each call appends its own dot to noticeMark,
// so the manager can mark every one of these buttons.
void AddCollectionButton(MainScene& scene, Node& parent, Rect box) {
  CollectionManager& manager = *scene.game.collectionMgr;
  const MenuButton button = AddMenuButton(parent, "collectionButton", box, "icon/collection",
                                          "조합", [&manager] { manager.ButtonCollection(); });
  manager.view.noticeMark.push_back(&AddDot(button.button->node, "noticeMark"));
}

}  // namespace hasol
