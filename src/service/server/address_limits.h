// What a server keeps of each address that it hears from: how many connections it holds, and how
// much of each of its allowances it has used. One address cannot take more than its share, so a
// flood from it turns away nobody else. Safe to use from any thread.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace hasol {

struct AddressAllowances {
  /// Connections open at once.
  int connections = 32;
  /// New accounts an hour, of which all may come at once.
  double signUpsPerHour = 10;
  /// Look-ups of a web coupon an hour, of which all may come at once.
  double couponChecksPerHour = 20;
};

class AddressLimits {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  /// Held for as long as the connection lives.
  using Place = std::shared_ptr<const void>;

  explicit AddressLimits(const AddressAllowances& allowances,
                         Clock clock = std::chrono::steady_clock::now);
  ~AddressLimits();

  /// A place for one more connection, or null if the address holds all that it may.
  Place Enter(const std::string& address);

  /// Whether the address may make one more account now; if so, it is counted.
  bool TakeSignUp(const std::string& address);
  /// For a sign-up that was allowed and then made no account.
  void GiveBackSignUp(const std::string& address);

  /// How many of `wanted` look-ups of a web coupon the address may make now; those are counted.
  int TakeCouponChecks(const std::string& address, int wanted);

 private:
  class Book;
  std::shared_ptr<Book> book;
};

}  // namespace hasol
