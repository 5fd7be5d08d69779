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

/// Marks drawn on one letter, beyond which they pile up into the lines around it.
inline constexpr int kMaxChatMarks = 3;
/// Blanks in a row, the one after the name's colon included. A longer run would push what
/// follows to a line of its own, where it reads as a post of its own.
inline constexpr int kMaxChatBlanks = 4;

/// "[<color=#C>7위</color>]name : text". The text is cut to `kMaxChatLength`, control characters
/// and line separators become blanks, and "[", "<" and ">" their full-width forms, so it can hold
/// no post and no tag. Direction controls are left out, so that it reads as it was typed, and so
/// are the marks and blanks beyond `kMaxChatMarks` and `kMaxChatBlanks`.
std::string MakeChatPost(int place, std::string_view nickname, std::string_view text);

/// Whether the text draws anything but blanks and characters that draw nothing. The game sends no
/// other, and the service takes no other.
bool IsShownChatText(std::string_view text);

/// The log as it is drawn: what `MakeChatPost` leaves out of a text is left out of every post, so
/// that one taken before it did is drawn without harm. Its tags are kept.
std::string TidyChatLog(std::string_view log);

/// The log with the post at its end. A log of 1,500 UTF-16 units or more first loses what precedes
/// its third "[", or everything if it has none.
std::string AppendChatPost(std::string_view log, std::string_view post);

/// Whether `after` is `before` with one post by this player appended, of a text that shows.
bool IsChatAppend(std::string_view before, std::string_view after, std::string_view nickname);

}  // namespace hasol
