// The week of attendance rewards, and what else a new day brings.
#pragma once

#include <array>

namespace hasol {

inline constexpr int kAttendanceDays = 7;
/// The premium currency of days 1 to 6. The last day gives a heroic item.
inline constexpr std::array<int, kAttendanceDays - 1> kAttendanceSpecial{30, 40, 50, 60, 70, 100};

/// A stored day that is none of the week's starts the week anew.
constexpr int NextAttendanceDay(int day) { return day >= 1 && day < kAttendanceDays ? day + 1 : 1; }

/// Of each of the two kinds.
constexpr int DailyTickets(bool monthPassRuns) { return monthPassRuns ? 6 : 3; }

}  // namespace hasol
