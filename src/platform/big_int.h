// A signed integer of any size, for damage and hit points. The library behind it is slow to
// compile, so it is kept out of this header; small values still need no allocation.
#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>

namespace hasol {

class BigInt {
 public:
  BigInt();
  template <std::integral T>
  BigInt(T value)
      : BigInt(value < 0, value < 0 ? 0 - std::uint64_t(value) : std::uint64_t(value)) {}
  BigInt(const BigInt& other);
  BigInt& operator=(const BigInt& other);
  ~BigInt();

  /// Toward zero. An infinity counts as the largest double, NaN as 0.
  static BigInt Truncated(double value);

  std::string ToString() const;
  /// The float nearest to the decimal text; the largest one if it is beyond the range.
  float ToFloat() const;

  BigInt& operator+=(const BigInt& other);
  BigInt& operator-=(const BigInt& other);
  BigInt& operator*=(const BigInt& other);
  friend BigInt operator+(BigInt a, const BigInt& b) { return a += b; }
  friend BigInt operator-(BigInt a, const BigInt& b) { return a -= b; }
  friend BigInt operator*(BigInt a, const BigInt& b) { return a *= b; }
  std::strong_ordering operator<=>(const BigInt& other) const;
  bool operator==(const BigInt& other) const { return std::is_eq(*this <=> other); }

 private:
  struct Number;

  BigInt(bool negative, std::uint64_t magnitude);
  Number& Value();
  const Number& Value() const;

  alignas(16) std::byte storage[32];
};

}  // namespace hasol
