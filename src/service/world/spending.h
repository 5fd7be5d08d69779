// What has been spent of an allowance that comes back at a steady rate: the bookkeeping of every
// limit that lets a burst through at once and then so much a second. Its owner holds the lock.
#pragma once

#include <algorithm>
#include <chrono>

namespace hasol {

class Spending {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  /// What is still spent at `now`, of what comes back at `perSecond`.
  double At(double perSecond, TimePoint now) const {
    const std::chrono::duration<double> passed = now - since;
    return std::max(0.0, spent - passed.count() * perSecond);
  }

  /// Spends `amount` more at `now`, or gives it back where it is negative, to nothing at most.
  void Add(double perSecond, TimePoint now, double amount) {
    spent = std::max(0.0, At(perSecond, now) + amount);
    since = now;
  }

  bool IsWhole(double perSecond, TimePoint now) const { return At(perSecond, now) == 0; }

 private:
  double spent = 0;
  TimePoint since;
};

}  // namespace hasol
