// What one address may take of a server, and how it comes back.
#include "service/server/address_limits.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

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

TEST(AddressLimits, AnAddressHoldsNoMorePlacesThanItMayWhenTheyAreSoughtOnManyThreads) {
  AddressLimits limits({.connections = 5});
  std::atomic<int> held = 0;
  std::atomic<int> most = 0;
  {
    std::vector<std::jthread> threads;
    for (int t = 0; t < 8; ++t) {
      threads.emplace_back([&, t] {
        for (int i = 0; i < 2000; ++i) {
          const std::string other = fmt::format("b{}-{}", t, i % 300);
          const AddressLimits::Place place = limits.Enter("a");
          EXPECT_TRUE(limits.Enter(other));
          if (!place) continue;
          const int now = ++held;
          most = std::max(most.load(), now);
          --held;
        }
      });
    }
  }
  EXPECT_LE(most, 5);
  EXPECT_GT(most, 0);
  EXPECT_EQ(held, 0);
  // Every place has come back.
  std::vector<AddressLimits::Place> places;
  for (int i = 0; i < 5; ++i) places.push_back(limits.Enter("a"));
  EXPECT_TRUE(std::ranges::all_of(places, [](const auto& place) { return place != nullptr; }));
  EXPECT_FALSE(limits.Enter("a"));
}

}  // namespace
}  // namespace hasol
