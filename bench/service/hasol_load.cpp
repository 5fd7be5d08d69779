// The load generator: one measurement of a running hasol-server with an empty world. See ./run.
#include <fmt/core.h>

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "apps/store_options.h"
#include "attacks.h"
#include "bots.h"
#include "echo_server.h"
#include "probe.h"
#include "service/world/keys.h"
#include "stalled.h"

namespace hasol::load {
namespace {

using namespace std::chrono_literals;

struct Options {
  std::string mode;
  std::vector<std::string> urls;
  StoreOptions store;
  int players = 1000;
  int first = 0;
  int seconds = 10;
  bool probe = false;
  bool plain = false;
  std::filesystem::path meetingPlace;
  int generators = 1;
  int threads = 2;
  int perAddress = 32;
  int reads = 5;
};

constexpr auto kMeetingPatience = 30min;

/// Waits until every load generator has connected its players, so that all play at once.
void Meet(const Options& options) {
  if (options.meetingPlace.empty()) return;
  const std::ofstream arrival(options.meetingPlace / std::to_string(getpid()));
  for (const auto deadline = SteadyClock::now() + kMeetingPatience;;) {
    const auto arrived = std::distance(std::filesystem::directory_iterator(options.meetingPlace),
                                       std::filesystem::directory_iterator());
    if (arrived >= options.generators) return;
    if (SteadyClock::now() > deadline)
      throw std::runtime_error("the other load generators are late");
    std::this_thread::sleep_for(10ms);
  }
}

double Percentile(std::vector<double>& times, double share) {
  if (times.empty()) return 0;
  const auto nth = times.begin() + static_cast<std::ptrdiff_t>(share * (times.size() - 1));
  std::ranges::nth_element(times, nth);
  return *nth;
}

void MeasureEcho(const Options& options) {
  const EchoServer server;
  const std::string key = NewKey();
  std::vector<Resident> residents(options.players, {key, UserIdOf(key)});
  const Tally tally = RunCrowd({server.Url()}, residents, std::chrono::seconds(options.seconds),
                               MarkReaders(), options.threads);
  fmt::print("{}\n", tally.answers / options.seconds);
}

/// Prints the honest game's median, 99 % and longest wait, how many it waited, the connections
/// that it lost, the attackers' answered requests or rounds a second, and the readings of the
/// ranking a second that the loops were sent.
void MeasureAttack(const Options& options) {
  const std::unique_ptr<Store> store = OpenStore(options.store);
  const std::chrono::seconds duration(options.seconds);
  Waits waits;
  if (options.mode == "waves") {
    // 24 addresses of 32 connections each, and honest players to sign in.
    const std::vector<Resident> attackers = Populate(*store, 24 * 32);
    const std::vector<Resident> honest = Populate(*store, 50, 24 * 32);
    waits = SignInsDuringWaves(options.urls.front(), attackers, honest, duration);
  } else {
    // The ranking holds all the players; 32 of them loop.
    const std::vector<Resident> players = Populate(*store, options.players);
    const std::vector<Resident> loopers(players.begin(), players.begin() + 32);
    waits = RankingReadsBesideRewrites(options.urls.front(), loopers, players.back(), duration);
  }
  std::vector<double>& times = waits.honest;
  fmt::print("{:.1f} | {:.1f} | {:.1f} | {} | {} | {} | {:.1f}\n", Percentile(times, 0.5),
             Percentile(times, 0.99), Percentile(times, 1), times.size(), waits.cut,
             waits.attackAnswers / options.seconds,
             static_cast<double>(waits.readings) / options.seconds);
}

/// Prints how many of the stalled readers the server had ended after `seconds`.
void MeasureStalled(const Options& options) {
  const std::vector<Resident> residents = Populate(*OpenStore(options.store), options.players);
  const StalledCount count =
      HoldStalledReaders(options.urls.front(), residents, options.perAddress, options.reads,
                         std::chrono::seconds(options.seconds));
  fmt::print("{} readers, {} of them ended by the server; TCP then held {:.0f} MB\n", count.opened,
             count.ended, count.tcpMegabytes);
}

void MeasureServer(const Options& options) {
  const std::unique_ptr<Store> store = OpenStore(options.store);
  // The prober's two are numbered after the players of all load generators.
  const int probers = options.probe ? 2 : 0;
  std::vector<Resident> residents = Populate(*store, options.players, options.first);
  const std::vector<Resident> probe =
      Populate(*store, probers, options.generators * options.players);
  const bool plays = options.mode == "play";
  const BotMaker bots = plays ? Players() : options.mode == "reads" ? MarkReaders() : GoldSavers();
  const std::chrono::seconds duration(options.seconds);
  std::future<Sightings> sightings;
  Tally tally =
      RunCrowd(options.urls, residents, duration, bots, options.threads, !options.plain, [&] {
        Meet(options);
        if (!options.probe) return;
        sightings =
            std::async(std::launch::async, WatchAcross, options.urls.front(), options.urls.back(),
                       std::cref(probe[0]), std::cref(probe[1]), SteadyClock::now() + duration);
      });
  const int lost = CountLostWrites(*store, residents);

  if (plays) {
    constexpr double kMegabyte = 1 << 20;
    fmt::print("{} | {} | {:.1f} | {:.1f} | {:.0f} | {:.0f} | {} | {:.2f}",
               tally.answers / options.seconds, tally.changes / options.seconds,
               Percentile(tally.smallRequests, 0.5), Percentile(tally.smallRequests, 0.99),
               Percentile(tally.tableReads, 0.5), Percentile(tally.tableReads, 0.99), lost,
               static_cast<double>(tally.bytesReceived) / kMegabyte / options.players /
                   options.seconds * 3600);
    if (options.probe) {
      Sightings seen = sightings.get();
      fmt::print(" | {:.0f} | {:.0f} | {:.0f} | {:.0f} | {}", Percentile(seen.posts, 0.5),
                 Percentile(seen.posts, 0.99), Percentile(seen.entries, 0.5),
                 Percentile(seen.entries, 0.99), seen.missed);
    }
    fmt::print("\n");
  } else {
    fmt::print("{}\n", tally.answers / options.seconds);
  }
  if (lost > 0 || tally.failures > 0) {
    throw std::runtime_error(
        fmt::format("{} writes lost, {} batches failed", lost, tally.failures));
  }
}

}  // namespace
}  // namespace hasol::load

