// Uniform random numbers. The generator and both distributions are written out because the standard
// library's distributions differ between vendors, and a seed must give the same game everywhere.
#pragma once

#include <cstdint>

namespace hasol {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state(seed) {}

  /// From `low` to `high`, both included.
  int Int(int low, int high) {
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % count));
  }

  /// Between `low` and `high`; either end can come.
  float Float(float low, float high) {
    const double share = static_cast<double>(Next() >> 11) * 0x1p-53;
    return static_cast<float>(low + (double{high} - low) * share);
  }

 private:
  /// SplitMix64.
  std::uint64_t Next() {
    std::uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
  }

  std::uint64_t state;
};

}  // namespace hasol
