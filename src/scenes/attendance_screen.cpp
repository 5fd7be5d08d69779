// The attendance calendar: six small cards and a wide one for the last day.

#include <fmt/core.h>

#include "online/date_manager.h"
#include "scenes/main_scene.h"
#include "scenes/reward_widgets.h"

namespace hasol {
namespace {

// Four cards and three gaps take 4 * 146 + 3 * 10 = 614, which leaves a margin of 29 on both sides
// of the 672 wide dialog.
constexpr int kColumns = 4;
constexpr Vec2 kCardSize{146, 170};
constexpr float kGap = 10;

void AddPrize(Node& card, int index) {
  const Rect caption{0, 126, card.size.x, 34};
  if (index < std::ssize(kAttendanceSpecial)) {
    // Two neighbouring days share a picture: indices 0 and 1 give pack_special_0, 2 and 3 give
    // pack_special_1.
    AddPicture(card, "prize", {33, 44, 80, 80}, fmt::format("icon/pack_special_{}", index / 2));
    AddText(card, "amount", caption, fmt::format("인수 {}", kAttendanceSpecial[index]), Bold(22));
    return;
  }
  // Past the table comes the wide card, 302 across. The pictures start at 27, 111 and 195, so the
  // last ends at 275 and 27 is left on the right too.
  float x = 27;
  for (const char* kind : {"icon/shop_3", "icon/shop_4", "icon/shop_5"}) {
    AddPicture(card, "prize", {x, 44, 80, 80}, kind);
    x += 84;
  }
  AddText(card, "amount", caption, "<color=#FF1C4C>영웅</color> 등급 무작위 1개", Outlined(22));
}

void AddDay(Node& body, DateManager::View& view, int index) {
  const int column = index % kColumns, line = index / kColumns;
  // The last card spans two columns and the gap between them, so it must not fall in the fourth
  // column. As the seventh, index 6, it starts at 29 + 2 * 156 = 341 and ends at 643, flush with
  // the row above.
  const bool last = index == kAttendanceDays - 1;
  Node& card = AddGround(body, fmt::format("day_{}", index + 1),
                         {29 + (kCardSize.x + kGap) * static_cast<float>(column),
                          Dialog::kTop + 6 + (kCardSize.y + kGap) * static_cast<float>(line),
                          last ? 2 * kCardSize.x + kGap : kCardSize.x, kCardSize.y},
                         "ui/card");
  AddPrize(card, index);
  Node& done =
      AddGround(card, "completeMark", BoxOf(card).Inset(2), "ui/round", kBlack.WithAlpha(0.5f));
  // Centred from the mark's own width, so it fits the narrow and the wide card alike.
  AddPicture(done, "check", {done.size.x / 2 - 32, 52, 64, 64}, "icon/check");
  view.completeMark[index] = &done;
  view.dayTxt[index] =
      &AddText(card, "dayTxt", {0, 8, card.size.x, 32}, fmt::format("{}일차", index + 1), Bold(22));
  view.selectPanel[index] = &AddGround(card, "selectPanel", BoxOf(card).Inset(-2), "ui/select");
}

}  // namespace

void BuildAttendance(MainScene& scene) {
  DateManager& date = *scene.game.dateMgr;
  DateManager::View& view = date.view;
  scene.menu.attendance.button->onClick = [&date] { date.ButtonOpenDate(); };
  const Dialog dialog =
      scene.AddClosableDialog("datePanel", {672, 504}, "", [&date] { date.ButtonCloseDate(); });
  view.datePanel = dialog.root;
  view.titleTxt = dialog.title;
  view.titleTxt->node.name = "titleTxt";
  view.titleTxt->SetColor(kWhite);
  for (int i = 0; i < kAttendanceDays; ++i) AddDay(*dialog.body, view, i);
  AddText(*dialog.body, "hint", {29, 448, 614, 32},
          "날이 바뀐 뒤 게임을 시작하면 보상과 입장권을 받습니다", Regular(19));

  // It hangs in the popups layer and not in the dialog, so it does not depend on the dialog's
  // being open.
  view.rewardPanel =
      &AddRewardPanel(*scene.layers.popups, "dateRewardPanel", kRewardOverDialog, "출석 보상");
  view.reward = AddRewardCard(*view.rewardPanel, "reward");
}

}  // namespace hasol
