// Dates and times. The game's days and the texts of "/time" are those of Korea.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hasol {

using WallClock = std::function<std::chrono::sys_seconds()>;

std::chrono::sys_seconds SystemTime();

/// "YYYY-MM-DD HH:MM:SS".
std::string FormatKoreanTime(std::chrono::sys_seconds time);
std::optional<std::chrono::sys_seconds> ParseKoreanTime(std::string_view text);

/// Days since 1970-01-01; rises at midnight in Korea.
std::int64_t KoreanDay(std::chrono::sys_seconds time);

}  // namespace hasol
