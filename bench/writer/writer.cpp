// What the one writer of a SQLite world spends on a save, without a server around it: the players
// of a load run, all signed in, save gold and experience in groups, as a server's writer takes the
// batches that wait. Its commits do not wait for the disk, as a server's do not: a thread of the
// store's own flushes the log behind them. Prints the time a save takes, the writer's processor
// time for it, and the pages that it adds to the write-ahead log.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <string_view>

#include "../service/population.h"
#include "service/tree/sqlite_store.h"
#include "service/world/service.h"

namespace hasol::load {
namespace {

namespace fs = std::filesystem;
using Kind = Request::Kind;

/// Beyond it the store may start the log again, which then no longer counts the pages.
constexpr int kMostSaves = 4000;

struct Options {
  fs::path folder;
  int players = 19000;
  int group = 64;
  int saves = kMostSaves;
  /// A profiler's control fifo, told to sample only the timed saves; its answers come on the
  /// same path with ".ack" after it.
  fs::path profilerControl;
};

/// Tells a profiler listening on `control` to "enable" or "disable" its sampling, and waits for it
/// to have done so.
void TellProfiler(const fs::path& control, std::string_view command) {
  if (control.empty()) return;
  std::ofstream(control) << command << '\n' << std::flush;
  std::string answer;
  std::getline(std::ifstream(control.string() + ".ack"), answer);
}

void Run(const Options& options) {
  fs::remove_all(options.folder);
  std::vector<Resident> residents = Populate(*OpenSqliteStore(options.folder), options.players);
  Service service(OpenSqliteStore(options.folder), SystemTime);
  const std::shared_ptr<Flushes> flushes = service.CommitWithoutFlush();
  std::vector<Session> sessions(residents.size());
  const auto execute = [&](std::vector<Job>& jobs) {
    std::vector<Job*> pointers;
    for (Job& job : jobs) pointers.push_back(&job);
    service.Execute(pointers);
  };
  for (std::size_t first = 0; first < residents.size(); first += options.group) {
    std::vector<Job> jobs;
    const std::size_t end = std::min(residents.size(), first + options.group);
    for (std::size_t i = first; i < end; ++i) {
      jobs.push_back({{}, {1, {{Kind::SignIn, residents[i].key}}}});
    }
    execute(jobs);
    for (std::size_t i = first; i < end; ++i) sessions[i] = jobs[i - first].session;
  }

  // Every save after the first of a player finds his rows kept by the writer, as in play.
  std::vector<std::int64_t> batches(residents.size(), 1);
  const auto save = [&](const std::vector<std::size_t>& who) {
    std::vector<Job> jobs;
    for (const std::size_t i : who) {
      const std::int64_t number = ++batches[i];
      const DbValue progress(std::to_string(number));
      jobs.push_back({sessions[i],
                      {number,
                       {{Kind::Write, residents[i].RecordPath("14_gold"), progress},
                        {Kind::Write, residents[i].RecordPath("13_player_exp"), progress}}}});
    }
    execute(jobs);
    for (std::size_t j = 0; j < jobs.size(); ++j) {
      if (jobs[j].answers.at(0).outcome != Answer::Outcome::Ok) {
        throw std::runtime_error("a save was not saved");
      }
      sessions[who[j]] = jobs[j].session;
    }
  };
  std::vector<std::size_t> order(residents.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::mt19937 random(1);
  std::ranges::shuffle(order, random);
  for (std::size_t first = 0; first < order.size(); first += options.group) {
    save({order.begin() + first, order.begin() + std::min(order.size(), first + options.group)});
  }

  const auto timed = [&](const std::function<void()>& afterEach) {
    std::ranges::shuffle(order, random);
    int saved = 0;
    for (std::size_t first = 0; saved < options.saves; first += options.group) {
      const std::size_t count = std::min<std::size_t>(options.group, options.saves - saved);
      std::vector<std::size_t> who;
      for (std::size_t j = 0; j < count; ++j) who.push_back(order[(first + j) % order.size()]);
      save(who);
      afterEach();
      saved += static_cast<int>(count);
    }
  };
  const auto processorMicros = [] {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
  };
  const auto began = std::chrono::steady_clock::now();
  TellProfiler(options.profilerControl, "enable");
  const double processorBefore = processorMicros();
  timed([] {});
  const double processor = processorMicros() - processorBefore;
  TellProfiler(options.profilerControl, "disable");
  const double micros =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - began).count();

  // Again, counting the frames that each group adds to the log. The log starts again whenever
  // all of it has been copied into the database, with a new salt; the wal-index in the shared
  // memory file tells both (SQLite's file format, in this machine's byte order).
  const auto logNow = [&] {
    std::array<std::uint32_t, 12> header{};
    std::ifstream shm(options.folder / "hasol.db-shm", std::ios::binary);
    shm.read(reinterpret_cast<char*>(header.data()), sizeof header);
    constexpr std::size_t kFrames = 4;
    constexpr std::size_t kSalt = 8;
    return std::pair(header[kFrames], header[kSalt]);
  };
  auto [lastFrames, lastSalt] = logNow();
  std::int64_t pages = 0;
  timed([&] {
    const auto [frames, salt] = logNow();
    pages += salt == lastSalt ? frames - lastFrames : frames;
    lastFrames = frames;
    lastSalt = salt;
  });
  fmt::print(
      "{} players, groups of {}: {:.1f} µs a save, {:.1f} µs of the writer's processor time, "
      "{:.2f} "
      "pages of the log a save\n",
      options.players, options.group, micros / options.saves, processor / options.saves,
      static_cast<double>(pages) / options.saves);
}

}  // namespace
}  // namespace hasol::load

int main(int argc, char** argv) {
  CLI::App program("Times a SQLite world's writer on groups of saves, without a server.",
                   "hasol-writer-bench");
  hasol::load::Options options;
  program.add_option("FOLDER", options.folder, "Where to make the database; emptied first")
      ->required();
  program.add_option("--players", options.players)->check(CLI::Range(2, 100'000));
  program.add_option("--group", options.group, "Saves committed together")
      ->check(CLI::Range(1, 1024));
  program.add_option("--saves", options.saves, "Saves timed")
      ->check(CLI::Range(1, hasol::load::kMostSaves));
  program.add_option(
      "--profiler-control", options.profilerControl,
      "A profiler's control fifo, such as perf record's --control=fifo:FIFO,FIFO.ack "
      "with -D -1: sampling is enabled for the first timed saves only");
  CLI11_PARSE(program, argc, argv);
  try {
    hasol::load::Run(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "hasol-writer-bench: {}\n", error.what());
    return 1;
  }
}
