// What one address may take of a server, and how it comes back.
#include "service/server/address_limits.h"

#include <gtest/gtest.h>

namespace hasol {
namespace {

using namespace std::chrono_literals;

TEST(AddressLimits, PlacesComeBackWithTheirConnectionsAndAllowancesWithTime) {
  auto now = std::chrono::steady_clock::time_point() + 24h;
  AddressLimits limits({.connections = 2, .signUpsPerHour = 2, .couponChecksPerHour = 6},
                       [&] { return now; });
  AddressLimits::Place first = limits.Enter("a");
  const AddressLimits::Place second = limits.Enter("a");
  EXPECT_TRUE(first && second);
  EXPECT_FALSE(limits.Enter("a"));
  EXPECT_TRUE(limits.Enter("b"));
  first.reset();
  EXPECT_TRUE(limits.Enter("a"));

  EXPECT_TRUE(limits.TakeSignUp("a"));
  EXPECT_TRUE(limits.TakeSignUp("a"));
  EXPECT_FALSE(limits.TakeSignUp("a"));
  limits.GiveBackSignUp("a");
  EXPECT_TRUE(limits.TakeSignUp("a"));
  EXPECT_TRUE(limits.TakeSignUp("b"));
  now += 29min;
  EXPECT_FALSE(limits.TakeSignUp("a"));
  now += 1min;
  EXPECT_TRUE(limits.TakeSignUp("a"));
  EXPECT_FALSE(limits.TakeSignUp("a"));

  EXPECT_EQ(limits.TakeCouponChecks("a", 10), 6);
  EXPECT_EQ(limits.TakeCouponChecks("a", 1), 0);
  now += 20min;
  EXPECT_EQ(limits.TakeCouponChecks("a", 10), 2);
  // Left alone long enough, the allowance is whole again, and never more.
  now += 2h;
  EXPECT_EQ(limits.TakeCouponChecks("a", 10), 6);
}

}  // namespace
}  // namespace hasol
