// The load generator: one measurement of a running hasol-server with an empty world. See ./run.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>

#include "apps/store_options.h"
#include "bots.h"
#include "echo_server.h"
#include "service/world/keys.h"

namespace hasol::load {
namespace {

struct Options {
  std::string mode;
  std::string url;
  StoreOptions store;
  int players = 1000;
  int seconds = 10;
};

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
  const Tally tally =
      RunCrowd(server.Url(), residents, std::chrono::seconds(options.seconds), MarkReaders());
  fmt::print("{}\n", tally.answers / options.seconds);
}

void MeasureServer(const Options& options) {
  const std::unique_ptr<Store> store = OpenStore(options.store);
  std::vector<Resident> residents = Populate(*store, options.players);
  const bool plays = options.mode == "play";
  const BotMaker bots = plays ? Players() : options.mode == "reads" ? MarkReaders() : GoldSavers();
  Tally tally = RunCrowd(options.url, residents, std::chrono::seconds(options.seconds), bots);
  const int lost = CountLostWrites(*store, residents);

  if (plays) {
    fmt::print("{} | {} | {:.1f} | {:.1f} | {:.0f} | {:.0f} | {}\n",
               tally.answers / options.seconds, tally.changes / options.seconds,
               Percentile(tally.smallRequests, 0.5), Percentile(tally.smallRequests, 0.99),
               Percentile(tally.tableReads, 0.5), Percentile(tally.tableReads, 0.99), lost);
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
                  "play prints a row of the table in ./run; the others, answers per second")
      ->check(CLI::IsMember({"play", "reads", "writes", "echo"}))
      ->required();
  program.add_option("--server", options.url, "The server's URL");
  hasol::AddStoreOptions(program, options.store);
  program.add_option("--players", options.players)->check(CLI::Range(2, 100'000));
  program.add_option("--seconds", options.seconds)->check(CLI::Range(1, 3600));
  return hasol::RunProgram(program, argc, argv, [&] {
    options.mode == "echo" ? MeasureEcho(options) : MeasureServer(options);
  });
}
