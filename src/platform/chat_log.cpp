#include "platform/chat_log.h"

#include <fmt/core.h>
#include <utf8cpp/utf8.h>

#include <charconv>

#include "platform/text.h"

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
  return IsControlCharacter(character) ? U' ' : character;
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
                     kAfterName, utf8::utf32to8(typed));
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
  return place >= 1 && post.size() > textStart &&
         post == MakeChatPost(place, nickname, post.substr(textStart));
}

}  // namespace hasol
