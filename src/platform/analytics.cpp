/*
 * Keeps recent events in memory as lines of JSON and replaces the whole file after each new one.
 * Lines from earlier runs are loaded first, so the history continues.
 */
#include "platform/analytics.h"

#include <nlohmann/json.hpp>

#include "platform/text.h"

namespace hasol {
namespace {

constexpr std::size_t kKeptEvents = 200;

}  // namespace

Analytics::Analytics(std::filesystem::path path) : file(std::move(path)) {
  const std::string kept = file.Read();
  for (const std::string_view line : Split(kept, '\n')) {
    // Every line ends in a newline, so the split can leave an empty piece.
    if (!line.empty()) lines.emplace_back(line);
  }
}

void Analytics::LogEvent(std::string_view event, const std::vector<DbChild>& parameters) {
  nlohmann::json entry{{"event", event}};
  for (const auto& [name, value] : parameters) {
    const auto* integer = std::get_if<std::int64_t>(&value.AsLeaf());
    entry[name] = integer ? nlohmann::json(*integer) : nlohmann::json(value.Text());
  }
  // Without an indent the entry stays on one line, as the file needs. Invalid UTF-8 is replaced,
  // where the default would throw.
  lines.push_back(entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  while (lines.size() > kKeptEvents) lines.pop_front();

  std::string contents;
  for (const std::string& line : lines) contents += line + '\n';
  file.Replace(std::move(contents));
}

}  // namespace hasol
