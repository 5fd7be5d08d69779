// What one address may take of a server, and how it comes back.
#include "service/server/address_limits.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "service/net/address.h"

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

TEST(AddressLimits, AnIPv6AddressIsCountedByItsFirst64BitsAndInItsBlocks) {
  struct Case {
    const char* ip;
    const char* peer;
    std::vector<std::string> blocks;
  };
  const std::vector<Case> cases{
      {"203.0.113.7", "203.0.113.7", {}},
      {"::ffff:203.0.113.7", "203.0.113.7", {}},
      {"2001:db8:1:2:aaaa:bbbb:cccc:dddd",
       "2001:db8:1:2::/64",
       {"2001:db8:1::/56", "2001:db8:1::/48"}},
      // Another device of the same /64.
      {"2001:db8:1:2::1", "2001:db8:1:2::/64", {"2001:db8:1::/56", "2001:db8:1::/48"}},
      // Another /64 of the same /56, and one of another /56 of the same /48.
      {"2001:db8:1:ff::1", "2001:db8:1:ff::/64", {"2001:db8:1::/56", "2001:db8:1::/48"}},
      {"2001:db8:1:100::1", "2001:db8:1:100::/64", {"2001:db8:1:100::/56", "2001:db8:1::/48"}},
      {"::1", "::/64", {"::/56", "::/48"}},
      {"not an address", "", {}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(PeerOf(test.ip), test.peer) << test.ip;
    EXPECT_EQ(BlocksOf(test.peer), test.blocks) << test.ip;
  }
}

TEST(AddressLimits, TheAddressesOfABlockShareItsCap) {
  AddressLimits limits({.connections = 2, .connectionsPer56 = 3, .connectionsPer48 = 5});
  std::vector<AddressLimits::Place> held;
  const auto enter = [&](const std::string& ip) {
    AddressLimits::Place place = limits.Enter(PeerOf(ip));
    if (place) held.push_back(place);
    return place != nullptr;
  };
  EXPECT_TRUE(enter("2001:db8:1:1::1"));
  EXPECT_TRUE(enter("2001:db8:1:1::2"));
  EXPECT_FALSE(enter("2001:db8:1:1::3"));
  EXPECT_TRUE(enter("2001:db8:1:2::1"));
  // The /56 is full, though its second /64 is not.
  EXPECT_FALSE(enter("2001:db8:1:2::2"));
  EXPECT_TRUE(enter("2001:db8:1:100::1"));
  EXPECT_TRUE(enter("2001:db8:1:200::1"));
  // The /48 is full; another is not, nor is IPv4.
  EXPECT_FALSE(enter("2001:db8:1:300::1"));
  EXPECT_TRUE(enter("2001:db8:2:300::1"));
  EXPECT_TRUE(enter("203.0.113.7"));
  EXPECT_TRUE(enter("203.0.113.7"));
  EXPECT_FALSE(enter("203.0.113.7"));
  // An address that was turned away took nothing from its blocks; a place that is given back
  // gives back its blocks'.
  held.erase(held.begin() + 2);
  EXPECT_TRUE(enter("2001:db8:1:2::2"));
}

TEST(AddressLimits, AnAddressIsSentItsBurstAtOnceAndThenItsRate) {
  auto now = std::chrono::steady_clock::time_point() + 24h;
  AddressLimits limits({.sentBytesPerSecond = 1000, .sentBurstBytes = 5000}, [&] { return now; });
  EXPECT_EQ(limits.CountSent("a", 3000), now);
  EXPECT_EQ(limits.CountSent("a", 2000), now);
  // One message beyond the burst still goes out whole, and the next waits until it has drained.
  EXPECT_EQ(limits.CountSent("a", 1500), now + 1500ms);
  EXPECT_EQ(limits.CountSent("b", 6000), now + 1s);
  now += 1s;
  EXPECT_EQ(limits.CountSent("a", 0), now + 500ms);
  now += 500ms;
  EXPECT_EQ(limits.CountSent("a", 0), now);
  // Left alone, the address has its whole burst again, and never more.
  now += 1h;
  EXPECT_EQ(limits.CountSent("a", 5000), now);
  EXPECT_GT(limits.CountSent("a", 1), now);
}

}  // namespace
}  // namespace hasol
