/*
 * Splits the tidied log at each '[' and rebuilds its last 40 pieces as lines; the last of them is
 * the newest post.
 */
#include "online/chat_lines.h"

#include <algorithm>

#include "platform/chat_log.h"
#include "platform/text.h"

namespace hasol {
namespace {

constexpr std::size_t kPiecesShown = 40;

}  // namespace

ChatLines ReadChatLines(std::string_view log) {
  const std::string tidy = TidyChatLog(log);
  const std::vector<std::string_view> pieces = Split(tidy, '[');
  ChatLines lines;
  for (std::size_t i = pieces.size() - std::min(pieces.size(), kPiecesShown); i < pieces.size();
       ++i) {
    // Piece 0 is what precedes the first '[', so it gets no bracket back.
    if (i == 0) {
      lines.board.append(pieces[i]) += '\n';
      continue;
    }
    lines.newest = std::string("[").append(pieces[i]);
    lines.board += lines.newest;
    if (i + 1 < pieces.size()) lines.board += '\n';
  }
  return lines;
}

}  // namespace hasol
