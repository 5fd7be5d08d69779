// The game's way to the outside world: the realtime tree database, its sign-in and the web service.
// Whether they run in this process or on a server cannot be told from here. No call waits; every
// reply is delivered later, on the game's thread, from inside `Poll`.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/db_value.h"

namespace hasol {

struct DbReply {
  enum class Status {
    Ok,
    Refused,    ///< The access rules forbid it; for a nickname, somebody else has it.
    Failed,     ///< `error` says why.
    Cancelled,  ///< No answer will come.
  };

  Status status = Status::Ok;
  DbValue value;
  std::string error;

  bool Ok() const { return status == Status::Ok; }
};

/// Paths are keys joined by "/". Requests take effect in the order in which they are made, so a
/// read sees every earlier write of this game.
class Backend {
 public:
  using OnReply = std::function<void(const DbReply&)>;
  using Change = std::function<DbValue(const DbValue& current)>;

  virtual ~Backend() = default;

  /// The code with which this device proves who it is; nothing if the device has none.
  virtual void Authenticate(std::function<void(std::optional<std::string> authCode)> done) = 0;
  /// Replies with the user id, which is the same for the same code every time.
  virtual void SignIn(const std::string& authCode, OnReply done) = 0;

  /// Children come in ascending key order. A path that holds nothing reads as null.
  virtual void Read(const std::string& path, OnReply done) = 0;
  /// Children ascend by their child `orderKey`, equal ones by key; those without it come first.
  virtual void ReadOrdered(const std::string& path, const std::string& orderKey, OnReply done) = 0;
  /// Replaces what the path holds; null removes it.
  virtual void Write(const std::string& path, DbValue value, OnReply done = {}) = 0;
  /// Replaces the given children of the path and leaves the others.
  virtual void Merge(const std::string& path, DbValue children, OnReply done = {}) = 0;
  /// Writes `change(current)` unless somebody changed the value meanwhile, in which case it tries
  /// again with the new value. Replies with the value that was committed.
  virtual void Transact(const std::string& path, Change change, OnReply done = {}) = 0;
  /// Reports the value now and after every change, for as long as the game runs.
  virtual void Subscribe(const std::string& path, std::function<void(const DbValue&)> changed) = 0;

  /// A GET on the web service, such as "/time": the body, or nothing if the request failed.
  virtual void Get(const std::string& target,
                   std::function<void(std::optional<std::string> body)> done) = 0;

  /// False while writes cannot be saved (no connection, a full disk). They wait and are not lost.
  virtual bool Reachable() const = 0;

  /// Drops every write that is asked for from now on, unanswered. Reads go on.
  virtual void StopWriting() = 0;

  /// Begins a frame: delivers the replies that have arrived. If a handler throws, those after it
  /// wait for the next call.
  virtual void Poll() = 0;
  /// Ends a frame: sends its requests. Its writes are saved together or not at all.
  virtual void Commit() = 0;
  /// Ends the game: commits, waits a bounded time for the writes and drops every pending reply.
  /// False if some writes could not be saved.
  virtual bool Close() = 0;
};

}  // namespace hasol
