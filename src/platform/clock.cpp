/*
 * Converts between UTC seconds and Korean calendar text or day numbers by shifting nine hours
 * around the calendar arithmetic, whatever time zone the machine is set to.
 */
#include "platform/clock.h"

#include <fmt/core.h>

#include <ctime>

namespace hasol {
namespace {

namespace chrono = std::chrono;

// Korea has no summer time.
constexpr chrono::hours kKoreanOffset{9};

}  // namespace

chrono::sys_seconds SystemTime() {
  return chrono::floor<chrono::seconds>(chrono::system_clock::now());
}

std::string FormatKoreanTime(chrono::sys_seconds time) {
  const auto local = time + kKoreanOffset;
  const auto midnight = chrono::floor<chrono::days>(local);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss clock(local - midnight);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<chrono::sys_seconds> ParseKoreanTime(std::string_view text) {
  std::tm fields{};
  if (!strptime(std::string(text).c_str(), "%Y-%m-%d %H:%M:%S", &fields)) return std::nullopt;
  // `timegm` reads the fields as UTC, so the nine hours come off again: "1970-01-01 09:00:00"
  // gives 0.
  const auto time = chrono::sys_seconds(chrono::seconds(timegm(&fields))) - kKoreanOffset;
  // Rejects 30 February and anything after the seconds.
  if (FormatKoreanTime(time) != text) return std::nullopt;
  return time;
}

std::int64_t KoreanDay(chrono::sys_seconds time) {
  // `floor` rounds down before 1970 too. 14:59:59 UTC on 1 January 1970 is still day 0, and one
  // second later it is day 1.
  return chrono::floor<chrono::days>(time + kKoreanOffset).time_since_epoch().count();
}

}  // namespace hasol
