// Arithmetic that never wraps, and numbers as text. No format depends on the locale.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace hasol {

/// Toward zero; a value beyond the type gives its nearest end, and NaN gives 0.
template <std::integral T>
constexpr T Truncate(double value) {
  using Limits = std::numeric_limits<T>;
  if (value != value) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<T>(value);
}

/// The nearest float; a value beyond its range gives the largest one.
constexpr float ToFloat(double value) {
  constexpr float kLargest = std::numeric_limits<float>::max();
  return value > kLargest ? kLargest : value < -kLargest ? -kLargest : static_cast<float>(value);
}

template <std::integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b) {
  T product{};
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a > 0) == (b > 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// That share of an amount, worked out in single precision and cut off toward zero.
constexpr std::uint64_t PercentOf(std::uint64_t amount, float percent) {
  return Truncate<std::uint64_t>(percent * static_cast<float>(amount) * 0.01f);
}
constexpr std::uint64_t WithBonus(std::uint64_t amount, float percent) {
  return SaturatingAdd(amount, PercentOf(amount, percent));
}
/// Never below 0.
constexpr std::uint64_t Discounted(std::uint64_t price, float percent) {
  const std::uint64_t saving = PercentOf(price, percent);
  return saving < price ? price - saving : 0;
}

// The formats "N0", "N1" and "N2": thousands separators and that many decimals. A float counts with
// 7 significant digits and a double with 15; those are then rounded half away from zero.
std::string FormatNumber(int value);
std::string FormatNumber(std::int64_t value);
std::string FormatNumber(std::uint64_t value);
std::string FormatNumber(float value, int decimals = 0);
std::string FormatNumber(double value, int decimals = 0);

/// The general format: at most 7 (for a double 15) significant digits without trailing zeros, and
/// an exponent once those do not reach the ones: "0.5", "9999960", "1E+07".
std::string FormatGeneral(float value);
std::string FormatGeneral(double value);

/// The whole text as an `int`, `std::int64_t`, `std::uint64_t`, or a finite `float` or `double`.
template <class T>
std::optional<T> Parse(std::string_view text);

}  // namespace hasol
