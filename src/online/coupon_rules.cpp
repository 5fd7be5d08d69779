/*
 * Sorts codes by length, tells what forum coupons pay and turns web codes and replies into the
 * forms needed.
 */
#include "online/coupon_rules.h"

#include <fmt/core.h>

#include "platform/db_value.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace hasol {
namespace {

constexpr int kShortestCode = 3;
constexpr int kWebCodeLength = 15;
constexpr int kFirstForumKey = 11;
constexpr int kLastForumKey = 30;
constexpr int kRichForumPosition = 12;

bool IsForumKey(std::string_view key) {
  for (int number = kFirstForumKey; number <= kLastForumKey; ++number) {
    if (key == fmt::format("coupon_{}", number)) return true;
  }
  return false;
}

bool IsLetterOrDigit(char byte) {
  return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
         (byte >= 'a' && byte <= 'z');
}

}  // namespace

// Lengths 3 to 14 are Forum, 15 is Web and 16 or more is Partner.
CouponKind KindOfCoupon(std::string_view code) {
  const int length = CountCharacters(code);
  if (length < kShortestCode) return CouponKind::None;
  if (length < kWebCodeLength) return CouponKind::Forum;
  return length == kWebCodeLength ? CouponKind::Web : CouponKind::Partner;
}

std::vector<std::string> ReadForumCodes(const DbValue& couponNode) {
  std::vector<std::string> codes;
  for (const auto& [key, code] : couponNode.Children()) {
    // Other children are skipped and take no position, so a missing key moves later codes up by
    // one.
    if (IsForumKey(key)) codes.push_back(code.Text());
  }
  return codes;
}

int ForumCouponSpecial(int position) {
  // Positions count from 0: 0 to 11 pay 100, 12 pays 600 and later ones 200.
  if (position < kRichForumPosition) return 100;
  return position == kRichForumPosition ? 600 : 200;
}

std::string WebCouponTarget(std::string_view code) {
  std::string target = "/coupon/find/";
  for (const char byte : code) {
    // The cast keeps bytes above 0x7F from being negative, so each gives two hex digits; '-'
    // becomes %2D.
    target += IsLetterOrDigit(byte) ? std::string(1, byte)
                                    : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
  }
  return target;
}

std::optional<int> ReadWebCouponIndex(std::string_view reply) {
  const int number = Parse<int>(reply).value_or(0);
  // An unreadable reply counts as 0 and is refused; 5 gives index 4.
  if (number < 1 || number > std::ssize(kWebCouponSpecial)) return std::nullopt;
  return number - 1;
}

}  // namespace hasol
