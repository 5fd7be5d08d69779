// A late game is left to itself for hours, but for a gate battle and a duel now and then.

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "support/flow_test.h"
#include "support/prepared_records.h"
#include "whole/habits.h"
#include "whole/run_size.h"

namespace hasol {
namespace {

using namespace std::chrono_literals;

constexpr double kMostGrowth = 1.05;
constexpr auto kTimeBetweenFights = 10min;

/// Means over an hour, since a single moment may fall into a march or into a rain of coins.
struct Footprint {
  double objects = 0, routines = 0, heapMegabytes = 0, residentMegabytes = 0;
};

constexpr double kMegabyte = 1 << 20;

double HeapMegabytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
}

double ResidentMegabytes() {
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

class LeftRunning : public FlowTest {
 protected:
  Footprint PlayAnHour() {
    double objects = 0, routines = 0, samples = 0;
    for (auto played = 0min; played < 1h; played += kTimeBetweenFights) {
      const auto nextFights = Now() + kTimeBetweenFights;
      ReturnToMainScreen(*this);
      Fight(*this, kGateBattle);
      Fight(*this, kDuel);
      for (; Now() < nextFights; ++samples) {
        Wait(1);
        const GameStats stats = Stats();
        objects += stats.objects;
        routines += stats.routines;
      }
    }
    return {objects / samples, routines / samples, HeapMegabytes(), ResidentMegabytes()};
  }
};

TEST_F(LeftRunning, NothingGrowsAfterTheFirstHour) {
  StoredValues record = LateRecord();
  record["49_castle_ticket"] = "100000";
  record["58_once_package"] = "0,0,0,0,1";  // Fever starts by itself.
  // A change of duel class would change his strength, and with it how much there is to do.
  record["65_pvp_class"] = "12";
  record["66_pvp_score"] = "100000";
  StartWith(record);

  const int hours = RunSize("HASOL_HOURS", 4);
  Footprint first;
  for (int hour = 1; hour <= hours; ++hour) {
    const std::string kills = Stored("47_dead_enemy");
    const Footprint now = PlayAnHour();
    if (hour == 1) first = now;
    fmt::print("hour {}: {:.0f} objects, {:.1f} routines, {:.2f} MB of heap, {:.1f} MB resident\n",
               hour, now.objects, now.routines, now.heapMegabytes, now.residentMegabytes);
    EXPECT_NE(Stored("47_dead_enemy"), kills);
    EXPECT_LE(now.objects, first.objects * kMostGrowth);
    EXPECT_LE(now.routines, first.routines * kMostGrowth);
    EXPECT_LE(now.heapMegabytes, first.heapMegabytes * kMostGrowth);
    EXPECT_LE(now.residentMegabytes, first.residentMegabytes * kMostGrowth);
  }
  const std::string fights = std::to_string(hours * (1h / kTimeBetweenFights));
  EXPECT_EQ(Stored("54_castle_total"), fights);
  EXPECT_EQ(Stored("55_pvp_total"), fights);
}

}  // namespace
}  // namespace hasol
