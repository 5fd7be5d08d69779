// A value of the tree database: nothing, a text, a number, a truth value, or children by key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hasol {

struct DbChild;

class DbValue {
 public:
  using Leaf = std::variant<std::monostate, std::string, std::int64_t, double, bool>;

  DbValue();
  explicit DbValue(Leaf leaf);
  /// Keeps the children in the order given.
  static DbValue Branch(std::vector<DbChild> children);

  bool Exists() const;
  const Leaf& AsLeaf() const { return leaf; }
  /// The text form of a leaf, so that the number 1 reads like "1"; empty for anything else.
  std::string Text() const;
  const std::vector<DbChild>& Children() const { return children; }
  /// What lies at a path such as "username/name" below this value; null if nothing does.
  const DbValue& Child(std::string_view path) const;

  bool operator==(const DbValue& other) const;

 private:
  Leaf leaf;
  std::vector<DbChild> children;
};

struct DbChild {
  std::string key;
  DbValue value;

  bool operator==(const DbChild& other) const = default;
};

}  // namespace hasol
