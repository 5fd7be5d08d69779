// What one address may take of a server, and how it comes back.
#include "service/server/address_limits.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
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

/// Addresses of one /48: two /64s of one /56, a third there, one of another /56, one of a third,
/// and then one of another /48 and an IPv4 address.
const std::vector<std::string> kBlockWalk{
    "2001:db8:1:1::1",   "2001:db8:1:2::1", "2001:db8:1:3::1", "2001:db8:1:100::1",
    "2001:db8:1:200::1", "2001:db8:2:1::1", "203.0.113.7",
};
/// Of an address that may take two, a /56 four and a /48 six, each taking three in turn.
const std::vector<int> kBlockWalkTaken{2, 2, 0, 2, 0, 2, 2};

TEST(AddressLimits, EveryAllowanceOfAnAddressIsSharedByItsBlocks) {
  const auto now = std::chrono::steady_clock::time_point() + 24h;
  const AddressAllowances allowances{.signUpsPerHour = 2,
                                     .couponChecksPerHour = 2,
                                     .sentBytesPerSecond = 1e-6,
                                     .sentBurstBytes = 1.8,
                                     .requestsPerSecond = 1e-6,
                                     .requestBurst = 1.8,
                                     .sharePer56 = 2,
                                     .sharePer48 = 3};
  // Whether one more may be taken now.
  using Take = std::function<bool(AddressLimits&, const std::string&)>;
  const std::vector<std::pair<const char*, Take>> cases{
      {"sign-ups",
       [](AddressLimits& limits, const std::string& at) { return limits.TakeSignUp(at); }},
      {"coupon checks", [](AddressLimits& limits,
                           const std::string& at) { return limits.TakeCouponChecks(at, 1) == 1; }},
      // These go through while what has been spent is within the burst, at every level, and are
      // counted then.
      {"bytes sent",
       [&](AddressLimits& limits, const std::string& at) {
         return limits.CountSent(at, 0) == now && limits.CountSent(at, 1) >= now;
       }},
      {"requests",
       [&](AddressLimits& limits, const std::string& at) {
         return limits.CountRequests(at, 0) == now && limits.CountRequests(at, 1) >= now;
       }},
  };
  for (const auto& [allowance, take] : cases) {
    AddressLimits limits(allowances, [&] { return now; });
    std::vector<int> taken;
    for (const std::string& ip : kBlockWalk) {
      int count = 0;
      for (int i = 0; i < 3; ++i) count += take(limits, PeerOf(ip)) ? 1 : 0;
      taken.push_back(count);
    }
    EXPECT_EQ(taken, kBlockWalkTaken) << allowance;
  }

  // What a block refused, its address keeps, and a sign-up given back is given back to all.
  AddressLimits limits(allowances, [&] { return now; });
  const std::string first = PeerOf("2001:db8:1:1::1");
  const std::string second = PeerOf("2001:db8:1:2::1");
  const std::string third = PeerOf("2001:db8:1:3::1");
  EXPECT_EQ(limits.TakeCouponChecks(first, 2) + limits.TakeCouponChecks(second, 2), 4);
  EXPECT_EQ(limits.TakeCouponChecks(third, 2), 0);
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(limits.TakeSignUp(first) && limits.TakeSignUp(second));
  limits.GiveBackSignUp(second);
  EXPECT_TRUE(limits.TakeSignUp(third));
  EXPECT_FALSE(limits.TakeSignUp(third));
}

TEST(AddressLimits, AnAddresssRequestsBeyondItsBurstTakeTurnsAtItsRate) {
  auto now = std::chrono::steady_clock::time_point() + 24h;
  AddressLimits limits({.requestsPerSecond = 100, .requestBurst = 200}, [&] { return now; });
  EXPECT_EQ(limits.CountRequests("a", 150), now);
  EXPECT_EQ(limits.CountRequests("a", 100), now + 500ms);
  EXPECT_EQ(limits.CountRequests("a", 100), now + 1500ms);
  EXPECT_EQ(limits.CountRequests("b", 300), now + 1s);
  now += 1s;
  EXPECT_EQ(limits.CountRequests("a", 0), now + 500ms);
}

}  // namespace
}  // namespace hasol
