// Stands in for an analytics service: the latest events are kept in a file of the profile, one JSON
// object a line, and nothing leaves the device.
#pragma once

#include <deque>
#include <string>

#include "platform/background_file.h"
#include "platform/db_value.h"

namespace hasol {

class Analytics {
 public:
  static constexpr std::string_view kEarnVirtualCurrency = "earn_virtual_currency";
  static constexpr std::string_view kSpendVirtualCurrency = "spend_virtual_currency";

  explicit Analytics(std::filesystem::path path);

  void LogEvent(std::string_view event, const std::vector<DbChild>& parameters);
  const std::deque<std::string>& Lines() const { return lines; }

 private:
  BackgroundFile file;
  std::deque<std::string> lines;
};

}  // namespace hasol
