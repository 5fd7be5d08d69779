// The web service: "/time", and "/coupon/find/" followed by a percent-encoded code.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "service/tree/tree.h"

namespace hasol {

/// The body of the reply; nothing for any other target.
std::optional<std::string> AnswerWebRequest(Tree& tree, std::chrono::sys_seconds now,
                                            std::string_view target);

}  // namespace hasol
