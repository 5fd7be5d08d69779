// How often players may post to the chat: a few posts at once, then one every few seconds, for
// each account, for all the accounts of each address together, and for those of each IPv6 block
// that the address lies in. A post beyond it fails, so the
// log of a dozen posts is not turned over every second by one player. Kept in the memory of
// whoever serves the players, so two servers of one database each keep their own. Safe to use
// from any thread.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace hasol {

struct ChatRate {
  /// Posts that may come at once.
  double burst;
  /// Posts a minute once the burst is spent.
  double perMinute;
};

struct ChatAllowances {
  /// Of one account: a burst of five, then one every three seconds. A person who types a line
  /// every few seconds, however short, stays within it.
  ChatRate account{5, 20};
  /// Of one address, whose connections may be those of a household or a café.
  ChatRate address{15, 60};
  /// Of all the addresses of an IPv6 /56 and of a /48, as a multiple of one address's. Not the
  /// sixteen addresses' worth of a /48's connections: the log is one for the world, and a block
  /// posting four a second already turns it over every three seconds.
  double sharePer56 = 2;
  double sharePer48 = 4;
};

class ChatLimits {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  explicit ChatLimits(const ChatAllowances& allowances,
                      Clock clock = std::chrono::steady_clock::now);
  ~ChatLimits();

  /// How many of `wanted` posts the account may make now from the address; those are counted
  /// against the account, the address and the address's blocks. An empty address counts only the
  /// account's.
  int Take(const std::string& userId, const std::string& address, int wanted);
  /// For posts that were allowed and then not made.
  void GiveBack(const std::string& userId, const std::string& address, int unused);

 private:
  class Book;
  std::unique_ptr<Book> book;
};

}  // namespace hasol
