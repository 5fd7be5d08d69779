/*
 * Times the game's program from its launch until a picture shows on the display. Each of five
 * rounds waits for a plain display, starts the watch, launches the program and looks at the screen
 * file every 2 ms. The program is ended and waited for at the close of its round, before the next
 * one looks for a plain display.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <fstream>
#include <thread>

#include "game/measurements.h"
#include "game/report.h"
#include "support/temporary_folder.h"

namespace hasol {
namespace {

namespace fs = std::filesystem;

constexpr int kStarts = 5;
constexpr double kPatienceSeconds = 30;
constexpr std::chrono::milliseconds kLookInterval{2};

/// The game's program, which stands beside this one, running on a new data folder.
class RunningGame {
 public:
  RunningGame() {
    std::string program = fs::read_symlink("/proc/self/exe").replace_filename("hasol");
    std::string option = "--data=" + data.Path().string();
    char* const arguments[] = {program.data(), option.data(), nullptr};
    // The result is an error number, 0 for success; `errno` is not used.
    if (posix_spawn(&process, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
      throw std::runtime_error("cannot start " + program);
    }
  }
  // The body runs before the members are destroyed, so the process has ended by the time its data
  // folder goes.
  ~RunningGame() {
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
  }
  // A copy would signal and await the same process a second time.
  RunningGame(const RunningGame&) = delete;
  RunningGame& operator=(const RunningGame&) = delete;

 private:
  TemporaryFolder data;
  pid_t process = 0;
};

/// An empty display and an empty window are of one colour; a row through the title is not.
bool ShowsPicture(const fs::path& screenFile) {
  // After a short read the rest stays zero, which adds one colour at most.
  std::array<std::uint32_t, 1024> pixels{};
  std::ifstream screen(screenFile, std::ios::binary);
  screen.seekg(static_cast<std::streamoff>(file_size(screenFile) / 2));
  screen.read(reinterpret_cast<char*>(pixels.data()), sizeof pixels);
  // `unique` drops only equal neighbours, so the pixels must be sorted for the count to be that of
  // the different colours.
  std::ranges::sort(pixels);
  constexpr int kFewColours = 16;
  return std::ranges::unique(pixels).begin() - pixels.begin() > kFewColours;
}

void AwaitScreen(const fs::path& screenFile, bool picture) {
  for (const Stopwatch watch; ShowsPicture(screenFile) != picture;) {
    if (watch.Seconds() > kPatienceSeconds) throw std::runtime_error("the display does not change");
    std::this_thread::sleep_for(kLookInterval);
  }
}

}  // namespace

void MeasureStart(const fs::path& screenFile) {
  std::vector<double> times;
  for (int start = 0; start < kStarts; ++start) {
    AwaitScreen(screenFile, false);
    const Stopwatch watch;
    const RunningGame game;
    AwaitScreen(screenFile, true);
    times.push_back(watch.Seconds());
  }
  ReportAtMost(
      {"from the start to the title on screen (median of five)", Percentile(times, 50), "s", 2}, 1);
}

}  // namespace hasol
