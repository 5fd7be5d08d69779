// The story map's page, with the story viewer and the confirmation of a chapter move.

#include "growth/stage_manager.h"
#include "record/exit_manager.h"
#include "scenes/main_scene.h"
#include "scenes/reward_widgets.h"

namespace hasol {
namespace {

// Stories are counted from 0 in the code and from 1 in the asset names, so index 0 gives
// "story/1".
std::string PictureOf(int storyIndex) { return "story/" + std::to_string(storyIndex + 1); }

/// The browsed story's picture, name and drops, between the two arrows.
void AddBanner(Node& page, StageManager& stage) {
  StoryMapView& map = stage.map;
  Node& banner = page.AddChild("banner", {12, 6, 696, 226});
  // The pictures are 307 high and start at y -50, while the banner is 226 high. Clipping cuts them
  // to the part from 50 to 276 instead of letting them spill over the page.
  banner.clipsChildren = true;
  // Shared by both loops below, so the highlighted bead and the plain one of a story have the same
  // centre. Index 2 gives x 448 + 44 = 492.
  const auto beadBox = [](int i) { return Rect{448 + 22.0f * static_cast<float>(i), 17, 14, 14}; };
  // Each mark groups the picture, the shade and the highlighted bead of one story. Switching that
  // single node therefore changes all three together.
  for (int i = 0; i < kStoryCount; ++i) {
    Node& mark = banner.AddChild("curStoryMark_" + std::to_string(i), BoxOf(banner));
    AddGround(mark, "picture", {0, -50, 696, 307}, PictureOf(i));
    AddFill(mark, "shade", {0, 0, 696, 48}, kNight.WithAlpha(0.78f));
    AddGround(mark, "bead", beadBox(i).Inset(-4), "ui/circle", kTrim);
    map.curStoryMark[i] = &mark;
  }
  // These beads are children of the banner and not of a mark, so they stay whichever story is
  // browsed. Inset by 2 they are 10 wide, and the highlight, grown by 4 on each side, is 22, so it
  // surrounds the plain bead.
  for (int i = 0; i < kStoryCount; ++i) {
    AddGround(banner, "bead", beadBox(i).Inset(2), "ui/circle", kSoftText.WithAlpha(0.6f));
  }
  map.curStoryNameTxt =
      &AddText(banner, "curStoryNameTxt", {18, 4, 400, 42}, "", Bold(28, kPaleGold, Align::Left));
  AddFill(banner, "shade", {0, 190, 696, 36}, kNight.WithAlpha(0.88f));
  map.getItemInfoTxt = &AddText(banner, "getItemInfoTxt", {8, 190, 680, 34}, "", Bold(18));
  AddGround(page, "frame", {8, 2, 704, 234}, "ui/select");

  // The direction is captured by value, as it is a parameter that ends with this call. The view
  // gets the button's node, which is enough to show or hide an arrow.
  const auto addArrow = [&](const char* name, float x, const char* icon, StoryArrow arrow) {
    return &AddIconButton(page, name, {x, 92, 60, 68}, icon, [&stage, arrow] {
              stage.ButtonSelectStory(arrow);
            }).node;
  };
  map.leftButton = addArrow("leftButton", 20, "icon/left", StoryArrow::Previous);
  map.rightButton = addArrow("rightButton", 640, "icon/right", StoryArrow::Next);
}

// Places the chapters five to a row. Index 7 gives column 2 and row 1, which puts its box at x 292
// and y 332.
void AddChapter(Node& page, StageManager& stage, int i) {
  constexpr int kColumns = 5;
  StoryMapView& map = stage.map;
  const int column = i % kColumns, row = i / kColumns;
  const Rect box{8 + 142.0f * static_cast<float>(column), 244 + 88.0f * static_cast<float>(row),
                 136, 82};
  // The tap area is the parent of both the open and the locked look, so one handler serves both.
  // Nothing here tests whether the chapter is open; the index goes to ChangeChapter as it is.
  Button& button = AddTapArea(page, "chaperButton_" + std::to_string(i), box,
                              [&stage, i] { stage.ChangeChapter(i); });
  map.chaperButton[i] = &button;
  const Rect whole = BoxOf(button.node), nameBox{4, 9, 128, 32};

  Node& open = AddGround(button.node, "unlockPanel", whole, "ui/card");
  map.unlockPanel[i] = &open;
  // A child of the open panel, so the mark of the current chapter disappears with that panel when
  // the chapter is shown as locked.
  map.currentChapterMark[i] = &AddGround(open, "currentChapterMark", whole, "ui/tab_on");
  AddText(open, "name", nameBox, ChapterName(i + 1), Outlined(23));
  map.storyStateTxt[i] = &AddText(open, "storyStateTxt", {4, 44, 128, 28}, "", Outlined(20));

  Node& lock = AddGround(button.node, "lockPanel", whole, "ui/inset");
  map.lockPanel[i] = &lock;
  // Chapter names are numbered from 1, hence i + 1 here and in the open panel. The locked look
  // repeats the name because hiding the open panel hides its labels too.
  AddText(lock, "name", nameBox, ChapterName(i + 1), Bold(23, Rgb(0x94826F)));
  AddPicture(lock, "lock", {52, 42, 32, 32}, "icon/lock");
}

void AddFooter(Node& page, StageManager& stage) {
  StoryMapView& map = stage.map;
  Node& place = AddGround(page, "place", {8, 422, 420, 84}, "ui/card");
  AddIconWell(place, "icon", {10, 10, 64, 64}, "icon/tab_4");
  AddText(place, "heading", {88, 10, 300, 26}, "현재 위치", Regular(18, kSoftText, Align::Left));
  map.chapterNameTxt =
      &AddText(place, "chapterNameTxt", {88, 38, 130, 36}, "", Bold(26, kWhite, Align::Left));
  map.stageTxt =
      &AddText(place, "stageTxt", {230, 38, 172, 36}, "", Bold(26, kPaleGold, Align::Right));

  Button& show = AddButton(page, "showStoryButton", {434, 422, 278, 86}, "", ButtonLook::Gold,
                           [&stage] { stage.ButtonShowStory(); });
  // The button is created with an empty caption, because the manager writes the text. The caption
  // is then narrowed to end at x 150, which frees the right part of the button for the picture or
  // the reward.
  map.storyButtonTxt = &CaptionOf(show);
  map.storyButtonTxt->node.name = "storyButtonTxt";
  map.storyButtonTxt->node.SetBox({10, 6, 140, 68});
  AddPicture(show.node, "scroll", {180, 12, 56, 56}, "icon/tab_2");
  // Spans x 150 to 266 and so takes in the scroll picture at 180 to 236. The two share one place
  // on the button, and the reward is a separate node so that it can be switched by itself.
  map.storyReward = &AddGround(show.node, "storyReward", {150, 10, 116, 60}, "ui/inset");
  AddPicture(*map.storyReward, "currency", {8, 12, 36, 36}, "icon/special");
  map.storyRewardTxt = &AddText(*map.storyReward, "storyRewardTxt", {46, 12, 62, 36}, "", Bold(22));
}

void AddViewer(MainScene& scene, StageManager& stage) {
  StoryMapView& map = stage.map;
  const Dialog viewer = AddDialog(*scene.layers.dialogs, "storyMainPanel", {712, 780}, "");
  Node& body = *viewer.body;
  map.storyMainPanel = viewer.root;
  map.storyTitleTxt = viewer.title;
  viewer.title->node.name = "storyTitleTxt";
  const Rect picture{30, 92, 652, 288};
  // All the stories' pictures lie in the same box, and the view keeps one pointer for each, so
  // exactly the chosen story's panel should be active at a time.
  for (int i = 0; i < kStoryCount; ++i) {
    map.storyCharacterPanel[i] =
        &AddGround(body, "storyCharacterPanel_" + std::to_string(i), picture, PictureOf(i));
  }
  AddGround(body, "frame", picture.Inset(-4), "ui/select");

  Node& sheet = AddGround(body, "sheet", {26, 394, 660, 276}, "ui/parchment");
  TextStyle prose = Bold(22, kInk, Align::Left);
  prose.lineHeight = 1.8f;
  map.storyEpisodeTxt = &AddText(sheet, "storyEpisodeTxt", {28, 12, 612, 252}, "", prose);

  // Used by the close button and by the exit manager, so both ways of closing run through
  // CloseStoryButton and leave the stage manager in the same state.
  const Action close = [&stage] { stage.CloseStoryButton(); };
  map.storyCloseButton =
      &AddButton(body, "storyCloseButton", {236, 684, 240, 70}, "닫기", ButtonLook::Gold, close)
           .node;
  // The condition ties the exit manager's closing to the button: while the close button is
  // inactive, the viewer does not count as closable this way either. The condition holds a
  // reference to the map, which has to outlive the registration.
  scene.game.exitMgr->AddClosable(*viewer.root, close,
                                  [&map] { return map.storyCloseButton->IsActive(); });
}

void AddConfirmation(MainScene& scene, StageManager& stage) {
  // Refusing with the button and closing through the exit manager share this action. Only the
  // other button, further down, carries out the move.
  const Action close = [&stage] { stage.ButtonCloseChangeChaper(); };
  const Dialog dialog =
      AddDialog(*scene.layers.popups, "chapterNoticePanel", {560, 310}, "챕터 이동");
  scene.game.exitMgr->AddClosable(*dialog.root, close);
  stage.map.chapterNoticePanel = dialog.root;
  stage.map.chapterNoticeTxt =
      &AddText(*dialog.body, "chapterNoticeTxt", {30, Dialog::kTop, 500, 100}, "", Bold(26));
  AddButton(*dialog.body, "noButton", {50, 200, 220, 70}, "취소", ButtonLook::Dark, close);
  AddButton(*dialog.body, "yesButton", {290, 200, 220, 70}, "이동", ButtonLook::Gold,
            [&stage] { stage.ButtonChangeChapter(); });
}

}  // namespace

void BuildStoryMap(MainScene& scene) {
  StageManager& stage = *scene.game.stageMgr;
  Node& page = *scene.pages[static_cast<int>(MainTab::Story)];
  AddBanner(page, stage);
  // The page has room for two rows: they start at 244 and 332, and the second ends at 414, just
  // above the footer at 422. More than ten chapters would start a third row at 420, on top of the
  // footer.
  for (int i = 0; i < kChaptersPerStory; ++i) AddChapter(page, stage, i);
  AddFooter(page, stage);
  AddViewer(scene, stage);
  AddConfirmation(scene, stage);

  // The panel has to exist before its card, which is added to it on the next line. It takes the
  // placement meant for a reward over a dialog, unlike the shop's panels, which use the one over a
  // page.
  stage.map.rewardPanel =
      &AddRewardPanel(*scene.layers.popups, "rewardPanel", kRewardOverDialog, "스토리 보상");
  stage.map.reward = AddRewardCard(*stage.map.rewardPanel, "reward");
}

}  // namespace hasol
