/*
 * Prints readings as Markdown rows of title, value, target and verdict, and supplies the clock and
 * percentile behind them. A missed target only changes the verdict; nothing is thrown.
 */
#include "game/report.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/numbers.h"

namespace hasol {
namespace {

std::string WithUnit(double value, int decimals, std::string_view unit) {
  return fmt::format("{}{}{}", FormatNumber(value, decimals), unit.empty() ? "" : " ", unit);
}

void PrintRow(const Reading& reading, std::string_view target, std::string_view verdict) {
  fmt::print("| {} | {} | {} | {} |\n", reading.title,
             WithUnit(reading.value, reading.decimals, reading.unit), target, verdict);
}

// The target is printed without decimals, but `met` was decided on the unrounded value.
void Judge(const Reading& reading, const char* relation, double target, bool met) {
  PrintRow(reading, relation + WithUnit(target, 0, reading.unit), met ? "met" : "MISSED");
}

}  // namespace

double Stopwatch::Now() const {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// Takes a value from the list without interpolating: of 960 values, 99 % gives index 950, and of
// five, 50 % gives index 2, the median. An empty list or 100 % throws.
double Percentile(std::vector<double> values, int percent) {
  std::ranges::sort(values);
  return values.at(values.size() * percent / 100);
}

void Report(const Reading& reading) { PrintRow(reading, "", ""); }

void ReportAtLeast(const Reading& reading, double target) {
  Judge(reading, "≥ ", target, reading.value >= target);
}

void ReportAtMost(const Reading& reading, double target) {
  Judge(reading, "≤ ", target, reading.value <= target);
}

}  // namespace hasol
