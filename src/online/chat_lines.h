// What the chat board and the ticker show of the log (platform/chat_log.h).
#pragma once

#include <string>
#include <string_view>

namespace hasol {

struct ChatLines {
  std::string board;   ///< The last 40 pieces of the log, one to a line.
  std::string newest;  ///< Empty if the log holds no post.
};

/// Drawn as `TidyChatLog` leaves it, whatever a changed game has posted.
ChatLines ReadChatLines(std::string_view log);

}  // namespace hasol
