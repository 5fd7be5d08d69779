/*
 * Keeps a Boost `cpp_int` in the raw bytes of `storage`: the default constructor, to which the
 * others delegate, builds it there, and `Value` reaches it until the destructor ends it.
 * Arithmetic and comparison go straight to that number, while the conversions from and to floating
 * point clamp what is out of range.
 */
#include "platform/big_int.h"

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <new>

#include "platform/numbers.h"

namespace hasol {

struct BigInt::Number {
  boost::multiprecision::cpp_int n;
};

BigInt::BigInt() {
  // Stops the build if the library's number outgrows the bytes that the header reserves.
  static_assert(sizeof(Number) <= sizeof(storage) && alignof(Number) <= alignof(BigInt));
  new (storage) Number;
}

BigInt::BigInt(bool negative, std::uint64_t magnitude) : BigInt() {
  Value().n = magnitude;
  if (negative) Value().n = -Value().n;
}

BigInt::BigInt(const BigInt& other) : BigInt() { *this = other; }

BigInt& BigInt::operator=(const BigInt& other) {
  if (this != &other) Value() = other.Value();
  return *this;
}

BigInt::~BigInt() { Value().~Number(); }

BigInt::Number& BigInt::Value() { return *std::launder(reinterpret_cast<Number*>(storage)); }

const BigInt::Number& BigInt::Value() const {
  return *std::launder(reinterpret_cast<const Number*>(storage));
}

BigInt BigInt::Truncated(double value) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  BigInt result;
  // NaN skips the assignment and leaves the 0 that `result` began with.
  if (!std::isnan(value))
    result.Value().n.assign(std::trunc(std::clamp(value, -kLargest, kLargest)));
  return result;
}

std::string BigInt::ToString() const { return Value().n.str(); }

float BigInt::ToFloat() const {
  constexpr float kLargest = std::numeric_limits<float>::max();
  // Without a parsed value the sign alone picks the end of the range.
  return Parse<float>(ToString()).value_or(Value().n < 0 ? -kLargest : kLargest);
}

BigInt& BigInt::operator+=(const BigInt& other) {
  Value().n += other.Value().n;
  return *this;
}

BigInt& BigInt::operator-=(const BigInt& other) {
  Value().n -= other.Value().n;
  return *this;
}

BigInt& BigInt::operator*=(const BigInt& other) {
  Value().n *= other.Value().n;
  return *this;
}

std::strong_ordering BigInt::operator<=>(const BigInt& other) const {
  return Value().n.compare(other.Value().n) <=> 0;
}

}  // namespace hasol
