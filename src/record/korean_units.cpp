/*
 * Cuts the decimal digits from the right into groups of four, one for each unit, and writes the
 * highest group with up to two below it. Working on text lets one routine serve `BigInt` and the
 * built-in integers alike.
 */
#include "record/korean_units.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/big_int.h"

namespace hasol {
namespace {

enum Unit { kOnes, kMan, kEok, kJo, kGyeong, kHae, kUnitCount };

constexpr std::string_view kUnitWords[kUnitCount] = {"", "만", "억", "조", "경", "해"};

std::string InUnits(std::string_view digits) {
  if (digits.starts_with('-')) return '-' + InUnits(digits.substr(1));

  // Each group without its leading zeros, so a zero group is empty. 해 takes all that is left.
  std::array<std::string_view, kUnitCount> groups;
  int top = kOnes;
  for (int unit = kOnes; !digits.empty(); ++unit) {
    const std::size_t length =
        unit == kHae ? digits.size() : std::min<std::size_t>(4, digits.size());
    const std::string_view group = digits.substr(digits.size() - length);
    // An all-zero group finds no digit and gets `npos`; `min` turns that into an empty view where
    // `substr` would throw.
    groups[unit] = group.substr(std::min(group.find_first_not_of('0'), length));
    digits.remove_suffix(length);
    top = unit;
  }

  std::string text;
  const auto write = [&](int unit) {
    text.append(groups[unit].empty() ? "0" : groups[unit]).append(kUnitWords[unit]);
  };
  write(top);
  if (top == kOnes) return text;

  const bool hasSecond = !groups[top - 1].empty();
  // 억 is followed by one group at most: 100'000'005 gives "1억5".
  const bool hasThird = top >= kEok && !groups[top - 2].empty() && !(top == kEok && hasSecond);
  // From 경 on, an empty middle group is written as a zero, as in "1경0조3억".
  if (hasSecond || (hasThird && top >= kGyeong)) write(top - 1);
  if (hasThird) write(top - 2);
  return text;
}

}  // namespace

std::string ChangeNumber(const BigInt& amount) { return InUnits(amount.ToString()); }

std::string ChangeNumber(std::uint64_t amount) { return InUnits(std::to_string(amount)); }

std::string ChangeNumber(int amount) {
  // 1'234'567 becomes "123만", while 999'999 stays "99만9999".
  const bool dropsOnes = amount >= 1'000'000 && amount < 100'000'000;
  return InUnits(std::to_string(dropsOnes ? amount - amount % 10'000 : amount));
}

}  // namespace hasol
