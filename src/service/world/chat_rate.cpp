#include "service/world/chat_rate.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "service/net/address.h"
#include "service/world/spending.h"

namespace hasol {
namespace {

using namespace std::chrono_literals;
using TimePoint = std::chrono::steady_clock::time_point;

/// Those who have their whole burst again are forgotten; they are looked over this often.
constexpr auto kSweepInterval = 1min;

/// What has been used of a burst, which comes back at the rate.
class Bucket {
 public:
  /// What may be taken now, whole.
  int Left(const ChatRate& rate, TimePoint now) const {
    return std::max(0,
                    static_cast<int>(std::floor(rate.burst - spending.At(PerSecond(rate), now))));
  }

  void Take(const ChatRate& rate, TimePoint now, int posts) {
    spending.Add(PerSecond(rate), now, posts);
  }
  void GiveBack(const ChatRate& rate, TimePoint now, int posts) {
    spending.Add(PerSecond(rate), now, -posts);
  }

  bool IsWhole(const ChatRate& rate, TimePoint now) const {
    return spending.IsWhole(PerSecond(rate), now);
  }

 private:
  static double PerSecond(const ChatRate& rate) { return rate.perMinute / 60; }

  Spending spending;
};

using Buckets = std::unordered_map<std::string, Bucket>;

}  // namespace

/// Posts are rare beside the other requests, so one lock serves all.
class ChatLimits::Book {
 public:
  Book(const ChatAllowances& allowances, Clock clock)
      : allowances(allowances),
        clock(std::move(clock)),
        nextSweep(this->clock() + kSweepInterval) {}

  int Take(const std::string& userId, const std::string& address, int wanted) {
    const std::vector<Place> places = PlacesOf(address);
    const std::lock_guard lock(mutex);
    const TimePoint now = Now();
    Bucket& account = accounts[userId];
    int taken = std::clamp(account.Left(allowances.account, now), 0, wanted);
    for (const Place& place : places) {
      taken = std::min(taken, addresses[place.name].Left(place.rate, now));
    }
    for (const Place& place : places) addresses[place.name].Take(place.rate, now, taken);
    account.Take(allowances.account, now, taken);
    return taken;
  }

  void GiveBack(const std::string& userId, const std::string& address, int unused) {
    if (unused <= 0) return;
    const std::vector<Place> places = PlacesOf(address);
    const std::lock_guard lock(mutex);
    const TimePoint now = Now();
    accounts[userId].GiveBack(allowances.account, now, unused);
    for (const Place& place : places) addresses[place.name].GiveBack(place.rate, now, unused);
  }

 private:
  /// An address or one of its blocks, with its rate.
  struct Place {
    std::string name;
    ChatRate rate;
  };

  std::vector<Place> PlacesOf(const std::string& address) const {
    if (address.empty()) return {};
    std::vector<Place> places{{address, allowances.address}};
    const std::vector<std::string> blocks = BlocksOf(address);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      const double share = i == 0 ? allowances.sharePer56 : allowances.sharePer48;
      places.push_back(
          {blocks[i], {allowances.address.burst * share, allowances.address.perMinute * share}});
    }
    return places;
  }

  /// With the lock held.
  TimePoint Now() {
    const TimePoint now = clock();
    if (now < nextSweep) return now;
    nextSweep = now + kSweepInterval;
    const auto sweep = [&](Buckets& buckets, const ChatRate& rate) {
      std::erase_if(buckets, [&](const auto& named) { return named.second.IsWhole(rate, now); });
    };
    sweep(accounts, allowances.account);
    // A block's posts come back faster than an address's, so it is forgotten no sooner than whole.
    sweep(addresses, allowances.address);
    return now;
  }

  const ChatAllowances allowances;
  const Clock clock;
  std::mutex mutex;
  TimePoint nextSweep;
  Buckets accounts;
  Buckets addresses;
};

ChatLimits::ChatLimits(const ChatAllowances& allowances, Clock clock)
    : book(std::make_unique<Book>(allowances, std::move(clock))) {}

ChatLimits::~ChatLimits() = default;

int ChatLimits::Take(const std::string& userId, const std::string& address, int wanted) {
  return book->Take(userId, address, wanted);
}

void ChatLimits::GiveBack(const std::string& userId, const std::string& address, int unused) {
  book->GiveBack(userId, address, unused);
}

}  // namespace hasol
