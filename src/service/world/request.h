// What a game asks of the service and what it is answered, in process and on the wire alike.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/db_value.h"

namespace hasol {

struct Request {
  enum class Kind {
    SignIn,  ///< `path` is the profile's key; `value` the start to resume, if any.
    Read,    ///< `value` is the child to order by, if any.
    Write,
    Merge,  ///< The keys of `value` are paths below `path`.
    Swap,   ///< A write, if the path still holds `expected`.
    Subscribe,
    Get,  ///< `path` is a target of the web service.
  };

  Kind kind = Kind::Read;
  std::string path;
  DbValue value;
  DbValue expected;

  bool IsWrite() const { return kind == Kind::Write || kind == Kind::Merge || kind == Kind::Swap; }
};

/// The requests of one or more whole frames, carried out in order and committed together. A game
/// has one batch under way at a time and repeats it until it is answered.
struct Batch {
  /// Rises from batch to batch, which is how the service knows a repetition.
  std::int64_t number = 0;
  std::vector<Request> requests;
};

inline constexpr std::size_t kMaxBatchRequests = 2048;

struct Answer {
  /// The letters stand in stored receipts.
  enum class Outcome : char {
    Ok = 'o',
    Refused = 'r',
    Failed = 'f',    ///< `value` says why.
    Conflict = 'c',  ///< Of a swap: `value` is what the path holds instead.
  };

  Outcome outcome = Outcome::Ok;
  DbValue value;
  /// The read is allowed, but `value` is left to `ReadTable`, for which nobody else has to wait.
  bool awaitsTable = false;

  bool Ok() const { return outcome == Outcome::Ok; }
};

/// Who is asking. It lives as long as the connection.
struct Session {
  /// Empty before sign-in.
  std::string userId;
  /// Which of the account's starts this game is, counted from 1.
  std::int64_t start = 0;
  /// No fewer than the bytes that the account holds, once a write has had to count them: what was
  /// counted then and what this game has added since. Another game of the same account adds to it
  /// unseen, so each game can take up to the quota.
  std::optional<std::size_t> accountBytes;
  /// When this game's last change that a table may show was saved. A server's tables are read
  /// anew for it after that.
  std::chrono::steady_clock::time_point sharedWriteAt;
};

}  // namespace hasol
