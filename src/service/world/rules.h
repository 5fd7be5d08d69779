// The access rules: what a game may read and write. Whatever they do not allow is refused.
// docs/access-rules.md says the same in words.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "service/tree/tree.h"
#include "service/world/account.h"
#include "service/world/request.h"

namespace hasol {

bool MayRead(const Session& session, const Path& path);

/// Whether the path is one of the readable ones that grow with the number of players.
bool IsTable(const Path& path);

// A server shares one reading of a table, and one watch on a path, among all who ask. Free choice
// of order or path would let one player give it any amount of work of his own.

/// Whether the table is offered in that order; the empty key stands for the order of its keys.
bool IsOrderOf(const Path& table, std::string_view orderKey);
bool MaySubscribe(const Session& session, const Path& path);

/// Whether the path is, or lies within, a place where this player could write something. Needs no
/// look at the tree, so a write to anything else is refused without fetching what it names.
bool IsWritablePlace(const Session& session, const Path& path);

/// Whether a write to a record holds one of the game's keys, as a text in its form. Anything else
/// fails as a value that cannot be stored, rather than being refused: a game takes a refused write
/// to its record for the sign that a later start has taken over, and stops.
bool IsRecordValue(const Path& path, const DbValue& value);

/// Whether the player may now replace what such a place holds with `value`. A new nickname may
/// hold none of the reserved words.
bool MayWrite(Tree& tree, Account& account, const Path& path, const DbValue& value,
              std::span<const std::string> reservedNicknames);

/// The entry of a shared table that must be whole after every batch that changes it, if the path
/// lies within one: a snapshot, a directory or a ranking entry.
std::optional<Path> CheckedEntryOf(const std::string& userId, const Path& path);

/// Keeps the shared entries whole that a batch changes. A game writes a snapshot a key at a time,
/// so only the end of the batch shows whether it can be read; what is not whole then is put back
/// as it was, and every request that changed it is refused.
class EntryGuard {
 public:
  EntryGuard(Tree& tree, Account& account) : tree(tree), account(account) {}

  /// Whether the changes of one request may be made: those to a checked entry stay within it.
  bool Admits(const std::vector<Path>& paths) const;
  /// Before a change by that request is made.
  void Remember(const Path& path, std::size_t request);
  /// Returns the requests that are refused after all.
  std::vector<std::size_t> Settle();

 private:
  struct Changed {
    Path path;
    DbValue before;
    std::vector<std::size_t> requests;
  };

  bool IsWholeNow(const Path& entry, const DbValue& value);

  Tree& tree;
  Account& account;
  std::vector<Changed> entries;
};

bool IsChatLog(const Path& path);
bool IsPlayerCounter(const Path& path);
bool IsStartMark(const Path& path);

}  // namespace hasol
