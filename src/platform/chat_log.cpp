#include "platform/chat_log.h"

#include <fmt/core.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <charconv>

#include "platform/text.h"
#include "platform/unseen.h"

namespace hasol {
namespace {

constexpr std::size_t kLongLogUnits = 1500;
constexpr int kPostsDropped = 2;
constexpr std::string_view kAfterName = " : ";

std::string_view PlaceColor(int place) {
  if (place <= 10) return "FFBE1C";
  if (place <= 50) return "FF1CED";
  if (place <= 100) return "FF1C4C";
  return place < 200 ? "1C95FF" : "C1C1C1";
}

char32_t Harmless(char32_t character) {
  if (character == U'[') return U'［';
  if (character == U'<') return U'＜';
  if (character == U'>') return U'＞';
  return character;
}

/// Leaves out what turns the text around and what piles up, and makes blanks of what breaks the
/// line. What it keeps it would keep again, so a tidy text stays as it is. `blanks` is the run of
/// blanks before the text.
std::u32string Tidied(std::u32string_view text, int blanks) {
  std::u32string tidy;
  int marks = 0;
  for (char32_t character : text) {
    if (IsDirectionControl(character)) continue;
    if (IsControlCharacter(character) || IsLineSeparator(character)) character = U' ';
    if (IsCombiningMark(character)) {
      if (marks == kMaxChatMarks) continue;
      ++marks;
      blanks = 0;
    } else if (IsBlank(character)) {
      if (blanks == kMaxChatBlanks) continue;
      ++blanks;
      marks = 0;
    } else if (!IsUnseen(character)) {
      blanks = 0;
      marks = 0;
    }
    tidy += character;
  }
  return tidy;
}

std::string_view Trimmed(std::string_view log) {
  if (utf8::utf8to16(utf8::replace_invalid(log)).size() < kLongLogUnits) return log;
  std::size_t cut = log.find('[');
  for (int i = 0; i < kPostsDropped && cut != std::string_view::npos; ++i) {
    cut = log.find('[', cut + 1);
  }
  return cut == std::string_view::npos ? std::string_view() : log.substr(cut);
}

}  // namespace

std::string MakeChatPost(int place, std::string_view nickname, std::string_view text) {
  std::u32string typed = utf8::utf8to32(utf8::replace_invalid(text)).substr(0, kMaxChatLength);
  for (char32_t& character : typed) character = Harmless(character);
  return fmt::format("[<color=#{}>{}위</color>]{}{}{}", PlaceColor(place), place, nickname,
                     kAfterName, utf8::utf32to8(Tidied(typed, 1)));
}

bool IsShownChatText(std::string_view text) {
  return std::ranges::any_of(utf8::utf8to32(utf8::replace_invalid(text)), [](char32_t character) {
    return !IsBlank(character) && !IsUnseen(character);
  });
}

std::string TidyChatLog(std::string_view log) {
  return utf8::utf32to8(Tidied(utf8::utf8to32(utf8::replace_invalid(log)), 0));
}

std::string AppendChatPost(std::string_view log, std::string_view post) {
  return std::string(Trimmed(log)).append(post);
}

bool IsChatAppend(std::string_view before, std::string_view after, std::string_view nickname) {
  const std::string_view kept = Trimmed(before);
  if (!after.starts_with(kept)) return false;
  const std::string_view post = after.substr(kept.size());

  // Takes the place and the text out of the post and sees whether they give the same post again.
  const std::string_view fromPlace = post.substr(post.find('>') + 1);
  int place = 0;
  std::from_chars(fromPlace.data(), fromPlace.data() + fromPlace.size(), place);
  const std::size_t textStart = MakeChatPost(place, nickname, "").size();
  return place >= 1 && post.size() > textStart && IsShownChatText(post.substr(textStart)) &&
         post == MakeChatPost(place, nickname, post.substr(textStart));
}

}  // namespace hasol
