// The access rules: what a game may read and write. Whatever they do not allow is refused.
// docs/access-rules.md says the same in words.
#pragma once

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

/// Whether the player may now replace what such a place holds with `value`.
bool MayWrite(Tree& tree, Account& account, const Path& path, const DbValue& value);

bool IsPlayerCounter(const Path& path);
bool IsStartMark(const Path& path);

}  // namespace hasol
