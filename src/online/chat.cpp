// The operations of `DbManager` on the chat: the shared log, its board and its ticker.

#include "online/chat_lines.h"
#include "platform/button.h"
#include "platform/chat_log.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/input_field.h"
#include "platform/label.h"
#include "platform/scroll_view.h"
#include "platform/text.h"
#include "platform/word_filter.h"
#include "record/data_manager.h"
#include "record/db_manager.h"
#include "record/sound_manager.h"
#include "record/ui_manager.h"

namespace hasol {
namespace {

constexpr char kChatLog[] = "Chat/Message";
constexpr char kNoPostYet[] = "아직 대화가 없습니다. 첫 인사를 남겨 보세요.";
/// More than any one line holds, tags included.
constexpr std::size_t kMostTickerCharacters = 120;
/// Pixels from the end of the log within which a reader is taken along to a new post.
constexpr float kFollowDistance = 40;
/// Pixels above and below the log.
constexpr float kBoardMargin = 12;

/// A post that is too long for the ticker ends in an ellipsis. Its tags are all at its start.
void SetTicker(Label& ticker, std::string_view post) {
  std::u32string kept = DecodeUtf8(post).substr(0, kMostTickerCharacters);
  ticker.SetText(EncodeUtf8(kept));
  while (!ticker.Layout().fits && !kept.empty()) {
    kept.pop_back();
    ticker.SetText(EncodeUtf8(kept) + "…");
  }
}

/// Makes the list as long as its text, which rests on the list's lower edge while it is short.
void FitBoard(ScrollView& list, Label& text, bool toEnd) {
  toEnd = toEnd || list.MaxOffset() - list.Offset() < kFollowDistance;
  const Vec2 window = list.node.size;
  const float width = text.node.size.x;
  text.node.size.y = 0;
  const float height = std::max(text.Layout().bounds.h + 2 * kBoardMargin, window.y);
  text.node.SetBox({(window.x - width) / 2, 0, width, height - kBoardMargin});
  list.SetContentHeight(height);
  if (toEnd) list.ScrollTo(list.MaxOffset());
}

}  // namespace

void DbManager::SetChatBoardList() {
  engine.backend.Subscribe(kChatLog, [this](const DbValue& log) { ShowChatMessage(log.Text()); });
  ButtonOpenChatLine();
}

void DbManager::ButtonOpenChat() {
  game.soundMgr->ClickSoundOn();
  chatView.chatPanel->Show();
  chatView.chatInput->Focus();
  FitBoard(*chatView.chatList, *chatView.chatText, true);
}

void DbManager::ButtonCloseChat() {
  game.soundMgr->CloseSoundOn();
  chatView.chatPanel->Hide();
}

void DbManager::EndChatMessage() {
  InputField& input = *chatView.chatInput;
  input.Focus();
  // A text of blanks and what draws nothing would be refused; it stays in the field.
  if (!IsShownChatText(input.Text())) return;
  const std::string typed = input.Text();
  SaveChatMessage(
      MakeChatPost(myRank, game.dataMgr->userName,
                   FilterWords(typed, engine.settings.filteredWords, engine.settings.allowedWords)),
      typed);
  input.SetText("");
  chatView.chatList->ScrollTo(chatView.chatList->MaxOffset());
}

void DbManager::SaveChatMessage(const std::string& cMessage, const std::string& typed) {
  engine.backend.Transact(
      kChatLog,
      [cMessage](const DbValue& log) { return DbValue(AppendChatPost(log.Text(), cMessage)); },
      [this, cMessage, typed](const DbReply& reply) {
        // Posting too fast fails, as does a server that cannot take it now; either way the text
        // waits in the field to be sent again, unless something else has been typed since.
        if (reply.status == DbReply::Status::Failed) {
          game.uiMgr->ShowNotice(Notice::ChatTooFast);
          if (chatView.chatInput->Text().empty()) chatView.chatInput->SetText(typed);
          return;
        }
        // A server may already have told of a later post.
        if (reply.Ok() && chatView.chatText->Text().find(cMessage) == std::string::npos) {
          SetTicker(*chatView.currentChatTxt, cMessage);
        }
      });
}

void DbManager::ShowChatMessage(std::string_view cMessage) {
  ChatLines lines = ReadChatLines(cMessage);
  SetTicker(*chatView.currentChatTxt, lines.newest.empty() ? kNoPostYet : lines.newest);
  chatView.chatText->SetText(std::move(lines.board));
  if (chatView.chatPanel->IsShown()) FitBoard(*chatView.chatList, *chatView.chatText, false);
}

void DbManager::ButtonCloseChatLine() {
  chatView.currentChatTxt->node.Hide();
  chatView.buttonImg->SetSprite("icon/chat");
  chatView.chatLineCloseButton->onClick = [this] { ButtonOpenChatLine(); };
}

void DbManager::ButtonOpenChatLine() {
  chatView.currentChatTxt->node.Show();
  chatView.buttonImg->SetSprite("icon/close");
  chatView.chatLineCloseButton->onClick = [this] { ButtonCloseChatLine(); };
}

}  // namespace hasol
