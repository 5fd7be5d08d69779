/*
 * Plays an hour of game time without a window and reports its speed against real time, its
 * processor time and the peak memory. The heaviest scene is then checked again, and its quests are
 * timed alone.
 */
#include <fmt/core.h>

#include <fstream>

#include "game/measurements.h"
#include "game/report.h"
#include "game/subject.h"
#include "growth/quest_manager.h"
#include "platform/engine.h"
#include "record/data_manager.h"

namespace hasol {
namespace {

constexpr double kGameSeconds = 3600;
constexpr double kMostMegabytes = 60;

/// All that the process has had resident at once, the libraries' pages included.
double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    // The figure is read only after the matching word. 50,000 kibibytes become 50,000 × 0.001024 =
    // 51.2 MB.
    if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes) return kibibytes * 1024e-6;
  }
  throw std::runtime_error("the system does not tell the peak memory");
}

void PlayAnHour(Subject& subject, std::string_view scene, double leastSpeed) {
  // A reference, so that the later subtraction sees the count after the hour, while `killsBefore`
  // keeps the old one.
  const int& kills = subject.Game().dataMgr->totalDeadEnemy;
  const int killsBefore = kills;
  const Stopwatch watch, processor(CLOCK_PROCESS_CPUTIME_ID);
  subject.Wait(kGameSeconds);
  const double speed = kGameSeconds / watch.Seconds();

  // A reading holds only a view of its title, so the string needs a name to outlive this
  // statement.
  const std::string title =
      fmt::format("{}, undrawn (an hour, {} kills)", scene, kills - killsBefore);
  ReportAtLeast({title, speed, "× real time"}, leastSpeed);
  Report({"the same by processor time", kGameSeconds / processor.Seconds(), "× real time"});
  ReportAtMost({fmt::format("{}, peak memory", scene), PeakMegabytes(), "MB", 1}, kMostMegabytes);
}

void MeasureHiddenQuests(QuestManager& quests) {
  constexpr int kFrames = 1'000'000;
  const Stopwatch watch;
  for (int frame = 0; frame < kFrames; ++frame) quests.Update(Engine::kFrameSeconds);
  // Two seconds for the million updates would be 2 µs each.
  Report({"twenty hidden quests, a frame", watch.Seconds() * 1e6 / kFrames, "µs", 2});
}

}  // namespace

void MeasureNewAccount() {
  Subject subject;
  subject.Start();
  PlayAnHour(subject, "new account", 1000);
}

void MeasureHeaviestScene() {
  Subject subject;
  subject.StartHeaviestScene();
  PlayAnHour(subject, "heaviest scene", 300);
  subject.CheckHeaviestScene();
  MeasureHiddenQuests(*subject.Game().questMgr);
}

}  // namespace hasol
