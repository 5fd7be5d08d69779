// Carries out one batch on the tree of a transaction. Each request is allowed or refused by itself.
// The writes of a batch that the game's receipt already covers are answered again but not repeated.
#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "service/tree/tree.h"
#include "service/world/service.h"

namespace hasol {

/// What holds for all the batches of one transaction.
struct BatchScene {
  std::chrono::sys_seconds now;
  /// `WorldLimits::accountBytes`.
  std::size_t accountBytes;
  /// Whether the disk has room for the world to grow.
  bool mayGrow;
  /// `WorldLimits::reservedNicknames`.
  std::span<const std::string> reservedNicknames;
};

/// A place that a write, merge or swap replaces, and with what: a value of the request's.
struct Change {
  Path path;
  const DbValue* value;
};

/// What each of a batch's requests replaces if it is a write, merge or swap; nothing for one whose
/// paths or values could not be stored, and for the others. It points into the batch.
using BatchChanges = std::vector<std::optional<std::vector<Change>>>;
BatchChanges ChangesOf(const Batch& batch);

/// Adds the paths that the job will probably look at, so that they can be fetched in one trip.
void ListNeededPaths(Tree& tree, const Job& job, const BatchChanges& changes,
                     std::vector<Path>& paths);

/// How many of the batch's requests would post to the chat, if allowed: so many of the poster's
/// `Permits::chatPosts` it may need.
int CountChatPosts(const Batch& batch);

/// `changes` are those of the batch.
std::vector<Answer> RunBatch(Tree& tree, const BatchScene& scene, Session& session,
                             Permits& permits, const Batch& batch, const BatchChanges& changes);

}  // namespace hasol
