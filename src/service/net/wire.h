// The messages between a game and a server, as docs/wire-format.md gives them.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "service/world/request.h"
#include "service/world/watcher.h"

namespace hasol {

inline constexpr std::size_t kMaxBatchBytes = 512 << 10;

/// A message is sent as a row of pieces, so that a table or the chat log exists once in memory
/// however many players it is on its way to.
using Piece = std::shared_ptr<const std::string>;
using Message = std::vector<Piece>;

Piece MakePiece(std::string text);

std::string EncodeBatch(const Batch& batch);
/// Nothing for a message that is malformed or beyond the limits.
std::optional<Batch> DecodeBatch(std::string_view message);

/// `tables` holds the JSON of the answers that await a table, in their order.
Message EncodeAnswers(std::span<const Answer> answers, std::span<const Piece> tables);
std::string EncodeChange(const PathChange& change);

using ServerMessage = std::variant<std::vector<Answer>, PathChange>;
std::optional<ServerMessage> DecodeServerMessage(std::string_view message);

}  // namespace hasol
