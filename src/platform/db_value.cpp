/*
 * Builds a value as either a leaf or a list of children, and finds nested values by walking a
 * path, one key for each call of `Child`.
 */
#include "platform/db_value.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace hasol {

DbValue::DbValue() = default;

DbValue::DbValue(Leaf leaf) : leaf(std::move(leaf)) {}

DbValue DbValue::Branch(std::vector<DbChild> children) {
  DbValue value;
  value.children = std::move(children);
  return value;
}

bool DbValue::Exists() const {
  // A branch without children counts as absent, just like a default value.
  return !std::holds_alternative<std::monostate>(leaf) || !children.empty();
}

std::string DbValue::Text() const {
  if (const auto* text = std::get_if<std::string>(&leaf)) return *text;
  if (const auto* integer = std::get_if<std::int64_t>(&leaf)) return std::to_string(*integer);
  if (const auto* real = std::get_if<double>(&leaf)) return fmt::format("{}", *real);
  if (const auto* truth = std::get_if<bool>(&leaf)) return *truth ? "true" : "false";
  return {};
}

const DbValue& DbValue::Child(std::string_view path) const {
  // Static, so that the reference returned for a failed lookup stays valid.
  static const DbValue kNull;
  const auto slash = path.find('/');
  // "username/name" looks up "username" here and leaves "name" to the next call. Without a slash,
  // `npos` makes `substr` take the whole path.
  const auto child = std::ranges::find(children, path.substr(0, slash), &DbChild::key);
  if (child == children.end()) return kNull;
  return slash == std::string_view::npos ? child->value
                                         : child->value.Child(path.substr(slash + 1));
}

// Not defaulted: Clang 14, which builds the fuzzer, crashes on a recursive default.
bool DbValue::operator==(const DbValue& other) const {
  // The order of the children counts.
  return leaf == other.leaf && children == other.children;
}

}  // namespace hasol
