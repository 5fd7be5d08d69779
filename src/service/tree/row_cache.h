// The subtrees that a connection has read, as they stood committed: what a writer reads of a
// player's record and notes for one save it finds here for the next, without asking the database.
// A SQLite writer uses it only while no other connection has committed since it was filled, which
// `Forget` is told of; a PostgreSQL connection, whose rows other servers change at any time, checks
// what it used in the statement that writes. Each subtree held holds every row below it that the
// database held; one may lie within another, and then both are kept up to date. They are found by
// their paths' hashes, since a tree ordered by path with hundreds of thousands of rows costs a miss
// of the processor's cache at nearly every step. It lives as long as its connection.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "service/tree/store.h"

namespace hasol {

/// Beyond it the cache starts afresh.
constexpr std::ptrdiff_t kMaxCachedBytes = 64 << 20;
/// A range with more rows, such as a whole record, is read from the database every time.
constexpr std::size_t kMaxCachedRangeRows = 32;

class RowCache {
 public:
  /// The rows of the range, if it is a subtree that lies within one that is held.
  bool Find(const RowRange& range, std::vector<Row>& rows) const {
    if (!IsSubtree(range)) return false;
    const std::vector<Row>* held = nullptr;
    ForEachAbove(range.from, [&](const std::vector<Row>& subtree) {
      held = &subtree;
      return false;
    });
    if (!held) return false;
    for (auto row = LowerBound(*held, range.from); row != held->end() && row->path < range.to;
         ++row) {
      rows.push_back(*row);
    }
    return true;
  }

  /// All the rows of a range, just read from the database.
  void Keep(const RowRange& range, std::span<const Row> read) {
    if (read.size() > kMaxCachedRangeRows || !IsSubtree(range)) return;
    const auto [subtree, added] = subtrees.try_emplace(range.from, read.begin(), read.end());
    if (!added) return;
    ++depths[Slot(DepthOf(range.from))];
    bytes += kSubtreeBytes + static_cast<std::ptrdiff_t>(range.from.size());
    for (const Row& row : read) bytes += BytesOf(row);
    if (bytes > kMaxCachedBytes) Forget();
  }

  /// What a commit of this connection has changed.
  void Update(std::span<const Row> written, std::span<const std::string> removed) {
    for (const std::string& path : removed) {
      ForEachAbove(path, [&](std::vector<Row>& subtree) {
        if (const auto row = LowerBound(subtree, path); row != subtree.end() && row->path == path) {
          bytes -= BytesOf(*row);
          subtree.erase(row);
        }
        return true;
      });
    }
    for (const Row& written : written) {
      ForEachAbove(written.path, [&](std::vector<Row>& subtree) {
        const auto row = LowerBound(subtree, written.path);
        if (row != subtree.end() && row->path == written.path) {
          bytes += static_cast<std::ptrdiff_t>(written.value.size()) -
                   static_cast<std::ptrdiff_t>(row->value.size());
          row->value = written.value;
        } else {
          bytes += BytesOf(written);
          subtree.insert(row, written);
        }
        return true;
      });
    }
    if (bytes > kMaxCachedBytes) Forget();
  }

  void Forget() {
    subtrees.clear();
    depths.fill(0);
    bytes = 0;
  }

 private:
  /// Of the bookkeeping of a subtree and of a row, beside their texts.
  static constexpr std::ptrdiff_t kSubtreeBytes = 96;
  static constexpr std::ptrdiff_t kRowBytes = 64;

  /// Of the depths counted apart; deeper ones are counted with the last, and more than a path
  /// may have.
  static constexpr std::size_t kDepths = 64;

  /// Of a row path or prefix, which starts and ends with "/".
  static std::size_t DepthOf(std::string_view prefix) {
    return static_cast<std::size_t>(std::ranges::count(prefix, '/')) - 1;
  }
  static std::size_t Slot(std::size_t depth) { return std::min(depth, kDepths - 1); }

  static std::ptrdiff_t BytesOf(const Row& row) {
    return kRowBytes + static_cast<std::ptrdiff_t>(row.path.size() + row.value.size());
  }

  /// Whether the range is all the rows below one path, as the tree asks for them.
  static bool IsSubtree(const RowRange& range) {
    return range.from.ends_with('/') && range.to.size() == range.from.size() &&
           range.to.back() == '/' + 1 &&
           std::string_view(range.to).substr(0, range.to.size() - 1) ==
               std::string_view(range.from).substr(0, range.from.size() - 1);
  }

  static std::vector<Row>::iterator LowerBound(std::vector<Row>& rows, std::string_view path) {
    return std::ranges::lower_bound(rows, path, {}, &Row::path);
  }
  static std::vector<Row>::const_iterator LowerBound(const std::vector<Row>& rows,
                                                     std::string_view path) {
    return std::ranges::lower_bound(rows, path, {}, &Row::path);
  }

  /// Calls `visit` with every subtree held that holds the path, the nearest first, until it
  /// returns false.
  /// Each prefix is looked for only at a depth at which some subtree is held: a look in the table
  /// is nearly always a miss of the processor's cache, and most depths hold none.
  template <typename Subtrees, typename Visit>
  static void ForEachAbove(Subtrees& subtrees, const std::array<std::size_t, kDepths>& depths,
                           std::string_view path, Visit visit) {
    std::size_t depth = DepthOf(path);
    for (std::size_t end = path.size(); end > 0; end = path.rfind('/', end - 2) + 1, --depth) {
      if (depths[Slot(depth)] > 0) {
        if (const auto held = subtrees.find(path.substr(0, end)); held != subtrees.end()) {
          if (!visit(held->second)) return;
        }
      }
      if (end == 1) return;
    }
  }
  template <typename Visit>
  void ForEachAbove(std::string_view path, Visit visit) {
    ForEachAbove(subtrees, depths, path, visit);
  }
  template <typename Visit>
  void ForEachAbove(std::string_view path, Visit visit) const {
    ForEachAbove(subtrees, depths, path, visit);
  }

  /// By the path that every row of the subtree starts with.
  std::unordered_map<std::string, std::vector<Row>, RowPathHash, std::equal_to<>> subtrees;
  /// How many subtrees are held with so many keys in their prefix, the last count for all deeper.
  std::array<std::size_t, kDepths> depths{};
  std::ptrdiff_t bytes = 0;
};

}  // namespace hasol
