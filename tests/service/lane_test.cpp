// How a lane shares its thread between the senders of its tasks.
#include "service/server/lane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace hasol {
namespace {

using namespace std::chrono_literals;

/// Runs groups of tasks, each a sender's name, on the lane's thread; the first group waits until
/// `Start`, so that the others can be lined up behind it.
class Recorder {
 public:
  explicit Recorder(std::size_t fullWeight)
      : lane(fullWeight, [this](std::vector<std::string>& group) {
          if (std::exchange(first, false)) started.get_future().wait();
          const std::lock_guard lock(mutex);
          for (std::string& task : group) taken.push_back(std::move(task));
          if (taken.size() >= expected) done.set_value();
        }) {}

  void Start(std::size_t tasks) {
    expected = tasks;
    started.set_value();
    done.get_future().wait();
  }

  Lane<std::string> lane;
  std::vector<std::string> taken;

 private:
  bool first = true;
  std::size_t expected = 0;
  std::promise<void> started;
  std::promise<void> done;
  std::mutex mutex;
};

TEST(Lane, ASenderWhoHasJustComeGoesBeforeTheTasksThatOthersHaveWaiting) {
  Recorder recorder(64);
  recorder.lane.Push("blocker", 1, "blocker");
  std::this_thread::sleep_for(10ms);
  for (int i = 0; i < 50; ++i) recorder.lane.Push("heavy", 32, "heavy");
  for (int i = 0; i < 50; ++i) recorder.lane.Push("many", 1, "many");
  recorder.lane.Push("newcomer", 2, "newcomer");
  recorder.Start(102);
  const std::vector<std::string>& taken = recorder.taken;
  // Nothing is lost, each sender's come in their order, and the newcomer is among the first.
  ASSERT_EQ(taken.size(), 102u);
  const auto newcomer = std::ranges::find(taken, "newcomer") - taken.begin();
  EXPECT_LE(newcomer, 4);
  // The two who keep it busy share it by weight: the light one's fifty of a weight of one each
  // come before the second of the heavy one's of thirty-two, and half of them before the first.
  const auto heavy = std::ranges::find(taken, "heavy");
  EXPECT_GT(heavy - taken.begin(), 25);
  EXPECT_EQ(std::count(taken.begin(), std::find(heavy + 1, taken.end(), "heavy"), "many"), 50);
  EXPECT_EQ(std::ranges::count(taken, "heavy"), 50);
}

TEST(Lane, ATaskLeftForLaterIsTakenNoSoonerThanItsTime) {
  Recorder recorder(64);
  recorder.lane.Push("blocker", 1, "blocker");
  const auto due = std::chrono::steady_clock::now() + 200ms;
  recorder.lane.PushAt("later", 1, "a", due);
  recorder.lane.Push("now", 1, "a");
  recorder.Start(3);
  EXPECT_GE(std::chrono::steady_clock::now(), due);
  EXPECT_EQ(recorder.taken, (std::vector<std::string>{"blocker", "now", "later"}));
}

// The lane's own thread's time, not its caller's: the caller only waits.
TEST(Lane, TellsTheProcessorTimeOfItsOwnThread) {
  const auto ownTime = [] {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
  };
  std::promise<std::chrono::nanoseconds> worked;
  Lane<int> lane(1, [&](std::vector<int>&) {
    const auto begun = ownTime();
    while (ownTime() - begun < 30ms) {
    }
    worked.set_value(ownTime());
  });
  EXPECT_LT(lane.ProcessorTime(), 30ms);
  lane.Push(1, 1);
  const auto atLeast = worked.get_future().get();
  EXPECT_GE(lane.ProcessorTime(), atLeast);
}

}  // namespace
}  // namespace hasol
