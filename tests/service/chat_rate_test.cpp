#include "service/world/chat_rate.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace hasol
