#include "service/world/web.h"

#include <charconv>

#include "platform/clock.h"

namespace hasol {
namespace {

constexpr std::string_view kCouponTarget = "/coupon/find/";
constexpr std::int64_t kWebCoupons = 10;
constexpr std::string_view kNoCoupon = "false";

std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string_view digits = text.substr(i + 1, 2);
    unsigned char byte = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
    const bool escaped = text[i] == '%' && end - digits.data() == 2;
    decoded += escaped ? static_cast<char>(byte) : text[i];
    if (escaped) i += 2;
  }
  return decoded;
}

std::string FindCoupon(Tree& tree, const std::string& code) {
  if (!IsValidKey(code) || code.size() > kMaxPathBytes) return std::string(kNoCoupon);
  const std::int64_t number = AsInteger(tree.Get({"WebCoupons", code})).value_or(0);
  return number >= 1 && number <= kWebCoupons ? std::to_string(number) : std::string(kNoCoupon);
}

}  // namespace

bool IsCouponCheck(std::string_view target) { return target.starts_with(kCouponTarget); }

bool IsNoCoupon(std::string_view body) { return body == kNoCoupon; }

std::optional<std::string> AnswerWebRequest(Tree& tree, std::chrono::sys_seconds now,
                                            std::string_view target) {
  if (target == "/time") return FormatKoreanTime(now);
  if (!target.starts_with(kCouponTarget)) return std::nullopt;
  return FindCoupon(tree, PercentDecoded(target.substr(kCouponTarget.size())));
}

}  // namespace hasol
