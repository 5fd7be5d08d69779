/*
 * Turns numbers into text and back. The grouped formats of fractions go through Rounded, which
 * rounds a string of decimal digits by hand and leaves the commas to Grouped; integers go to
 * Grouped directly.
 */
#include "platform/numbers.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace hasol {
namespace {

/// Puts a comma before every third digit of the whole part.
std::string Grouped(std::string number) {
  const std::size_t first = number.starts_with('-') ? 1 : 0;
  // Works leftwards from the point or the end: "-1234567" becomes "-1234,567", then "-1,234,567".
  // The strict comparison keeps a comma from landing before the first digit.
  for (std::size_t at = std::min(number.find('.'), number.size()); at > first + 3;) {
    number.insert(at -= 3, 1, ',');
  }
  return number;
}

std::string Rounded(double value, int significant, int decimals) {
  if (!std::isfinite(value)) return fmt::format("{}", value);

  // The decimal digits are rounded, not the binary value: 1.005f is "1.01", as it was written.
  const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significant - 1);
  const std::size_t e = scientific.find('e');
  const int kept = std::stoi(scientific.substr(e + 1)) + 1 + decimals;
  // The extra leading 0 takes a last carry, as when 9.99 becomes "10.0". For 1.005f with 2
  // decimals, `kept` is 3 and the digits are cut to "01005"; the final 5 carries and leaves
  // "0101".
  std::string digits = kept < 0 ? "0" : '0' + scientific.substr(0, e).erase(1, 1);
  digits.resize(std::max(kept, 0) + 2, '0');
  bool carry = digits.back() >= '5';
  digits.pop_back();
  for (auto digit = digits.rbegin(); carry; ++digit) {
    carry = *digit == '9';
    *digit = carry ? '0' : static_cast<char>(*digit + 1);
  }

  // A value rounded to nothing leaves an empty string here, so -0.001 with 2 decimals gives "0.00"
  // without a minus.
  digits.erase(0, digits.find_first_not_of('0'));
  const bool negative = value < 0 && !digits.empty();
  digits = fmt::format("{:0>{}}", digits, decimals + 1);
  if (decimals > 0) digits.insert(digits.size() - decimals, 1, '.');
  return Grouped(negative ? '-' + digits : digits);
}

}  // namespace

std::string FormatNumber(int value) { return Grouped(std::to_string(value)); }
std::string FormatNumber(std::int64_t value) { return Grouped(std::to_string(value)); }
std::string FormatNumber(std::uint64_t value) { return Grouped(std::to_string(value)); }
std::string FormatNumber(float value, int decimals) { return Rounded(value, 7, decimals); }
std::string FormatNumber(double value, int decimals) { return Rounded(value, 15, decimals); }

std::string FormatGeneral(float value) { return fmt::format("{:.7G}", value); }
std::string FormatGeneral(double value) { return fmt::format("{:.15G}", value); }

template <class T>
std::optional<T> Parse(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Empty text and numbers out of range set the error, "12a" stops before the end, and "inf" and
  // "nan" parse but are not finite.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The template's body is only visible here, so a further type needs its own line.
template std::optional<int> Parse(std::string_view);
template std::optional<std::int64_t> Parse(std::string_view);
template std::optional<std::uint64_t> Parse(std::string_view);
template std::optional<float> Parse(std::string_view);
template std::optional<double> Parse(std::string_view);

}  // namespace hasol
