// hasol-drive's protocol: a command on one line, its answer as one line of JSON.
#pragma once

#include <string>
#include <string_view>

namespace hasol {

class Driver;

/// `{"ok":true,…}` or `{"ok":false,"error":"…"}`, without a line break.
std::string Answer(Driver& driver, std::string_view line);

/// One line for each command.
std::string DescribeCommands();

}  // namespace hasol
