// The ticker under the battlefield, and the chat board that a tap on it opens.

#include "platform/chat_log.h"
#include "record/db_manager.h"
#include "scenes/main_scene.h"

namespace hasol {
namespace {

// How far the touch area extends above the visible strip. Children of the tap areas add it to
// their y to land on the strip: with a reach of 12, an icon meant to sit 5 pixels into the strip
// is placed at 17.
constexpr float kReach = kTickerBox.y - kTickerTouchBox.y;

void AddTicker(Node& frame, DbManager& db) {
  DbManager::ChatView& view = db.chatView;
  const float top = kTickerTouchBox.y, height = kTickerTouchBox.h;
  // No action is given here, unlike the chat button next to it; the view holds the button itself,
  // through which one can be attached.
  view.chatLineCloseButton = &AddTapArea(frame, "chatLineCloseButton", {0, top, 56, height});
  view.buttonImg = &AddPicture(view.chatLineCloseButton->node, "buttonImg",
                               {12, kReach + 5, 27, 27}, "icon/close");

  Node& line =
      AddTapArea(frame, "chatButton", {56, top, 574, height}, [&db] { db.ButtonOpenChat(); }).node;
  TextStyle style = Regular(19, Rgb(0xEFE4D2), Align::Left);
  // With the smallest size equal to the normal one, a long message cannot be shrunk to fit the
  // line.
  style.minSize = style.size;
  view.currentChatTxt =
      &AddText(line, "currentChatTxt", {-6, kReach, 510, kTickerBox.h}, "", style);
  Node& pill = AddGround(line, "pill", {510, kReach + 3, 60, 31}, "ui/card");
  AddText(pill, "caption", BoxOf(pill), "채팅", Bold(18, kPaleGold));
}

void AddBoard(MainScene& scene, DbManager& db) {
  DbManager::ChatView& view = db.chatView;
  const Dialog dialog =
      scene.AddClosableDialog("chatPanel", {688, 940}, "채팅", [&db] { db.ButtonCloseChat(); });
  view.chatPanel = dialog.root;

  Node& well = AddGround(*dialog.body, "well", {24, Dialog::kTop + 4, 640, 744}, "ui/inset");
  view.chatList = &AddList(well, "chatList", BoxOf(well).Inset(6));
  // Bottom alignment keeps the newest lines next to the input when the text is shorter than the
  // board.
  TextStyle style = Paragraph(22, Rgb(0xEFE4D2));
  style.verticalAlign = VerticalAlign::Bottom;
  style.lineHeight = 1.55f;
  style.minSize = style.size;
  view.chatText = &AddText(view.chatList->content, "chatText", {14, 0, 600, 0}, "", style);

  // The test is repeated on the live text and counts line breaks as nothing: "" and "\n\n" are
  // both empty, while "\nhi" is not. It refers to the manager's own view, so the manager must
  // outlive the board.
  AddEmptyState(
      well, BoxOf(well), "icon/chat", "아직 대화가 없습니다.\n첫 인사를 남겨 보세요.",
      [&view] { return view.chatText->Text().find_first_not_of('\n') == std::string::npos; });

  // Submitting the input and pressing the button share this action. It passes no text, so the
  // manager reads the message from chatInput itself.
  const auto post = [&db] { db.EndChatMessage(); };
  view.chatInput = &AddInput(*dialog.body, "chatInput", {24, 846, 504, 68}, "메시지를 입력하세요",
                             kMaxChatLength);
  view.chatInput->onSubmit = post;
  AddButton(*dialog.body, "sendButton", {538, 846, 126, 68}, "보내기", ButtonLook::Gold, post);
}

}  // namespace

void BuildChat(MainScene& scene) {
  AddTicker(*scene.layers.frame, *scene.game.dbMgr);
  AddBoard(scene, *scene.game.dbMgr);
}

}  // namespace hasol
