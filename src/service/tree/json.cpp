/*
 * Turns tree values into JSON text and back without building the library's own document in
 * between. Parsing runs the library's event parser over a `ValueBuilder`, which keeps a stack of
 * open objects and arrays and hands each finished value to the level above it. Any handler that
 * returns false ends the parse, and `ParseJson` then drops what was built. Writing goes down the
 * tree recursively and appends to one string that the caller owns.
 */
#include "service/tree/json.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "service/tree/path.h"

namespace hasol {
namespace {

using Json = nlohmann::json;

// The deepest tree, inside the levels of a message.
constexpr std::size_t kMaxNesting = kMaxDepth + 4;

class ValueBuilder final : public nlohmann::json_sax<Json> {
 public:
  explicit ValueBuilder(std::size_t maxValues) : valuesLeft(maxValues) {}

  DbValue result;

  bool null() override { return Add(DbValue()); }
  bool boolean(bool truth) override { return Add(DbValue(truth)); }
  bool number_integer(std::int64_t integer) override { return Add(DbValue(integer)); }
  bool number_unsigned(std::uint64_t integer) override {
    // 9223372036854775807 stays an integer; 9223372036854775808 would turn negative in the cast,
    // so it is kept as text.
    const bool fits = integer <= std::numeric_limits<std::int64_t>::max();
    return Add(fits ? DbValue(static_cast<std::int64_t>(integer))
                    : DbValue(std::to_string(integer)));
  }
  bool number_float(double real, const std::string&) override { return Add(DbValue(real)); }
  bool string(std::string& text) override { return Add(DbValue(std::move(text))); }
  bool binary(Json::binary_t&) override { return false; }

  bool start_object(std::size_t) override { return Open(false); }
  bool start_array(std::size_t) override { return Open(true); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& name) override {
    open.back().key = std::move(name);
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const Json::exception&) override {
    return false;
  }

 private:
  struct Level {
    bool isArray;
    std::string key;
    std::vector<DbChild> children;
  };

  bool Open(bool isArray) {
    // The level is pushed before it is counted: with `kMaxDepth` at 12, sixteen open levels pass
    // and the seventeenth ends the parse.
    open.push_back({isArray});
    return open.size() <= kMaxNesting;
  }

  bool Close() {
    DbValue branch = DbValue::Branch(std::move(open.back().children));
    // The level must be gone before `Add`, which puts the branch into whatever level is then on
    // top, or into `result` if none is left.
    open.pop_back();
    return Add(std::move(branch));
  }

  bool Add(DbValue value) {
    // Leaves are counted as they are read and branches as they close, so `[1]` uses two of the
    // values allowed.
    if (valuesLeft-- == 0) return false;
    if (open.empty()) {
      result = std::move(value);
      return true;
    }
    Level& level = open.back();
    if (level.isArray) level.key = std::to_string(level.children.size());
    level.children.push_back({std::move(level.key), std::move(value)});
    return true;
  }

  std::size_t valuesLeft;
  std::vector<Level> open;
};

bool NeedsNoEscape(unsigned char byte) {
  return byte >= ' ' && byte <= '~' && byte != '"' && byte != '\\';
}

}  // namespace

std::string ToJson(const DbValue& value) {
  std::string json;
  AppendJson(json, value);
  return json;
}

void AppendJson(std::string& json, const DbValue& value) {
  if (!value.Children().empty()) {
    char separator = '{';
    for (const DbChild& child : value.Children()) {
      json += std::exchange(separator, ',');
      AppendJsonString(json, child.key);
      json += ':';
      AppendJson(json, child.value);
    }
    json += '}';
  } else if (const auto* text = std::get_if<std::string>(&value.AsLeaf())) {
    AppendJsonString(json, *text);
  } else if (const auto* real = std::get_if<double>(&value.AsLeaf())) {
    json += Json(*real).dump();
  } else {
    json += value.Exists() ? value.Text() : "null";
  }
}

void AppendJsonString(std::string& json, std::string_view text) {
  if (std::ranges::all_of(text, NeedsNoEscape)) {
    json.append(1, '"').append(text).append(1, '"');
  } else {
    // Text beyond ASCII comes here too, so that the library checks its UTF-8; the arguments keep
    // valid characters unescaped and replace bad bytes where the library would otherwise throw.
    json += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

std::optional<DbValue> ParseJson(std::string_view json, std::size_t maxValues) {
  ValueBuilder builder(maxValues);
  if (!Json::sax_parse(json, &builder)) return std::nullopt;
  return std::move(builder.result);
}

}  // namespace hasol
