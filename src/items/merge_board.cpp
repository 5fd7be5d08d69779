/*
 * Draws the merge screen from the current selection and later puts the prizes over the waiting
 * panels. ShowHeroPiece redraws every slot and result, which also clears the prizes of the merge
 * before. ShowResults touches just as many results as there are prizes and leaves the others as
 * they were drawn.
 */
#include "items/merge_board.h"

#include "items/merge_selection.h"
#include "platform/button.h"
#include "platform/label.h"

namespace hasol {
namespace {

/// The look of a result that too few pieces have been picked for.
constexpr float kUnreachedAlpha = 0.4f;

/// The pieces' own grade first and the best last; with two grades the middle label stays empty.
void SetMergeResult(const MergeBoard::Result& result, std::optional<Grade> pieces) {
  result.mergeQuestionPanel->SetActive(!pieces);
  // All labels are hidden first, since an earlier selection may have filled the middle one that
  // two bands do not use.
  for (Label* label : result.mergeWaitText) label->node.Hide();
  if (!pieces) return;
  const std::vector<GradeBand> bands = MergeBands(*pieces);
  for (std::size_t i = 0; i < bands.size(); ++i) {
    // The last band goes to the last label: two bands use labels 0 and 2, three use 0, 1 and 2.
    Label& label = *(i + 1 == bands.size() ? result.mergeWaitText.back() : result.mergeWaitText[i]);
    label.SetText(std::string(LookOf(bands[i].grade).name));
    label.SetColor(LookOf(bands[i].grade).color);
    label.node.Show();
  }
}

}  // namespace

void MergeBoard::ShowHeroPiece(const MergeSelection& selection) const {
  const std::vector<Item>& pieces = selection.Pieces();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const bool filled = i < pieces.size();
    if (filled) slots[i].heroMergeEquipPanel.Show(pieces[i]);
    slots[i].heroMergeEquipPanel.node->SetActive(filled);
    slots[i].heroMergeEmptyPanel->SetActive(!filled);
  }
  for (int group = 0; const Result& result : results) {
    result.mergeResultPanel.node->Hide();
    result.resultEffect->Hide();
    result.mergeWaitPanel->Show();
    // Whole groups decide which results are fully opaque: 9 pieces make 2 groups, so the first two
    // are and the other three are faint.
    result.mergeWaitPanel->tint.a = group++ < selection.CountGroups() ? 1 : kUnreachedAlpha;
    SetMergeResult(result, selection.GradeOfPieces());
  }
  resetButton->SetInteractable(!pieces.empty());
}

void MergeBoard::ShowResults(const std::vector<Prize>& prizes) const {
  for (std::size_t i = 0; i < prizes.size(); ++i) {
    // There may be at most kMaxMergeResults prizes; at() throws for one more.
    const Result& result = results.at(i);
    result.mergeResultPanel.Show(prizes[i].item);
    result.resultEffect->Show();
    result.mergeWaitPanel->Hide();
    result.mergeResultPanel.node->Show();
  }
}

}  // namespace hasol
