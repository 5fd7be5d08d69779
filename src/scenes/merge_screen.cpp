// The merge screen. It lies above the heroes' page, whose rosters pick its pieces. Each of its five
// columns holds four pieces and what they become.

#include "items/hero_manager.h"
#include "platform/animator.h"
#include "platform/shown_watcher.h"
#include "record/exit_manager.h"
#include "scenes/item_screens.h"
#include "scenes/item_widgets.h"

namespace hasol {
namespace {

// From the top of the battlefield down to the page: 104 to 658, so 554 high.
constexpr Rect kBoardBox{0, kFieldBox.y, 720, kPageBox.y - kFieldBox.y};
constexpr float kColumnWidth = 132, kColumnPitch = 137;
constexpr float kResultSide = 100;

// Five columns end at 20 + 4 * 137 + 132 = 700, which leaves the same 20 pixels free on the right
// as on the left.
constexpr float ColumnX(int column) { return 20 + kColumnPitch * static_cast<float>(column); }

// Slots count down a column before going on to the next. With four to a column, index 6 is the
// third slot of column 1, at x 157 and y 194. The last row ends at 305, just above the results at
// 306.
MergeBoard::Slot AddSlot(Node& board, int index) {
  const float y = 80 + 57.0f * static_cast<float>(index % kPiecesPerMerge);
  Node& slot = AddGround(board, "mergeSlot_" + std::to_string(index),
                         {ColumnX(index / kPiecesPerMerge), y, kColumnWidth, 54}, "ui/inset");
  Image& empty = AddPicture(slot, "heroMergeEmptyPanel", BoxOf(slot).Inset(12), "icon/piece");
  empty.color.a = 0.18f;
  ItemCell cell = AddItemCell(slot, "heroMergeEquipPanel", {0, 0, 54, 54}, {.kind = true});
  TextStyle style = Bold(18);
  style.wraps = true;
  // The cell is made without a name line, and its name is set here to a label beside the square,
  // in the rest of the slot's width.
  cell.name = &AddText(*cell.node, "NameText", {54, 0, kColumnWidth - 55, 54}, "", style);
  return {cell, &empty.node};
}

MergeBoard::Result AddResult(Node& board, int column) {
  Node& place = board.AddChild("mergeResult_" + std::to_string(column),
                               {ColumnX(column), 306, kColumnWidth, 160});
  AddPicture(place, "arrow", {kColumnWidth / 2 - 13, 0, 26, 26}, "icon/right").node.degrees = -90;
  const Rect square{(kColumnWidth - kResultSide) / 2, 30, kResultSide, kResultSide};

  MergeBoard::Result result;
  Node& wait = AddGround(place, "mergeWaitPanel", square, "ui/card");
  result.mergeWaitPanel = &wait;
  result.mergeQuestionPanel = &AddGround(wait, "mergeQuestionPanel", BoxOf(wait), "ui/card_back");
  // Added after the question panel, so the lines lie over it. The node names count from 1, the
  // array from 0.
  for (int i = 0; i < std::ssize(result.mergeWaitText); ++i) {
    result.mergeWaitText[i] =
        &AddText(wait, "mergeWaitText_" + std::to_string(i + 1),
                 {0, 8 + 28.0f * static_cast<float>(i), kResultSide, 28}, "", Outlined(22));
  }
  // Takes the same square as the waiting panel, so one can stand in the other's place.
  result.mergeResultPanel =
      AddItemCell(place, "mergeResultPanel", square, {.kind = true, .nameSize = 18});
  result.resultEffect = &place.AddChild("resultEffect");
  // Follows the waiting panel, its sibling, in position and the shared side length in scale, so a
  // change to the square carries the effect along.
  result.resultEffect->SetPosition(wait.Position());
  result.resultEffect->SetScale(kResultSide);
  result.resultEffect->Add<Animator>("Merge_Effect");
  return result;
}

}  // namespace

void BuildMerge(MainScene& scene) {
  HeroManager& heroes = *scene.game.heroMgr;
  MergeBoard& merge = heroes.merge;

  // The board has to lie over the guide and a boss's result, yet come and go with the heroes' page.
  Node& sheet = scene.layers.dialogs->AddChild("mergeSheet", kScreen);
  // Dialogs added to this layer earlier would otherwise lie under the board.
  sheet.MoveToBack();
  sheet.Hide();
  // The sheet follows the page while the board inside has its own state, which this handler leaves
  // alone. The handle lets the handler notice a sheet that is already gone.
  scene.pages[static_cast<int>(MainTab::Heroes)]->Add<ShownWatcher>().onChanged =
      [sheet = Handle(sheet)](bool shown) {
        if (sheet) sheet->SetActive(shown);
      };

  Node& board = AddCover(sheet, "heroMergePanel", kBoardBox);
  board.Hide();
  merge.heroMergePanel = &board;
  AddGround(board, "ground", BoxOf(board).Inset(2), "ui/panel");
  AddText(board, "title", {24, 18, 80, 48}, "합성", Outlined(30, kPaleGold, Align::Left));
  AddText(board, "hint", {104, 18, 530, 48}, "같은 등급의 조각 4개마다 하나를 얻습니다",
          Regular(20, kSoftText, Align::Left));
  const Action close = [&heroes] { heroes.ButtonCloseHeroMerge(); };
  AddIconButton(board, "closeButton", {644, 16, 56, 56}, "icon/close", close);
  scene.game.exitMgr->AddClosable(board, close);

  // Slots and results must agree on the column: the pieces of result i are the slots from i *
  // kPiecesPerMerge on.
  for (int i = 0; i < kMaxMergePieces; ++i) merge.slots[i] = AddSlot(board, i);
  for (int i = 0; i < kMaxMergeResults; ++i) merge.results[i] = AddResult(board, i);

  merge.resetButton = &AddButton(board, "resetButton", {20, 470, 200, 68}, "초기화",
                                 ButtonLook::Dark, [&heroes] { heroes.ButtonResetMerge(); });
  AddButton(board, "autoSelectButton", {228, 470, 200, 68}, "자동 선택", ButtonLook::Green,
            [&heroes] { heroes.ButtonAutoSelectHero(); });
  AddButton(board, "startMergeButton", {436, 470, 264, 68}, "합성", ButtonLook::Gold,
            [&heroes] { heroes.ButtonStartMerge(); });

  constexpr Rect kTable{0, kPageBox.y, 720, kScreenHeight - kPageBox.y};
  RevealStage& stage = AddRevealStage(scene, "mergeLastResultPanel", kTable, "합성 결과",
                                      [&heroes] { heroes.ButtonCloseResult(); });
  merge.mergeLastResultPanel = &stage;
  // Five cards 120 wide at the columns' pitch take 4 * 137 + 120 = 668 of the 720 pixels. Centred
  // on 360, each stands in line with the column its result came from.
  merge.resultObj = AddRevealCards(
      *stage.view.table, "resultObj",
      CentredRows({360, kTable.h / 2 - 16}, 120, {kColumnPitch, 0}, {kMaxMergeResults}), 22);
}

}  // namespace hasol
