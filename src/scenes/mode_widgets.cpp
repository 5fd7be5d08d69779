/*
 * Builds the node trees of a sheet and of a result panel and hands back pointers to the parts that
 * change later. Names and pictures come from the caller's Terms, so one layout serves several
 * screens. The close or collect action goes both to a button and to the exit manager, so the back
 * key has the same effect as the button. AddCostButton and AddCost work as a pair: the first makes
 * the button, the second fills the space left under its caption.
 */
#include "scenes/mode_widgets.h"

#include "battle/result_panel.h"
#include "record/exit_manager.h"

namespace hasol {

ModeSheet AddModeSheet(MainScene& scene, const ModeSheet::Terms& terms, const Action& close) {
  Node& root = AddCover(*scene.layers.sheets, terms.panelName, kSheetBox);
  root.Hide();
  AddFill(root, "trim", {0, 0, 720, 3}, kTrim);
  Image& emblem = AddPicture(root, "emblem", {16, 11, 60, 60}, "");
  Label& title =
      AddText(root, terms.titleName, {84, 13, 290, 56}, "", Outlined(30, kWhite, Align::Left));

  Node& pill = AddGround(root, "tickets", {456, 19, 180, 44}, "ui/pill");
  AddPicture(pill, "icon", {6, 2, 40, 40}, terms.ticketIcon);
  Label& tickets =
      AddText(pill, terms.ticketName, {48, 0, 118, 44}, "", Bold(24, kWhite, Align::Right));
  Node& closeButton =
      AddIconButton(root, terms.closeName, {648, 13, 56, 56}, "icon/close", close).node;

  Node& arena = root.AddChild("arena", ModeSheet::kArenaBox.Inset(3));
  arena.clipsChildren = true;
  // The arena starts at 16 + 3 = 19 in the sheet, so -19 brings the landscape's left edge back to
  // the sheet's own. Its bottom, -120 + 432 = 312, lies below the arena's height of 290, so no gap
  // shows.
  AddGround(arena, "landscape", {-19, -120, 720, 432}, terms.landscape);
  AddGround(root, "arenaFrame", ModeSheet::kArenaBox, "ui/select");

  scene.game.uiMgr->view.sheets.push_back(&root);
  // The capture refers to the node itself and not to a local of this function, so the test holds
  // for as long as the node lives.
  scene.game.exitMgr->AddClosable(root, close, [&closeButton] { return closeButton.IsActive(); });
  return {&root, &arena, &emblem, &title, &tickets, &closeButton};
}

Button& AddCostButton(Node& parent, std::string name, Rect box, std::string caption,
                      ButtonLook look, Action onClick) {
  Button& button =
      AddButton(parent, std::move(name), box, std::move(caption), look, std::move(onClick));
  Label& label = CaptionOf(button);
  // The caption keeps to y 8 to 44, because AddCost starts its line at 44.
  label.node.SetBox({8, 8, box.w - 16, 36});
  label.SetStyle(Outlined(26));
  return button;
}

Label& AddCost(const Button& button, std::string name, std::string amountName,
               std::string_view icon) {
  Node& cost = button.node.AddChild(std::move(name), {button.node.size.x / 2 - 34, 44, 90, 32});
  AddPicture(cost, "icon", {0, 0, 32, 32}, icon);
  return AddText(cost, std::move(amountName), {40, 0, 50, 32}, "1",
                 Outlined(22, kWhite, Align::Left));
}

ModeResult AddModeResult(MainScene& scene, const ModeResult::Terms& terms, const Action& collect) {
  Node& panel =
      AddGround(*scene.layers.results, terms.panelName, {128, 180, 464, 256}, "ui/dialog");
  panel.blocksPointer = true;
  Node& emblem = AddGround(panel, "emblem", {26, 24, 108, 108}, "ui/inset");
  const auto addLine = [&](const std::string& name, float y) {
    return &AddText(panel, name, {152, y, 290, 44}, "", Bold(26, kWhite, Align::Left));
  };
  const std::array lines{addLine(terms.lineNames[0], 32), addLine(terms.lineNames[1], 80)};
  AddButton(panel, terms.buttonName, {112, 142, 240, 62}, terms.buttonCaption, ButtonLook::Gold,
            collect);
  Label& countdown =
      AddText(panel, terms.countdownName, {112, 208, 240, 28}, "", Bold(18, kSoftText));
  scene.game.exitMgr->AddClosable(panel, collect);
  return {&panel.Add<ResultPanel>(countdown, terms.countdownSuffix), &emblem, lines};
}

}  // namespace hasol
