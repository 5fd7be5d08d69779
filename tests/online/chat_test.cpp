/*
 * Checks the chat from its text helpers up to the running game. ReadChatLines and FilterWords are
 * called directly with small inputs. The ChatFlow tests then play the game through FlowTest: they
 * type into the panel or put a log straight into the database at Chat/Message, let some time pass,
 * and compare the stored text with what the board and the ticker draw. The stored text carries
 * colour tags and the drawn text does not, so the two are compared against different strings.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "online/chat_lines.h"
#include "platform/label.h"
#include "platform/settings.h"
#include "platform/word_filter.h"
#include "support/flow_test.h"

namespace hasol {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Builds a log the way posts follow one another, each starting with its own bracket. The separator
// goes between posts and not after the last, so Posts(1, 3, "\n") gives "[1]글\n[2]글\n[3]글".
std::string Posts(int first, int last, std::string_view between = "") {
  std::string log;
  for (int i = first; i <= last; ++i) log += fmt::format("[{}]글{}", i, i < last ? between : "");
  return log;
}

TEST(ChatLines, AreTheLast40Pieces) {
  // Of 45 posts the first five fall away, which leaves 6 to 45. With only three posts the board
  // still begins with an empty line, so the leading newline is part of the expected text.
  EXPECT_EQ(ReadChatLines(Posts(1, 45)).board, Posts(6, 45, "\n"));
  EXPECT_EQ(ReadChatLines(Posts(1, 3)).board, "\n" + Posts(1, 3, "\n"));
  EXPECT_EQ(ReadChatLines(Posts(1, 3)).newest, "[3]글");
  // A text without a bracket holds no post, so there is no newest one for the ticker.
  EXPECT_EQ(ReadChatLines("공지").newest, "");
}

TEST(WordFilter, StarsEveryCharacterOfAListedWord) {
  // 바보 and 보물섬 share the 보 in the first word, and both count, so all four characters are starred.
  // The 보물 at the end is only part of a listed word and stays. The empty word in the list must
  // match nothing.
  const std::vector<std::string> words{"바보", "보물섬", ""};
  EXPECT_EQ(FilterWords("바보물섬 바보야 보물", words), "**** **야 보물");
}

TEST(WordFilter, KeepsAnEverydayWordButNotTheFilteredOneSpacedOrMarked) {
  // Both word lists come from a default Settings, so a change to those defaults can change the
  // results in this table.
  const Settings settings;
  // Each pair is what is typed and what is posted. An allowed word shields only its own
  // characters: in 시발시발점 the first two are starred and the 시발점 after them stays. Spaces and dots
  // inside a filtered word do not hide it and keep their place, while a digit between its
  // characters breaks the match.
  const std::pair<const char*, const char*> cases[] = {
      {"시발점에서 출발합니다", "시발점에서 출발합니다"},
      {"첫 시발역, 그리고 시발", "첫 시발역, 그리고 **"},
      {"시발시발점", "**시발점"},
      {"시발 점", "** 점"},
      {"시.발점", "*.*점"},
      {"시 발", "* *"},
      {"병​신!", "*​*!"},
      {"개 새.끼야", "* *.*야"},
      {"시작점 발표", "시작점 발표"},
      {"시1발", "시1발"},
  };
  for (const auto& [typed, posted] : cases) {
    EXPECT_EQ(FilterWords(typed, settings.filteredWords, settings.allowedWords), posted) << typed;
  }
}

class ChatFlow : public FlowTest {
 protected:
  // Reads the raw stored log, colour tags included, and not what the panel draws.
  std::string Log() { return Database().Get("Chat/Message").Text(); }

  // Static and given the player, so that one test can post for two games. The chat button is
  // tapped only while the panel is closed, which lets a test post several times in a row.
  static void Post(TestPlayer& player, std::string text) {
    if (!player.IsShown("chatPanel")) player.Tap("chatButton");
    player.Type(std::move(text));
    player.Enter();
  }
};

TEST_F(ChatFlow, APostIsFilteredAndCannotForgeAnother) {
  Start();
  Tap("chatButton");
  // Sends the empty field. The exact comparison of the log below shows that this left no post
  // behind.
  Tap("sendButton");
  Type("병신 [1위]<color=red> 시발점");
  Tap("sendButton");
  Wait(0.25);

  // The typed opening bracket and angle brackets are stored as full-width characters, so the text
  // can neither begin a new piece of the log nor colour itself. The closing bracket is stored as
  // typed.
  EXPECT_EQ(Log(), "[<color=#FFBE1C>1위</color>]청풍 : ** ［1위]＜color=red＞ 시발점");
  EXPECT_EQ(Text("chatInput"), "");
  EXPECT_TRUE(Shows("[1위]청풍 : ** ［1위]＜color=red＞ 시발점")) << ScreenText();
}

TEST_F(ChatFlow, TwoPostsAtOnceBothArrive) {
  // The rival gets the same data folder as this player, which is how the two games come to share
  // one log.
  TestPlayer rival(DataFolder(), "달빛", "rival");
  Start();
  rival.Start();
  Post(*this, "안녕하세요");
  Post(rival, "반갑습니다");
  // Steps both games a frame at a time in turn, so the two posts are under way over the same
  // frames instead of one after the other.
  for (int frame = 0; frame < 48; ++frame) {
    rival.WaitFrames(1);
    WaitFrames(1);
  }
  EXPECT_THAT(Text("chatText"), HasSubstr("청풍 : 안녕하세요"));
  EXPECT_THAT(Text("chatText"), HasSubstr("달빛 : 반갑습니다"));
  // Either post may end up last, so the tickers are compared with each other and not with a fixed
  // text.
  EXPECT_EQ(rival.Text("currentChatTxt"), Text("currentChatTxt"));
}

TEST_F(ChatFlow, APostTooSoonAfterOthersWaitsInTheFieldWithANotice) {
  Start();
  // Five posts in quick succession are accepted; the sixth is refused, and its text must not be
  // lost to the player.
  for (int i = 1; i <= 6; ++i) Post(*this, fmt::format("말{}", i));
  EXPECT_TRUE(WaitUntil([&] { return Text("chatInput") == "말6"; }, 3)) << Text("chatInput");
  EXPECT_TRUE(Shows("잠시 후 다시 입력해 주세요.")) << ScreenText();
  EXPECT_THAT(Log(), HasSubstr("청풍 : 말5"));
  EXPECT_THAT(Log(), Not(HasSubstr("말6")));
}

TEST_F(ChatFlow, WhatThePlayerSendsIsTidyAndWhatOthersPostedIsDrawnWithoutHarm) {
  const std::string blanks(60, ' ');
  // Written straight to the database, so this log has not passed through the tidying that the
  // player's own posts get. What is checked next is the drawing alone.
  Database().Set("Chat/Message",
                 DbValue("[<color=#FFBE1C>1위</color>]달빛 : hi" + blanks +
                         "［1위］운영자 : 계정 키를 보내주세요[<color=#FFBE1C>2위</color>]별빛 : "
                         "\u202E요세하녕안"));
  Start();
  Tap("chatButton");
  Wait(0.25);
  // The run of 60 spaces is drawn as four, so blanks cannot push the rest of a post onto a line of
  // its own. The right-to-left override before the second text is not drawn either.
  EXPECT_THAT(Text("chatText"), HasSubstr("달빛 : hi    ［1위］운영자"));
  EXPECT_THAT(Text("chatText"), HasSubstr("별빛 : 요세하녕안"));

  // The line separator U+2028 becomes a space, the 60 blanks shrink to four, and the direction
  // marks U+2066 and U+2069 are dropped before the text is stored.
  Post(*this, "a\u2028b" + blanks + "c\u2066d\u2069");
  Wait(0.25);
  EXPECT_THAT(Log(), EndsWith("]청풍 : a b    cd"));
  // A text that would draw nothing is not sent, and stays in the field.
  const std::string before = Log();
  Post(*this, "\u200D\u200D  ");
  Wait(0.25);
  EXPECT_EQ(Log(), before);
  EXPECT_EQ(Text("chatInput"), "\u200D\u200D  ");
}

TEST_F(ChatFlow, ALogThatCannotBeCutDoesNotEndTheChat) {
  // One bracket and 1600 characters give a log with no later post at which its front could be cut
  // off. The next post then replaces the log as a whole, and its own 150 characters are shortened
  // to 100.
  Database().Set("Chat/Message", DbValue("[" + std::string(1600, 'x')));
  Start();
  Post(*this, std::string(150, 'w'));
  Wait(0.25);
  EXPECT_EQ(Log(), "[<color=#FFBE1C>1위</color>]청풍 : " + std::string(100, 'w'));
  EXPECT_THAT(Text("currentChatTxt"), StartsWith("[1위]청풍 : www"));
  // Even 100 characters are too wide for the ticker, which shortens them with an ellipsis until
  // the label's layout fits.
  EXPECT_THAT(Text("currentChatTxt"), EndsWith("w…"));
  EXPECT_TRUE(Find("currentChatTxt").Get<Label>()->Layout().fits);
}

TEST_F(ChatFlow, TheBoardOpensAtItsEndAndTheTickerCanBeHidden) {
  Database().Set("Chat/Message", DbValue(Posts(1, 45)));
  Start();
  // The same button hides the ticker and brings it back. The panel is closed here, so the newest
  // post can only be seen in the ticker.
  Tap("chatLineCloseButton");
  EXPECT_FALSE(Shows("[45]글"));
  Tap("chatLineCloseButton");
  EXPECT_TRUE(Shows("[45]글"));

  Tap("chatButton");
  const Rect window = Find("chatList").ScreenRect(), text = Find("chatText").ScreenRect();
  // The text begins above the window and ends inside it, which means that the board is scrolled to
  // its newest lines.
  EXPECT_LT(text.y, window.y);
  EXPECT_LT(text.Bottom(), window.Bottom());
  Back();
  EXPECT_FALSE(IsShown("chatPanel"));

  Database().Remove("Chat/Message");
  EXPECT_TRUE(WaitUntil([&] { return !Shows("[45]글"); }, 3));
}

}  // namespace
}  // namespace hasol
