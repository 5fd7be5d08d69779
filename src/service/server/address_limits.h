// What a server keeps of each address that it hears from: how many connections it holds, and how
// much of each of its allowances it has used. One address cannot take more than its share, so a
// flood from it turns away nobody else. An IPv6 address is also counted in the larger blocks that
// it lies in, each with a cap of its own and a share of every allowance. Safe to use from any
// thread.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace hasol {

struct AddressAllowances {
  /// Connections open at once.
  int connections = 32;
  /// Connections open at once of all the addresses of an IPv6 /56 and of a /48.
  int connectionsPer56 = 128;
  int connectionsPer48 = 512;
  /// New accounts an hour, of which all may come at once.
  double signUpsPerHour = 10;
  /// Look-ups of a web coupon an hour, of which all may come at once.
  double couponChecksPerHour = 20;
  /// Bytes sent to all the address's connections together: so many a second, and so many more at
  /// once.
  double sentBytesPerSecond = 256 << 10;
  double sentBurstBytes = 32 << 20;
  /// Requests of all the address's connections together, counted as a connection's are: so many a
  /// second, and so many more at once.
  double requestsPerSecond = 400;
  double requestBurst = 4000;
  /// What all the addresses of an IPv6 /56 and of a /48 may take together of each allowance above
  /// but connections, as a multiple of one address's; four and sixteen addresses' worth, as with
  /// connections.
  double sharePer56 = 4;
  double sharePer48 = 16;
};

class AddressLimits {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  /// Held for as long as the connection lives.
  using Place = std::shared_ptr<const void>;

  explicit AddressLimits(const AddressAllowances& allowances,
                         Clock clock = std::chrono::steady_clock::now);
  ~AddressLimits();

  /// A place for one more connection, or null if the address or a block of it holds all that it
  /// may.
  Place Enter(const std::string& address);

  /// Whether the address and its blocks may make one more account now; if so, it is counted.
  bool TakeSignUp(const std::string& address);
  /// For a sign-up that was allowed and then made no account.
  void GiveBackSignUp(const std::string& address);

  /// How many of `wanted` look-ups of a web coupon the address and its blocks may make now; those
  /// are counted.
  int TakeCouponChecks(const std::string& address, int wanted);

  /// Counts bytes sent to the address, and tells when it may be sent more: now, or once what it
  /// and its blocks have been sent beyond their bursts has drained away.
  std::chrono::steady_clock::time_point CountSent(const std::string& address, double bytes);

  /// Counts requests of the address, and tells when they may be carried out: now, or once all
  /// that it and its blocks asked for before, beyond their bursts, has had its turn at their rate.
  std::chrono::steady_clock::time_point CountRequests(const std::string& address, double requests);

 private:
  class Book;
  std::shared_ptr<Book> book;
};

}  // namespace hasol
