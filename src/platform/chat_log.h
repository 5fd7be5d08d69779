// The form of the chat log: one text of posts, oldest first, each of which starts with "[". The
// game builds posts with these functions, and the service accepts no change that they could not
// have made.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hasol {

/// Of the typed text, in characters.
inline constexpr std::size_t kMaxChatLength = 100;

/// "[<color=#C>7위</color>]name : text". The text is cut to `kMaxChatLength`, control characters
/// become blanks, and "[", "<" and ">" their full-width forms, so it can hold no post and no tag.
std::string MakeChatPost(int place, std::string_view nickname, std::string_view text);

/// The log with the post at its end. A log of 1,500 UTF-16 units or more first loses what precedes
/// its third "[", or everything if it has none.
std::string AppendChatPost(std::string_view log, std::string_view post);

/// Whether `after` is `before` with one post by this player appended.
bool IsChatAppend(std::string_view before, std::string_view after, std::string_view nickname);

}  // namespace hasol
