/*
 * Turns rows keyed by slash-ended paths into nested values and back, and gathers one transaction's
 * changes until `Commit` writes the difference. `Get` and the counting methods bring a subtree
 * into `rows` once and then work on that map, so they see the transaction's own changes. `Set`
 * notes each row's earlier value in `stored` before touching it, and that of nickname rows also in
 * `renamed`. `Commit` brings the name indexes and revision counters up to date through `Set`
 * itself, then compares `stored` with `rows`.
 */
#include "service/tree/tree.h"

#include <algorithm>
#include <boost/algorithm/hex.hpp>
#include <charconv>

#include "platform/nickname.h"
#include "service/tree/json.h"

namespace hasol {
namespace {

// The leading underscore makes `UpdateRevisions` pass over these three top keys, so updating an
// index does not itself raise a revision.
constexpr const char* kRevisions = "_revisions";
constexpr const char* kNames = "_names";
constexpr const char* kLooks = "_looks";

std::string RowPrefix(const Path& path) {
  std::string prefix = "/";
  for (const std::string& key : path) prefix.append(key).append(1, '/');
  return prefix;
}

// The closing '/' becomes '0', the next byte: "/a/b/" gives the range up to "/a/b0", which takes
// in the row itself and all below it, but not "/a/bc/".
RowRange SubtreeRange(const std::string& prefix) {
  RowRange range{prefix, prefix};
  ++range.to.back();
  return range;
}

// A row that was edited by hand into something other than JSON reads as the text it is.
DbValue ParseLeaf(const std::string& json) {
  // Nearly every row is a plain text or an integer, and a table has tens of thousands of them.
  if (json.starts_with('"') && json.find_first_of("\"\\", 1) == json.size() - 1) {
    return DbValue(json.substr(1, json.size() - 2));
  }
  std::int64_t integer = 0;
  const auto [end, error] = std::from_chars(json.data(), json.data() + json.size(), integer);
  if (error == std::errc() && end == json.data() + json.size()) return DbValue(integer);
  return ParseJson(json).value_or(DbValue(json));
}

/// The value of the rows from `row` on that start with `prefix`; leaves `row` behind them.
template <typename Iterator>
DbValue Assemble(Iterator& row, Iterator end, std::string_view prefix) {
  // `row` is shared by reference through the recursion, so each level resumes where the one below
  // stopped. With prefix "/a/", the row "/a/b/c/" yields the key "b" and a descent with "/a/b/"; a
  // row equal to the prefix has no further slash and is the leaf.
  DbValue leaf;
  std::vector<DbChild> children;
  while (row != end) {
    const auto& [path, value] = *row;
    if (!path.starts_with(prefix)) break;
    const std::size_t slash = path.find('/', prefix.size());
    if (slash == std::string::npos) {
      leaf = ParseLeaf(value);
      ++row;
    } else {
      children.push_back({path.substr(prefix.size(), slash - prefix.size()),
                          Assemble(row, end, std::string_view(path).substr(0, slash + 1))});
    }
  }
  // Should a leaf and rows below it both exist, the children win and the leaf's value is dropped.
  if (children.empty()) return leaf;
  // Rows put "a-b/" before "a/".
  if (!std::ranges::is_sorted(children, {}, &DbChild::key)) {
    std::ranges::sort(children, {}, &DbChild::key);
  }
  return DbValue::Branch(std::move(children));
}

// In hexadecimal, since a nickname may hold "/". An operator may enter one of any length.
std::string NameKey(const std::string& nickname) {
  // Hex doubles the length, so the cut keeps the key to about half of `kMaxPathBytes`; longer
  // nicknames with the same beginning share a key. "a/b" becomes "x612F62".
  return "x" + boost::algorithm::hex(nickname.substr(0, kMaxPathBytes / 4));
}

bool IsRecordRow(std::string_view path) {
  constexpr std::string_view kUsers = "/users/";
  if (!path.starts_with(kUsers)) return false;
  const std::size_t slash = path.find('/', kUsers.size());
  return slash != std::string_view::npos && path.substr(slash).starts_with("/user_info/");
}

/// Of the rows below a path of so many bytes.
std::size_t RowBytes(std::size_t pathBytes, const DbValue& value) {
  std::size_t bytes = 0;
  for (const DbChild& child : value.Children()) {
    bytes += RowBytes(pathBytes + child.key.size() + 1, child.value);
  }
  if (value.Exists() && value.Children().empty()) bytes += pathBytes + ToJson(value).size();
  return bytes;
}

// A row missing both then and now counts as unchanged, so one added and removed again within the
// transaction is not written.
bool IsUnchanged(const std::string* now, const std::optional<std::string>& before) {
  return now ? before == *now : !before;
}

}  // namespace

Tree::Tree(Store& store, Mode mode)
    : store(store), writing(mode == Mode::Write), countsRevisions(writing) {
  if (writing) store.Begin();
}

// Rows of players' own never count in `_revisions`.
Tree::Tree(Store& store, std::span<const Path> claims)
    : store(store), writing(true), countsRevisions(false) {
  std::vector<std::string> rows;
  for (const Path& claim : claims) rows.push_back(RowPrefix(claim));
  std::ranges::sort(rows);
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  // A claimed row that is missing leaves nothing to take turns on.
  if (!store.BeginBeside(rows)) store.Begin();
}

// `writing` is cleared only once the store's commit has returned, so a commit that throws is
// rolled back here too.
Tree::~Tree() {
  if (writing) store.Rollback();
}

void Tree::Prefetch(std::span<const Path> paths) {
  std::vector<std::string> prefixes;
  prefixes.reserve(paths.size());
  for (const Path& path : paths) prefixes.push_back(RowPrefix(path));
  Fetch(prefixes);
}

void Tree::Fetch(std::span<std::string> prefixes) {
  std::vector<RowRange> ranges;
  const auto want = [&](std::string& prefix) {
    if (IsFetched(prefix)) return;
    ranges.push_back(SubtreeRange(prefix));
    fetched.insert(std::move(prefix));
  };
  for (std::string& prefix : prefixes) want(prefix);
  if (ranges.empty()) return;
  // Joining the revisions to the first trip spares `UpdateRevisions` one of its own; on later
  // trips `want` finds them already fetched.
  if (countsRevisions) {
    std::string revisions = RowPrefix({kRevisions});
    want(revisions);
  }
  ++trips;
  for (Row& row : store.Load(ranges)) {
    // The store still returns the old text of rows changed or removed here. After "/a/b/" is
    // removed, fetching "/a/" would bring it back without this check.
    if (!stored.contains(row.path)) rows.emplace(std::move(row.path), std::move(row.value));
  }
}

std::string Tree::Fetched(const Path& path) {
  std::string prefix = RowPrefix(path);
  if (!IsFetched(prefix)) {
    std::string wanted = prefix;
    Fetch({&wanted, 1});
  }
  return prefix;
}

DbValue Tree::Get(const Path& path) {
  const std::string prefix = Fetched(path);
  auto row = rows.lower_bound(prefix);
  return Assemble(row, rows.end(), prefix);
}

std::size_t Tree::CountLeaves(const Path& path) {
  const RowRange range = SubtreeRange(Fetched(path));
  return std::distance(rows.lower_bound(range.from), rows.lower_bound(range.to));
}

std::size_t Tree::CountBytes(const Path& path) {
  const RowRange range = SubtreeRange(Fetched(path));
  std::size_t bytes = 0;
  const auto end = rows.lower_bound(range.to);
  for (auto row = rows.lower_bound(range.from); row != end; ++row) {
    bytes += row->first.size() + row->second.size();
  }
  return bytes;
}

void Tree::Set(const Path& path, const DbValue& value) {
  const std::string prefix = Fetched(path);
  auto row = rows.lower_bound(prefix);
  while (row != rows.end() && row->first.starts_with(prefix)) {
    Remember(row->first);
    row = rows.erase(row);
  }
  SetLeaves(prefix, value);
}

void Tree::MakeWayFor(const Path& path) {
  // For a/b/c this looks at the root, "a" and "a/b", not at the path itself. Asking the store for
  // the one row avoids fetching a whole subtree at each level, which for the root is the entire
  // tree.
  for (Path above; above.size() < path.size(); above.push_back(path[above.size()])) {
    const std::string prefix = RowPrefix(above);
    // No key starts with a control character, so this range holds the one row or none.
    const RowRange leafAlone{prefix, prefix + '\1'};
    if (!store.Load({&leafAlone, 1}).empty()) Set(above, DbValue());
  }
}

bool Tree::IsNicknameTaken(const std::string& nickname) {
  UpdateNames();
  return Get({kNames, NameKey(nickname)}).Exists() ||
         Get({kLooks, NameKey(NicknameLook(nickname))}).Exists();
}

void Tree::IndexLooks() {
  UpdateNames();
  Set({kLooks}, DbValue());
  const DbValue names = Get({kNames});
  for (const DbChild& name : names.Children()) {
    for (const DbChild& user : name.value.Children()) {
      Set({kLooks, NameKey(NicknameLook(user.value.Text())), user.key}, user.value);
    }
  }
}

void Tree::Commit() {
  // Both add rows to `stored` through `Set`, so they have to come before the comparison below.
  UpdateNames();
  UpdateRevisions();
  std::vector<Row> written;
  std::vector<std::string> removed;
  for (const auto& [path, before] : stored) {
    const std::string* after = Find(path);
    if (IsUnchanged(after, before)) continue;
    if (after) {
      written.push_back({path, *after});
    } else {
      removed.push_back(path);
    }
  }
  store.Commit(written, removed);
  writing = false;
}

// From the prefix itself up, since what is looked at was nearly always fetched by its own path.
bool Tree::IsFetched(std::string_view prefix) const {
  // For "/a/b/" this tries "/a/b/", "/a/" and "/", with `end` at 5, 3 and 1. Stopping at 1
  // matters, as `end - 2` would wrap round and the search would start again from the back.
  for (std::size_t end = prefix.size(); end > 0; end = prefix.rfind('/', end - 2) + 1) {
    if (fetched.contains(prefix.substr(0, end))) return true;
    if (end == 1) return false;
  }
  return false;
}

void Tree::SetLeaves(const std::string& prefix, const DbValue& value) {
  for (const DbChild& child : value.Children()) SetLeaves(prefix + child.key + '/', child.value);
  if (value.Exists() && value.Children().empty()) {
    Remember(prefix);
    rows[prefix] = ToJson(value);
  }
}

void Tree::Remember(const std::string& path) {
  // Only the first touch records a value, so `stored` keeps what the store holds however often a
  // row changes.
  const auto [before, added] = stored.try_emplace(path);
  if (added) before->second = ValueOf(path);
  // Unlike `stored`, this starts afresh with each `UpdateNames`. If "a" becomes "b", the indexes
  // are updated and "b" becomes "c", it holds "b", the entry to remove, while `stored` still holds
  // "a".
  if (path.starts_with("/users/") && path.ends_with("/username/name/")) {
    renamed.emplace(path, ValueOf(path));
  }
}

const std::string* Tree::Find(const std::string& path) const {
  const auto row = rows.find(path);
  return row == rows.end() ? nullptr : &row->second;
}

std::optional<std::string> Tree::ValueOf(const std::string& path) const {
  const std::string* value = Find(path);
  return value ? std::optional(*value) : std::nullopt;
}

void Tree::UpdateNames() {
  for (const auto& [row, before] : std::exchange(renamed, {})) {
    const Path path = ParsePath(row).value_or(Path());
    if (!IsAt(path, {"users", "*", "username", "name"})) continue;
    if (before) {
      const std::string old = ParseLeaf(*before).Text();
      // Old entries go before new ones are set: two names with the same look share a key, and the
      // reverse order would delete the fresh entry.
      Set({kNames, NameKey(old), path[1]}, DbValue());
      Set({kLooks, NameKey(NicknameLook(old)), path[1]}, DbValue());
    }
    const DbValue name = Get(path);
    if (name.Exists()) {
      Set({kNames, NameKey(name.Text()), path[1]}, DbValue(name.Text()));
      Set({kLooks, NameKey(NicknameLook(name.Text())), path[1]}, DbValue(name.Text()));
    }
  }
}

void Tree::UpdateRevisions() {
  // Gathered first, so that a top key rises by one however many of its rows changed, and `stored`
  // does not grow while it is walked.
  std::set<std::string> changed;
  for (const auto& [path, before] : stored) {
    if (path.starts_with("/_") || IsRecordRow(path) || IsUnchanged(Find(path), before)) continue;
    changed.insert(path.substr(1, path.find('/', 1) - 1));
  }
  for (const std::string& topKey : changed) {
    const Path revision{kRevisions, topKey};
    Set(revision, DbValue(AsInteger(Get(revision)).value_or(0) + 1));
  }
}

std::size_t StoredBytes(const Path& path, const DbValue& value) {
  return RowBytes(RowPrefix(path).size(), value);
}

DbValue ReadSubtree(Store& store, const Path& path) {
  const RowRange range = SubtreeRange(RowPrefix(path));
  const std::vector<Row> rows = store.Load({&range, 1});
  auto row = rows.begin();
  return Assemble(row, rows.end(), range.from);
}

DbValue ReadNicknames(Store& store) {
  const DbValue names = ReadSubtree(store, {kNames});
  std::vector<DbChild> users;
  for (const DbChild& name : names.Children()) {
    for (const DbChild& user : name.value.Children()) {
      const DbValue username = DbValue::Branch({{"name", user.value}});
      users.push_back({user.key, DbValue::Branch({{"username", username}})});
    }
  }
  // Entries arrive in the order of the nickname keys, so they are put in order of user id before
  // they become a branch.
  std::ranges::sort(users, {}, &DbChild::key);
  return DbValue::Branch(std::move(users));
}

DbValue ReadRevisions(Store& store) { return ReadSubtree(store, {kRevisions}); }

}  // namespace hasol
