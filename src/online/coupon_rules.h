// The three kinds of coupon, how a code is told to be one of them, and what each pays.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hasol {

class DbValue;

enum class CouponKind { None, Forum, Web, Partner };

/// By its length in characters.
CouponKind KindOfCoupon(std::string_view code);

// Forum coupons are known by their position in the operator's list.

/// The codes under "coupon_11" to "coupon_30", in the order of the node's children.
std::vector<std::string> ReadForumCodes(const DbValue& couponNode);
int ForumCouponSpecial(int position);

// Web coupons are known by the number that the web service answers, less one.

/// The premium currency that each pays; 0 stands for a heroic item.
inline constexpr std::array<int, 10> kWebCouponSpecial{220, 220, 110, 220,  0,
                                                       400, 200, 500, 1000, 100};

std::string WebCouponTarget(std::string_view code);
/// Nothing unless the reply is the number of a coupon.
std::optional<int> ReadWebCouponIndex(std::string_view reply);

inline constexpr int kPartnerBonusSpecial = 220;

}  // namespace hasol
