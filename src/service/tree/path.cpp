/*
 * Reads, writes and matches paths, and decides whether a value may be stored at one. `IsValidKey`
 * is the one rule for keys, which parsing, matching and the check of whole values share.
 * `IsTextAt` goes through a text as `ParsePath` does, so a change to how one splits or refuses
 * keys must be made in both.
 */
#include "service/tree/path.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace hasol {
namespace {

bool Fits(const DbValue& value, std::size_t depth, std::size_t bytes) {
  // Checked before going deeper, which also bounds the recursion. Below "a/b", of 3 bytes, the
  // child "cd" is checked with 6, the length of "a/b/cd".
  if (depth > kMaxDepth || bytes > kMaxPathBytes) return false;
  if (const auto* real = std::get_if<double>(&value.AsLeaf())) return std::isfinite(*real);
  return std::ranges::all_of(value.Children(), [&](const DbChild& child) {
    return IsValidKey(child.key) && Fits(child.value, depth + 1, bytes + 1 + child.key.size());
  });
}

}  // namespace

bool IsValidKey(std::string_view key) {
  // The byte is unsigned so that those of characters beyond ASCII do not count as below the space.
  const auto forbidden = [](unsigned char byte) { return byte < ' ' || byte == '/'; };
  return !key.empty() && std::ranges::none_of(key, forbidden) && utf8::is_valid(key);
}

std::optional<Path> ParsePath(std::string_view text) {
  if (text.size() > kMaxPathBytes) return std::nullopt;
  Path path;
  while (!text.empty()) {
    const std::string_view key = text.substr(0, text.find('/'));
    // The last key has no slash after it, so the key's size plus one may exceed what is left.
    text.remove_prefix(std::min(key.size() + 1, text.size()));
    if (key.empty()) continue;
    if (!IsValidKey(key) || path.size() == kMaxDepth) return std::nullopt;
    path.emplace_back(key);
  }
  return path;
}

std::string PathText(const Path& path) {
  std::string text;
  for (const std::string& key : path) text.append(text.empty() ? "" : "/").append(key);
  return text;
}

bool IsAt(const Path& path, PathPattern pattern) {
  return path.size() == pattern.size() && IsWithin(path, pattern);
}

bool IsWithin(const Path& path, PathPattern pattern) {
  const auto matches = [](std::string_view wanted, std::string_view key) {
    return wanted == key || wanted == "*";
  };
  // The size is compared first, since `std::equal` reads as many keys of the path as the pattern
  // has.
  return path.size() >= pattern.size() &&
         std::equal(pattern.begin(), pattern.end(), path.begin(), matches);
}

bool IsTextAt(std::string_view text, PathPattern pattern) {
  if (text.size() > kMaxPathBytes) return false;
  const auto* wanted = pattern.begin();
  while (!text.empty()) {
    const std::string_view key = text.substr(0, text.find('/'));
    text.remove_prefix(std::min(key.size() + 1, text.size()));
    if (key.empty()) continue;
    if (wanted == pattern.end()) return false;
    // A key that equals one of the pattern's is valid because the pattern's are; one matched by
    // "*" has to be checked.
    if (*wanted == "*" ? !IsValidKey(key) : *wanted != key) return false;
    ++wanted;
  }
  return wanted == pattern.end();
}

bool IsStorable(const Path& path, const DbValue& value) {
  // The root may hold children or nothing, but no leaf.
  const bool leafAtRoot = path.empty() && value.Exists() && value.Children().empty();
  return !leafAtRoot && Fits(value, path.size(), PathText(path).size());
}

std::optional<std::int64_t> AsInteger(const DbValue& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value.AsLeaf())) return *integer;
  const std::string text = value.Text();
  std::int64_t integer = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), integer);
  // The whole text must be the number: "12" gives 12, while "12a", "+5", an empty text and one
  // beyond 64 bits give nothing.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return integer;
}

}  // namespace hasol
