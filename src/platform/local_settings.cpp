/*
 * Loads numbers from a JSON object into a map, answers from that map, and hands the whole map to
 * the file when a value changes.
 */
#include "platform/local_settings.h"

#include <nlohmann/json.hpp>

#include "platform/numbers.h"

namespace hasol {

LocalSettings::LocalSettings(std::filesystem::path path) : file(std::move(path)) {
  const auto json = nlohmann::json::parse(file.Read(), nullptr, /*allow_exceptions=*/false);
  // Text that does not parse gives a discarded value, which is no object either.
  if (!json.is_object()) return;
  for (const auto& [key, value] : json.items()) {
    // Entries that are not numbers are skipped, so the next write leaves them out of the file.
    if (value.is_number()) values[key] = value;
  }
}

int LocalSettings::GetInt(const std::string& key, int absent) const {
  const auto found = values.find(key);
  return found == values.end() ? absent : Truncate<int>(found->second);
}

float LocalSettings::GetFloat(const std::string& key, float absent) const {
  const auto found = values.find(key);
  return found == values.end() ? absent : ToFloat(found->second);
}

void LocalSettings::Set(const std::string& key, double value) {
  // Setting an equal value again causes no write.
  if (const auto found = values.find(key); found != values.end() && found->second == value) return;
  values[key] = value;
  file.Replace(nlohmann::json(values).dump(2) + '\n');
}

}  // namespace hasol
