#include "service/server/address_limits.h"

#include <algorithm>
#include <array>
#include <functional>
#include <mutex>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "service/net/address.h"
#include "service/world/spending.h"

namespace hasol {
namespace {

using namespace std::chrono_literals;
using TimePoint = std::chrono::steady_clock::time_point;

/// An address is forgotten once it holds no connection and has its allowances whole again; they
/// are looked over this often.
constexpr auto kSweepInterval = 1min;

/// An allowance of so much an hour, all of which may be used at once; what has been used comes
/// back at the same rate.
class Allowance {
 public:
  bool Take(double perHour, TimePoint now, double amount = 1) {
    if (spending.At(perHour / 3600, now) + amount > perHour) return false;
    spending.Add(perHour / 3600, now, amount);
    return true;
  }

  void GiveBack(double perHour, TimePoint now, double amount) {
    spending.Add(perHour / 3600, now, -amount);
  }

  /// What may be taken now, whole.
  int Left(double perHour, TimePoint now) const {
    return static_cast<int>(perHour - spending.At(perHour / 3600, now));
  }

  bool IsWhole(double perHour, TimePoint now) const {
    return spending.IsWhole(perHour / 3600, now);
  }

 private:
  Spending spending;
};

/// Bytes that may go out at a lasting rate, and a burst beyond it; more than that still goes out,
/// and what comes after waits until it has drained away.
class ByteBudget {
 public:
  TimePoint Count(double perSecond, double burst, TimePoint now, double bytes) {
    spending.Add(perSecond, now, bytes);
    const std::chrono::duration<double> wait((spending.At(perSecond, now) - burst) / perSecond);
    return wait.count() <= 0 ? now : now + std::chrono::duration_cast<TimePoint::duration>(wait);
  }

  bool IsWhole(double perSecond, TimePoint now) const { return spending.IsWhole(perSecond, now); }

 private:
  Spending spending;
};

struct Entry {
  /// Of the address, or of all the addresses of a block.
  int connections = 0;
  Allowance signUps;
  Allowance couponChecks;
  ByteBudget sent;
};

}  // namespace

/// Addresses are kept in shards, each with a lock of its own, so that the connections of unlike
/// addresses seldom wait for each other, and the sweep of one shard holds up few.
class AddressLimits::Book {
 public:
  Book(const AddressAllowances& allowances, Clock clock)
      : allowances(allowances), clock(std::move(clock)) {
    const TimePoint firstSweep = this->clock() + kSweepInterval;
    for (Shard& shard : shards) shard.nextSweep = firstSweep;
  }

  /// The address and then each of its blocks, so that a block's count is raised only for a
  /// connection that its address may hold.
  bool Enter(const std::vector<std::string>& groups) {
    const std::array caps{allowances.connections, allowances.connectionsPer56,
                          allowances.connectionsPer48};
    for (std::size_t i = 0; i < groups.size(); ++i) {
      const bool entered = With(groups[i], [&](Entry& entry, TimePoint) {
        if (entry.connections >= caps.at(i)) return false;
        ++entry.connections;
        return true;
      });
      if (!entered) {
        Leave({groups.begin(), groups.begin() + static_cast<std::ptrdiff_t>(i)});
        return false;
      }
    }
    return true;
  }

  void Leave(const std::vector<std::string>& groups) {
    for (const std::string& group : groups) {
      With(group, [](Entry& entry, TimePoint) { --entry.connections; });
    }
  }

  bool TakeSignUp(const std::string& address) {
    return With(address, [&](Entry& entry, TimePoint now) {
      return entry.signUps.Take(allowances.signUpsPerHour, now);
    });
  }

  void GiveBackSignUp(const std::string& address) {
    With(address, [&](Entry& entry, TimePoint now) {
      entry.signUps.GiveBack(allowances.signUpsPerHour, now, 1);
    });
  }

  int TakeCouponChecks(const std::string& address, int wanted) {
    return With(address, [&](Entry& entry, TimePoint now) {
      Allowance& checks = entry.couponChecks;
      const int taken = std::clamp(checks.Left(allowances.couponChecksPerHour, now), 0, wanted);
      checks.Take(allowances.couponChecksPerHour, now, taken);
      return taken;
    });
  }

  TimePoint CountSent(const std::string& address, double bytes) {
    return With(address, [&](Entry& entry, TimePoint now) {
      return entry.sent.Count(allowances.sentBytesPerSecond, allowances.sentBurstBytes, now, bytes);
    });
  }

 private:
  struct Shard {
    std::mutex mutex;
    std::unordered_map<std::string, Entry> entries;
    TimePoint nextSweep;
  };

  /// Runs `use` on the address's entry with its shard locked.
  template <typename Use>
  std::invoke_result_t<Use&, Entry&, TimePoint> With(const std::string& address, Use use) {
    Shard& shard = shards[std::hash<std::string>{}(address) % shards.size()];
    const std::lock_guard lock(shard.mutex);
    const TimePoint now = clock();
    if (now >= shard.nextSweep) {
      shard.nextSweep = now + kSweepInterval;
      std::erase_if(shard.entries, [&](const auto& named) {
        const Entry& entry = named.second;
        return entry.connections == 0 && entry.signUps.IsWhole(allowances.signUpsPerHour, now) &&
               entry.couponChecks.IsWhole(allowances.couponChecksPerHour, now) &&
               entry.sent.IsWhole(allowances.sentBytesPerSecond, now);
      });
    }
    return use(shard.entries[address], now);
  }

  const AddressAllowances allowances;
  const Clock clock;
  std::array<Shard, 64> shards;
};

AddressLimits::AddressLimits(const AddressAllowances& allowances, Clock clock)
    : book(std::make_shared<Book>(allowances, std::move(clock))) {}

AddressLimits::~AddressLimits() = default;

AddressLimits::Place AddressLimits::Enter(const std::string& address) {
  std::vector<std::string> groups = BlocksOf(address);
  groups.insert(groups.begin(), address);
  if (!book->Enter(groups)) return nullptr;
  // The place keeps the book, since a connection may outlive the server's other parts.
  return {static_cast<const void*>(book.get()),
          [book = book, groups = std::move(groups)](const void*) { book->Leave(groups); }};
}

bool AddressLimits::TakeSignUp(const std::string& address) { return book->TakeSignUp(address); }

void AddressLimits::GiveBackSignUp(const std::string& address) { book->GiveBackSignUp(address); }

int AddressLimits::TakeCouponChecks(const std::string& address, int wanted) {
  return book->TakeCouponChecks(address, wanted);
}

std::chrono::steady_clock::time_point AddressLimits::CountSent(const std::string& address,
                                                               double bytes) {
  return book->CountSent(address, bytes);
}

}  // namespace hasol
