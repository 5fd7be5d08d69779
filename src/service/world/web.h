// The web service: "/time", and "/coupon/find/" followed by a percent-encoded code.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "service/tree/tree.h"

namespace hasol {

/// Whether the target looks up a web coupon, which a server allows each address only so often.
bool IsCouponCheck(std::string_view target);
/// Whether the body answers such a look-up with "no such coupon".
bool IsNoCoupon(std::string_view body);

/// The body of the reply; nothing for any other target.
std::optional<std::string> AnswerWebRequest(Tree& tree, std::chrono::sys_seconds now,
                                            std::string_view target);

}  // namespace hasol
