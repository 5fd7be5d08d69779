// The hosted service: many players on one world.
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "apps/store_options.h"
#include "service/server/server.h"

namespace hasol {
namespace {

// Binds options to fields; nothing is assigned until the parse, so the struct has to outlive it,
// and a field whose option is not given keeps its default. Where capture_default_str is used, the
// help prints the field's present value. Options that convert their value in a callback have no
// such value to print, so their default is written out in the text and has to be changed together
// with the field. A value out of its range is a usage error, raised before any server or database
// is opened.
void AddServerOptions(CLI::App& program, ServerOptions& options) {
  ListenOptions& listen = options.listen;
  program.add_option("--listen", listen.address, "Where to listen; port 0 takes a free one")
      ->type_name("HOST:PORT")
      ->capture_default_str();
  CLI::Option* certificate =
      program.add_option("--certificate", listen.certificate, "Speak TLS with this PEM chain")
          ->check(CLI::ExistingFile);
  CLI::Option* key = program.add_option("--key", listen.privateKey, "The certificate's PEM key")
                         ->check(CLI::ExistingFile);
  // Each needs the other, so a certificate without its key, or a key without its certificate, is
  // refused at the parse.
  certificate->needs(key);
  key->needs(certificate);
  program.add_flag("--insecure", listen.insecure, "Listen beyond loopback without TLS");
  program.add_flag("--deflate", listen.deflate,
                   "Compress large messages for games that offer it: a sixth of the bytes, for "
                   "much time and memory on every connection");
  program.add_option("--max-connections", listen.maxConnections, "Turn away any more than these")
      ->check(CLI::Range(1, 1'000'000))
      ->capture_default_str();
  // A share and not a count, so that it moves with --max-connections: 0.25 of 1000 connections
  // stands for 250.
  program
      .add_option("--opening-share", listen.openingShare,
                  "Share of --max-connections that connections not yet signed in may hold")
      ->check(CLI::Range(0.0, 1.0))
      ->capture_default_str();
  program
      .add_option_function<double>(
          "--stall-seconds",
          [&listen](double seconds) {
            // The cast drops what is below a millisecond: 2.5 seconds become 2500 ms. The lower
            // end of the range, 0.1, gives 100 ms, so the limit cannot become zero.
            listen.stallLimit =
                std::chrono::milliseconds(static_cast<std::int64_t>(seconds * 1000));
          },
          "End a connection whose message makes no progress for so long (default: 20)")
      ->check(CLI::Range(0.1, 86400.0));
  program
      .add_option("--connections-per-account", options.connectionsPerAccount,
                  "Connections that one account may hold at once; one more that signs in ends "
                  "its oldest")
      ->check(CLI::Range(1, 1'000'000))
      ->capture_default_str();
  // The three allowances below are given in MiB and kept in bytes. Fractions are taken, so 0.5
  // gives 524,288, and the default of 32 for a connection stands for 33,554,432.
  UnsentAllowances& unsent = options.unsent;
  program
      .add_option_function<double>(
          "--unsent-mib-per-connection",
          [&unsent](double mib) { unsent.perConnection = mib * 1024 * 1024; },
          "MiB of a message not yet sent that one connection may hold (default: 32)")
      ->check(CLI::Range(0.0, 1e9));
  program
      .add_option_function<double>(
          "--unsent-mib-per-address",
          [&unsent](double mib) { unsent.perAddress = mib * 1024 * 1024; },
          "MiB of messages not yet sent that the connections of one address may hold; an IPv6 "
          "/56 twice as much, a /48 four times (default: 64)")
      ->check(CLI::Range(0.0, 1e9));
  program
      .add_option_function<double>(
          "--unsent-mib", [&unsent](double mib) { unsent.whole = mib * 1024 * 1024; },
          "MiB of messages not yet sent that all connections may hold (default: 1024)")
      ->check(CLI::Range(0.0, 1e9));
  program.add_option("--rate", options.rate, "Requests per second of one connection")
      ->check(CLI::Range(1, 1'000'000))
      ->capture_default_str();
  // The default depends on the machine, so the help describes it instead of printing a number.
  program
      .add_option("--network-threads", options.networkThreads,
                  "Threads for the connections (default: the cores less the database's 4)")
      ->check(CLI::Range(1, 1024));
  program
      .add_option("--record-writers", options.database.recordWriters,
                  "PostgreSQL connections that save players' own records side by side")
      ->check(CLI::Range(1, 256))
      ->capture_default_str();
  program.add_flag(
      "--report-waits", options.database.reportWaits,
      "Log the SQLite writer's longest waits every second, what for, and its processor time");

  AddressAllowances& address = options.perAddress;
  program
      .add_option("--connections-per-address", address.connections,
                  "Connections that one address may hold at once")
      ->check(CLI::Range(1, 1'000'000))
      ->capture_default_str();
  program
      .add_option("--connections-per-56", address.connectionsPer56,
                  "Connections that all the addresses of an IPv6 /56 may hold at once")
      ->check(CLI::Range(1, 1'000'000))
      ->capture_default_str();
  program
      .add_option("--connections-per-48", address.connectionsPer48,
                  "Connections that all the addresses of an IPv6 /48 may hold at once")
      ->check(CLI::Range(1, 1'000'000))
      ->capture_default_str();
  // Kept in bytes: 256 KiB become 262,144 a second. The rate has to be at least 1 KiB, while the
  // burst that follows may be 0.
  program
      .add_option_function<double>(
          "--kib-per-second-per-address",
          [&address](double kib) { address.sentBytesPerSecond = kib * 1024; },
          "KiB a second that one address may be sent, lastingly; beyond it its requests wait "
          "(default: 256)")
      ->check(CLI::Range(1.0, 1e9));
  // To weigh it against the rate: 32 MiB is as much as 256 KiB a second amounts to in 128 seconds.
  program
      .add_option_function<double>(
          "--burst-mib-per-address",
          [&address](double mib) { address.sentBurstBytes = mib * 1024 * 1024; },
          "MiB that one address may be sent at once beyond that rate (default: 32)")
      ->check(CLI::Range(0.0, 1e9));
  program
      .add_option("--requests-per-second-per-address", address.requestsPerSecond,
                  "Requests a second of all the connections of one address, lastingly; beyond it "
                  "they wait their turn")
      ->check(CLI::Range(1.0, 1e9))
      ->capture_default_str();
  program
      .add_option("--request-burst-per-address", address.requestBurst,
                  "Requests that one address may make at once beyond that rate")
      ->check(CLI::Range(0.0, 1e9))
      ->capture_default_str();
  // A multiple and not an amount, so it moves with the allowances of one address: with a share of
  // 2 and 30 requests a second for an address, the /56 has 60. The range starts at 1, so that a
  // network never has less than a single address in it. Connections have options of their own,
  // above.
  program
      .add_option("--share-per-56", address.sharePer56,
                  "What all the addresses of an IPv6 /56 may take together of each allowance of an "
                  "address but its connections: its requests, bytes, sign-ups and coupon "
                  "look-ups, as a multiple of one address's")
      ->check(CLI::Range(1.0, 1e6))
      ->capture_default_str();
  program.add_option("--share-per-48", address.sharePer48, "The same for an IPv6 /48")
      ->check(CLI::Range(1.0, 1e6))
      ->capture_default_str();
  program
      .add_option("--signups-per-hour", address.signUpsPerHour,
                  "New accounts that one address may make in an hour")
      ->check(CLI::Range(0, 1'000'000))
      ->capture_default_str();
  program
      .add_option("--coupon-checks-per-hour", address.couponChecksPerHour,
                  "Web coupons that one address may look up in an hour")
      ->check(CLI::Range(0, 1'000'000))
      ->capture_default_str();

  WorldLimits& world = options.world;
  // The shift by 10 turns KiB into bytes: 64 becomes 65,536. The largest value accepted, 1 << 20
  // KiB, comes to 1 GiB.
  program
      .add_option_function<std::size_t>(
          "--account-kib", [&world](std::size_t kib) { world.accountBytes = kib << 10; },
          "What one player may store of his own, in KiB (default: 64)")
      ->check(CLI::Range(1, 1 << 20));
  // The shift by 20 turns MiB into bytes: 64 becomes 67,108,864. The largest value accepted, 1 <<
  // 30 MiB, comes to 2 to the power of 50 bytes, which is why the parameter is 64 bits wide
  // whatever the platform.
  program
      .add_option_function<std::uint64_t>(
          "--disk-reserve-mib", [&world](std::uint64_t mib) { world.diskReserveBytes = mib << 20; },
          "Free space on a SQLite database's disk below which the world does not grow "
          "(default: 64)")
      ->check(CLI::Range(0, 1 << 30));
  // The delimiter splits one argument into words, so a,b reserves two words and not one that holds
  // a comma.
  program
      .add_option("--reserved-names", world.reservedNicknames,
                  "Words, joined by commas, that no new nickname may hold, as the operator's "
                  "titles do; they replace the default list, and an empty one reserves none")
      ->delimiter(',')
      ->capture_default_str();

  ChatAllowances& chat = options.chat;
  // The burst starts at 1, as none would leave an account no post at all. The rate may be 0, which
  // leaves it the burst alone.
  program
      .add_option("--chat-burst", chat.account.burst,
                  "Chat posts that one account may make at once")
      ->check(CLI::Range(1, 1'000'000))
      ->capture_default_str();
  program
      .add_option("--chat-posts-per-minute", chat.account.perMinute,
                  "Chat posts that one account may make in a minute once its burst is spent")
      ->check(CLI::Range(0, 1'000'000))
      ->capture_default_str();
  // These are counted for the accounts of an address together, so more accounts behind one address
  // do not bring it more posts.
  program
      .add_option("--address-chat-burst", chat.address.burst,
                  "Chat posts that the accounts of one address may make at once")
      ->check(CLI::Range(1, 1'000'000))
      ->capture_default_str();
  program
      .add_option("--address-chat-posts-per-minute", chat.address.perMinute,
                  "Chat posts that the accounts of one address may make in a minute once their "
                  "burst is spent")
      ->check(CLI::Range(0, 1'000'000))
      ->capture_default_str();
  // One multiple serves for both the burst and the rate: with a share of 2, a burst of 10 and 6
  // posts a minute become 20 and 12 for the whole /56.
  program
      .add_option("--chat-share-per-56", chat.sharePer56,
                  "Chat posts that all the addresses of an IPv6 /56 may make together, as a "
                  "multiple of one address's burst and rate")
      ->check(CLI::Range(1.0, 1e6))
      ->capture_default_str();
  program.add_option("--chat-share-per-48", chat.sharePer48, "The same for an IPv6 /48")
      ->check(CLI::Range(1.0, 1e6))
      ->capture_default_str();
}

// Runs the server from its construction to the first ending signal; leaving the function destroys
// it. Errors of the constructor pass through to RunProgram.
void Serve(const StoreOptions& store, const ServerOptions& options) {
  // Blocked before any thread starts, so that they arrive here and nowhere else.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  // Threads inherit the mask of the one that starts them, so this covers those that the server
  // starts. A blocked signal stays pending: one that comes while the server is still starting is
  // taken by sigwait later, and does not kill the process halfway.
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  // The server gets a function that opens the store, not a store, so the opening happens when the
  // server calls for it. The function refers to the caller's options, which live in main and so
  // outlast the server.
  const Server server([&] { return OpenStore(store); }, options);
  // Printed only once the constructor has returned. The address is asked of the server, not read
  // from the option, where port 0 would tell nobody which port was taken. std::endl flushes, so
  // whoever reads this through a pipe sees it at once.
  std::cout << "listening on " << server.Url() << std::endl;
  int received = 0;
  // Which of the two signals came makes no difference. Since this returns normally, the server's
  // destructor runs, which the default action of either signal would have skipped.
  sigwait(&endings, &received);
}

}  // namespace
}  // namespace hasol

int main(int argc, char** argv) {
  CLI::App program("Serves one world to many players, until SIGTERM or Ctrl-C.", "hasol-server");
  hasol::StoreOptions store;
  hasol::ServerOptions options;
  hasol::AddStoreOptions(program, store);
  hasol::AddServerOptions(program, options);
  // The options are captured by reference, as they are filled by the parse, before the body runs.
  // Without a function to tell, a failure goes to standard error alone.
  return hasol::RunProgram(program, argc, argv, [&] { hasol::Serve(store, options); });
}
