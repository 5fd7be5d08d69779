/*
 * Starts from the default settings and overwrites those that the TOML file names. Each known key
 * maps to a pointer into the result, and the pointer's type picks the `Assign` that checks and
 * stores the value. A syntax error, an unknown key or a value of the wrong kind throws, so the
 * caller never receives settings from a file that was only partly applied.
 */
#include "platform/settings.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <map>
#include <variant>

namespace hasol {
namespace {

template <class T>
bool Assign(const toml::node& node, T& field) {
  // The exact form doesn't convert, so a quoted "true" is refused for a bool. A refused value
  // leaves `field` as it was.
  const auto value = node.value_exact<T>();
  if (value) field = *value;
  return value.has_value();
}

bool Assign(const toml::node& node, std::vector<std::string>& field) {
  if (!node.is_array()) return false;
  // The file's list replaces the default one rather than adding to it, so `[]` empties it.
  field.clear();
  for (const toml::node& entry : *node.as_array()) {
    if (!Assign(entry, field.emplace_back())) return false;
  }
  return true;
}

toml::table Parse(const std::filesystem::path& file) {
  try {
    return toml::parse_file(file.string());
  } catch (const toml::parse_error& error) {
    throw std::runtime_error(fmt::format("{}, line {}: {}", file.string(),
                                         error.source().begin.line, error.description()));
  }
}

}  // namespace

Settings LoadSettings(const std::filesystem::path& file) {
  Settings settings;
  // A missing file isn't an error. The overload with an error code reports failure as false
  // instead of throwing, so a path that can't be examined counts as missing too.
  if (std::error_code ignored; !exists(file, ignored)) return settings;

  using Field = std::variant<std::string*, bool*, std::vector<std::string>*>;
  const std::map<std::string_view, Field> fields = {{"server", &settings.server},
                                                    {"forum_link", &settings.forumLink},
                                                    {"store_link", &settings.storeLink},
                                                    {"terms_link", &settings.termsLink},
                                                    {"advert_unit_id", &settings.advertUnitId},
                                                    {"advert_game_id", &settings.advertGameId},
                                                    {"pack_purchases", &settings.packPurchases},
                                                    {"partner_codes", &settings.partnerCodes},
                                                    {"filtered_words", &settings.filteredWords},
                                                    {"allowed_words", &settings.allowedWords}};
  for (const auto& [key, node] : Parse(file)) {
    const auto field = fields.find(key.str());
    if (field == fields.end()) {
      throw std::runtime_error(fmt::format("{}: unknown setting \"{}\"", file.string(), key.str()));
    }
    if (!std::visit([&value = node](auto* into) { return Assign(value, *into); }, field->second)) {
      throw std::runtime_error(
          fmt::format("{}: \"{}\" has the wrong kind of value", file.string(), key.str()));
    }
  }
  return settings;
}

}  // namespace hasol