int main(int argc, char** argv) {
  CLI::App program("Puts load on a hasol-server, and fills its database with players to do so.",
                   "hasol-load");
  hasol::load::Options options;
  program
      .add_option("MODE", options.mode,
                  "play prints a row of the table in ./run; waves and rewrites the waits of an "
                  "honest game beside attackers (see attacks.h); stalled holds readers that never "
                  "read their answers (./stalled); the others, answers per second")
      ->check(CLI::IsMember({"play", "reads", "writes", "echo", "waves", "rewrites", "stalled"}))
      ->required();
  program
      .add_option("--server", options.urls, "The server's URL; given twice, the players are split")
      ->expected(1, 2);
  hasol::AddStoreOptions(program, options.store);
  program.add_option("--players", options.players)->check(CLI::Range(2, 100'000));
  program.add_option("--first", options.first, "Players are numbered from this + 1")
      ->check(CLI::Range(0, 1'000'000));
  program.add_option("--seconds", options.seconds)->check(CLI::Range(1, 3600));
  program.add_flag("--probe", options.probe,
                   "Also times how soon a post and a ranking entry made through the first server "
                   "are seen through the last, and prints their median and 99 % and the missed");
  program.add_flag("--plain", options.plain, "Offers the server no compression");
  program.add_option("--meet", options.meetingPlace,
                     "A folder where the load generators wait for each other before they play");
  program.add_option("--generators", options.generators, "How many meet there")
      ->check(CLI::Range(1, 16));
  program
      .add_option("--threads", options.threads,
                  "Threads that play the players, each its share; at least one for each server")
      ->check(CLI::Range(1, 64));
  program.add_option("--per-address", options.perAddress, "Stalled readers of one address")
      ->check(CLI::Range(1, 1'000'000));
  program
      .add_option("--reads", options.reads, "Readings of the list of players in a stalled batch")
      ->check(CLI::Range(1, 100));
  return hasol::RunProgram(program, argc, argv, [&] {
    if (options.mode == "echo") return MeasureEcho(options);
    if (options.mode == "waves" || options.mode == "rewrites") return MeasureAttack(options);
    if (options.mode == "stalled") return MeasureStalled(options);
    MeasureServer(options);
  });
}
