// Places in the tree, and the limits that keep every one of them storable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db_value.h"

namespace hasol {

inline constexpr std::size_t kMaxDepth = 12;
inline constexpr std::size_t kMaxPathBytes = 512;

/// The keys from the root down; empty for the root itself.
using Path = std::vector<std::string>;

/// UTF-8 that is not empty and holds no "/" and no control character.
bool IsValidKey(std::string_view key);

/// Passes over empty keys, so "/a//b/" is "a/b". Nothing for a bad key or a path beyond the limits.
std::optional<Path> ParsePath(std::string_view text);
std::string PathText(const Path& path);

/// In a pattern, "*" stands for any one key.
using PathPattern = std::initializer_list<std::string_view>;
bool IsAt(const Path& path, PathPattern pattern);
bool IsWithin(const Path& path, PathPattern pattern);
/// Whether `ParsePath` reads the text as a path that `IsAt` the pattern, whose keys other than "*"
/// must be valid; without making the path.
bool IsTextAt(std::string_view text, PathPattern pattern);

/// Whether the value can be stored there: valid keys, finite numbers, no leaf beyond the limits.
bool IsStorable(const Path& path, const DbValue& value);

/// The value of an integer, or of a text that is one: an operator may enter either.
std::optional<std::int64_t> AsInteger(const DbValue& value);

}  // namespace hasol
