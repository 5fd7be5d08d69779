// Taking times, and printing figures as rows of a Markdown table.
#pragma once

#include <ctime>
#include <string_view>
#include <vector>

namespace hasol {

class Stopwatch {
 public:
  /// Real time, unless one of the processor's clocks is named.
  explicit Stopwatch(clockid_t clock = CLOCK_MONOTONIC) : clock(clock), start(Now()) {}

  double Seconds() const { return Now() - start; }
  double Milliseconds() const { return Seconds() * 1000; }

 private:
  double Now() const;

  clockid_t clock;
  double start;
};

double Percentile(std::vector<double> values, int percent);

struct Reading {
  std::string_view title;
  double value = 0;
  std::string_view unit;
  int decimals = 0;
};

void Report(const Reading& reading);
void ReportAtLeast(const Reading& reading, double target);
void ReportAtMost(const Reading& reading, double target);

}  // namespace hasol
