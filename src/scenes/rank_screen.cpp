// The ranking dialog: a long list of players over the player's own row.

#include "online/rank_manager.h"
#include "scenes/main_scene.h"

namespace hasol {
namespace {

constexpr Vec2 kRowSize{676, 124};
constexpr Rect kListBox{18, Dialog::kTop, 682, 896};
// Rows are 124 high, which leaves 6 between them.
constexpr float kRowStep = 130;
// Half a row is 338 wide, and 338 - 306 = 32 is also the middle of the strip from 4 to 60 that
// AddMedal gives the place label.
constexpr Vec2 kMedalPosition{-306, 0};

/// The labels are named with `prefix`, such as "myNameTxt".
RankManager::Row FillRow(Node& node, const std::string& prefix, const std::string& rankName) {
  // Joins the prefix to a fixed ending, so "user" and "my" rows differ only in their names. The
  // rank label does not follow this pattern in the list, which is why `rankName` is passed whole.
  const auto text = [&](const char* name, Rect box, const TextStyle& style) {
    return &AddText(node, prefix + name, box, "-", style);
  };
  const auto loadoutLine = [&](const char* name, float y) {
    return text(name, {166, y, 350, 24}, Regular(18, kSoftText, Align::Left));
  };
  Node& frame = AddGround(node, prefix + "Frame", {70, 8, 84, 84}, "ui/frame_0");
  // Designated initialisers must keep the order in which Row declares its fields, and they run in
  // that order, so it is also the order in which the labels are added to the node. Each label
  // shows "-" until the manager writes to it.
  return {.node = &node,
          .userRankTxt = &AddText(node, rankName, {4, 42, 62, 40}, "-", Outlined(26)),
          .userNameTxt = text("NameTxt", {166, 8, 350, 32}, Plain(Bold(24, kWhite, Align::Left))),
          .userLvTxt = text("LvTxt", {64, 93, 96, 26}, Bold(18, kPaleGold)),
          .maxStoryTxt = text("StoryTxt", {520, 12, 142, 30}, Outlined(22, kWhite, Align::Right)),
          .maxStageTxt = text("StageTxt", {520, 46, 142, 30}, Bold(20, kWhite, Align::Right)),
          .classInfoTxt = text("ClassTxt", {520, 82, 142, 30}, Outlined(20, kWhite, Align::Right)),
          .equipHeroTxt = loadoutLine("EquipHeroTxt", 43),
          .equipMagicTxt = loadoutLine("EquipMagicTxt", 67),
          .equipWeaponTxt = loadoutLine("EquipWeaponTxt", 91),
          .userFrame = frame.Get<Image>(),
          .userFaceImg = &AddPicture(frame, prefix + "FaceImg", BoxOf(frame).Inset(5), "")};
}

Node& AddMedal(Node& row, int place, Label& placeLabel) {
  Node& medal =
      AddPicture(row, "MedalImage", {0, 0, 56, 56}, "icon/medal_" + std::to_string(place)).node;
  medal.SetPosition(kMedalPosition);
  // Moves the place number, which FillRow put at mid-height, to the foot of the row, where it
  // leaves room for the medal.
  placeLabel.node.SetBox({4, 88, 56, 30});
  return medal;
}

}  // namespace

void BuildRanking(MainScene& scene) {
  RankManager& rank = *scene.game.rankMgr;
  RankManager::View& view = rank.view;
  scene.menu.rank.button->onClick = [&rank] { rank.ButtonRank(); };
  const Dialog dialog = scene.AddClosableDialog("rankPanel", {716, 1170}, "스테이지 순위",
                                                [&rank] { rank.ButtonCloseRank(); });
  view.rankPanel = dialog.root;

  ScrollView& list = AddList(*dialog.body, "rankList", kListBox);
  // All rows are built once, up front; none is added when a ranking arrives.
  for (int i = 0; i < kRankingRows; ++i) {
    Node& row = AddGround(list.content, "userRankPanel_" + std::to_string(i),
                          {0, kRowStep * static_cast<float>(i), kRowSize.x, kRowSize.y}, "ui/card");
    view.userRankPanel[i] = FillRow(row, "user", "RankText");
    // Rows 0 to kMedals - 1 get the medals for places 1 to kMedals.
    if (i < RankManager::kMedals) {
      view.medals[i] = &AddMedal(row, i + 1, *view.userRankPanel[i].userRankTxt);
    }
  }
  list.SetContentHeight(kRowStep * kRankingRows);
  // The first medal stands for the whole list: while it is inactive, the ranking counts as empty
  // and the message shows. Whoever fills the rows must therefore switch that medal along with the
  // first row.
  AddEmptyState(*dialog.body, kListBox, "icon/rank",
                "아직 순위에 오른 이가 없습니다.\n대장을 물리치고 가장 먼저 이름을 올리세요.",
                [&view] { return !view.medals[0]->IsActive(); });

  AddText(*dialog.body, "myHeading", {28, 988, 160, 32}, "내 순위",
          Bold(22, kPaleGold, Align::Left));
  AddText(*dialog.body, "hint", {200, 988, 488, 32},
          "대장 보상을 받으면 등록되고 10분마다 갱신됩니다", Regular(18, kSoftText, Align::Right));
  Node& own =
      AddGround(*dialog.body, "myRow", {kListBox.x, 1024, kRowSize.x, kRowSize.y}, "ui/card");
  // Added before the labels and the frame, so the rim lies beneath them.
  AddGround(own, "rim", BoxOf(own), "ui/select");
  view.myRow = FillRow(own, "my", "myRankTxt");
}

}  // namespace hasol
