#include "service/world/chat_rate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "service/net/address.h"

namespace hasol {
namespace {

using namespace std::chrono_literals;

TEST(ChatLimits, ABurstThenOneEveryFewSecondsForEachAccountAndForItsAddress) {
  std::chrono::steady_clock::time_point now{1h};
  ChatLimits limits({.account = {5, 20}, .address = {7, 60}}, [&] { return now; });
  EXPECT_EQ(limits.Take("a", "1.2.3.4", 8), 5);
  now += 2900ms;
  EXPECT_EQ(limits.Take("a", "1.2.3.4", 1), 0);
  now += 100ms;
  EXPECT_EQ(limits.Take("a", "1.2.3.4", 2), 1);
  // Whatever was not used comes back.
  limits.GiveBack("a", "1.2.3.4", 1);
  EXPECT_EQ(limits.Take("a", "1.2.3.4", 2), 1);
  // The address has spent six of its seven and earned three back, so another account there has
  // four; elsewhere it has its whole burst, and without an address too.
  EXPECT_EQ(limits.Take("b", "1.2.3.4", 5), 4);
  EXPECT_EQ(limits.Take("c", "5.6.7.8", 9), 5);
  EXPECT_EQ(limits.Take("d", "", 9), 5);
  // Long after, all is whole again, also once the idle ones have been forgotten.
  now += 10min;
  EXPECT_EQ(limits.Take("a", "1.2.3.4", 9), 5);
}

TEST(ChatLimits, TheAddressesOfABlockShareItsPosts) {
  const std::chrono::steady_clock::time_point now{1h};
  ChatLimits limits({.account = {100, 0}, .address = {2, 1e-6}, .sharePer56 = 2, .sharePer48 = 3},
                    [&] { return now; });
  // Two /64s of one /56, a third there, one of another /56, one of a third, and then one of
  // another /48 and an IPv4 address, each with an account of its own.
  const std::vector<std::string> walk{
      "2001:db8:1:1::1",   "2001:db8:1:2::1", "2001:db8:1:3::1", "2001:db8:1:100::1",
      "2001:db8:1:200::1", "2001:db8:2:1::1", "203.0.113.7",
  };
  std::vector<int> taken;
  for (const std::string& ip : walk) taken.push_back(limits.Take(ip, PeerOf(ip), 3));
  EXPECT_EQ(taken, (std::vector{2, 2, 0, 2, 0, 2, 2}));
  // What was given back comes back to the blocks too.
  limits.GiveBack(walk[1], PeerOf(walk[1]), 1);
  EXPECT_EQ(limits.Take(walk[2], PeerOf(walk[2]), 3), 1);
}

}  // namespace
}  // namespace hasol
