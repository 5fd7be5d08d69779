// Who gives way when a server's places or memory run short.
#include "service/server/holdings.h"

#include <gtest/gtest.h>

#include <limits>

namespace hasol {
namespace {

using Beyond = Holdings::Beyond;
constexpr double kNone = std::numeric_limits<double>::infinity();

/// One place of an account on an address, as a signed-in connection holds it.
std::vector<Holdings::Level> Seat(const std::string& account, const std::string& address) {
  return {{"account " + account, 2, Beyond::CutOldest}, {address, kNone}};
}

TEST(Holdings, AnAccountBeyondItsCapEndsItsOwnOldest) {
  const auto places = std::make_shared<Holdings>(100, 1);
  std::vector<std::string> cut;
  const auto take = [&](const std::string& name, const std::string& address) {
    return places->Take(Seat("a", address), 1, [&, name] { cut.push_back(name); });
  };
  const Holdings::Holding first = take("first", "1.1.1.1");
  const Holdings::Holding second = take("second", "1.1.1.2");
  const Holdings::Holding third = take("third", "1.1.1.3");
  EXPECT_TRUE(first && second && third);
  EXPECT_EQ(cut, std::vector<std::string>{"first"});
  EXPECT_EQ(places->Of("account a"), 2);
  EXPECT_EQ(places->Of("1.1.1.1"), 0);
  EXPECT_EQ(places->Total(), 2);
}

TEST(Holdings, AFullServerTakesANewcomersPlaceFromWhoeverHoldsMostButNeverFromALoneHolder) {
  const auto places = std::make_shared<Holdings>(4, 1);
  std::vector<std::string> cut;
  std::vector<Holdings::Holding> held;
  const auto take = [&](const std::string& account, const std::string& address) {
    Holdings::Holding holding =
        places->Take(Seat(account, address), 1, [&, account] { cut.push_back(account); });
    if (holding) held.push_back(holding);
    return holding != nullptr;
  };
  // Three accounts on one address, and a player alone on another.
  for (const char* account : {"x1", "x2", "x3"}) EXPECT_TRUE(take(account, "6.6.6.6"));
  EXPECT_TRUE(take("honest", "1.1.1.1"));
  // Whoever comes next takes the place of the crowded address's oldest: even one of its own.
  EXPECT_TRUE(take("newcomer", "2.2.2.2"));
  EXPECT_TRUE(take("x4", "6.6.6.6"));
  EXPECT_EQ(cut, (std::vector<std::string>{"x1", "x2"}));
  EXPECT_TRUE(take("another", "3.3.3.3"));
  EXPECT_EQ(cut.back(), "x3");
  // Now everybody holds one place: nobody gives way, and a refusal takes nothing.
  EXPECT_FALSE(places->WouldTake(Seat("late", "4.4.4.4"), 1));
  EXPECT_FALSE(take("late", "4.4.4.4"));
  EXPECT_EQ(cut.size(), 3u);
  EXPECT_EQ(places->Total(), 4);
  EXPECT_EQ(places->Of("4.4.4.4"), 0);
}

TEST(Holdings, MemoryBeyondACapIsRefusedAndBeyondTheWholeTheLargestGivesWay) {
  const auto bytes = std::make_shared<Holdings>(10, 0);
  int cuts = 0;
  const auto claim = [&](const std::string& address, double amount) {
    return bytes->Take({{address, 6}, {"block", 8}}, amount, [&] { ++cuts; });
  };
  Holdings::Holding first = claim("a", 5);
  EXPECT_TRUE(first);
  EXPECT_FALSE(claim("a", 2));  // beyond the address's 6
  EXPECT_FALSE(claim("b", 4));  // beyond the block's 8
  EXPECT_EQ(bytes->Total(), 5);
  const Holdings::Holding other = bytes->Take({{"c", 6}}, 4, [&] { ++cuts; });
  const Holdings::Holding last = bytes->Take({{"d", 6}}, 3, [&] { ++cuts; });
  EXPECT_TRUE(other && last);  // 12 of 10: the block, with 5, gives way to d's 3
  EXPECT_EQ(cuts, 1);
  EXPECT_EQ(bytes->Of("block"), 0);
  EXPECT_EQ(bytes->Total(), 7);
  // A claim that would itself hold most is refused rather than cut others.
  EXPECT_FALSE(bytes->Take({{"e", 20}}, 5, [&] { ++cuts; }));
  EXPECT_EQ(cuts, 1);
  first.reset();  // a holding that was cut gives back nothing more
  EXPECT_EQ(bytes->Total(), 7);
}

}  // namespace
}  // namespace hasol
