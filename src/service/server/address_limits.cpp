#include "service/server/address_limits.h"

#include <algorithm>
#include <array>
#include <cmath>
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

/// So much a second, lastingly, and so much more at once.
struct Budget {
  double perSecond;
  double burst;

  Budget Times(double share) const { return {perSecond * share, burst * share}; }
};

/// Of an address, or of all the addresses of a block.
struct Entry {
  int connections = 0;
  /// What it is given of each allowance, as a multiple of an address's.
  double share = 1;
  Spending signUps;
  Spending couponChecks;
  Spending sent;
  Spending requests;
};

using Allowance = Spending Entry::*;

/// What may be taken now, whole.
int Left(const Spending& spending, const Budget& budget, TimePoint now) {
  return std::max(0,
                  static_cast<int>(std::floor(budget.burst - spending.At(budget.perSecond, now))));
}

/// Spends `amount`, and tells when the spending is back within the burst: all that comes beyond
/// it has its turn at the rate, in the order in which it came.
TimePoint Queue(Spending& spending, const Budget& budget, TimePoint now, double amount) {
  spending.Add(budget.perSecond, now, amount);
  const std::chrono::duration<double> wait((spending.At(budget.perSecond, now) - budget.burst) /
                                           budget.perSecond);
  return wait.count() <= 0 ? now : now + std::chrono::duration_cast<TimePoint::duration>(wait);
}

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
      const bool entered = With(groups, i, [&](Entry& entry, TimePoint) {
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
    for (std::size_t i = 0; i < groups.size(); ++i) {
      With(groups, i, [](Entry& entry, TimePoint) { --entry.connections; });
    }
  }

  /// As many of `wanted` as the address and each of its blocks have left, taken from each: each
  /// takes no more than those before it took, and gives back what they took beyond the last.
  int Take(const std::vector<std::string>& groups, Allowance allowance, int wanted) {
    std::vector<int> taken;
    for (std::size_t i = 0; i < groups.size() && wanted > 0; ++i) {
      wanted = With(groups, i, [&](Entry& entry, TimePoint now) {
        const Budget budget = BudgetOf(allowance).Times(entry.share);
        const int granted = std::clamp(Left(entry.*allowance, budget, now), 0, wanted);
        (entry.*allowance).Add(budget.perSecond, now, granted);
        return granted;
      });
      taken.push_back(wanted);
    }
    for (std::size_t i = 0; i < taken.size(); ++i)
      GiveBack(groups, i, allowance, taken[i] - wanted);
    return wanted;
  }

  void GiveBack(const std::vector<std::string>& groups, Allowance allowance, double amount) {
    for (std::size_t i = 0; i < groups.size(); ++i) GiveBack(groups, i, allowance, amount);
  }

  /// When the last of the address's and its blocks' queues lets what is counted now through.
  TimePoint Count(const std::vector<std::string>& groups, Allowance allowance, double amount) {
    TimePoint allowed;
    for (std::size_t i = 0; i < groups.size(); ++i) {
      allowed = std::max(allowed, With(groups, i, [&](Entry& entry, TimePoint now) {
                           return Queue(entry.*allowance, BudgetOf(allowance).Times(entry.share),
                                        now, amount);
                         }));
    }
    return allowed;
  }

 private:
  struct Shard {
    std::mutex mutex;
    std::unordered_map<std::string, Entry> entries;
    TimePoint nextSweep;
  };

  Budget BudgetOf(Allowance allowance) const {
    if (allowance == &Entry::signUps) {
      return {allowances.signUpsPerHour / 3600, allowances.signUpsPerHour};
    }
    if (allowance == &Entry::couponChecks) {
      return {allowances.couponChecksPerHour / 3600, allowances.couponChecksPerHour};
    }
    if (allowance == &Entry::sent)
      return {allowances.sentBytesPerSecond, allowances.sentBurstBytes};
    return {allowances.requestsPerSecond, allowances.requestBurst};
  }

  bool IsWhole(const Entry& entry, TimePoint now) const {
    return entry.connections == 0 &&
           std::ranges::all_of(
               std::array{&Entry::signUps, &Entry::couponChecks, &Entry::sent, &Entry::requests},
               [&](Allowance allowance) {
                 return (entry.*allowance)
                     .IsWhole(BudgetOf(allowance).perSecond * entry.share, now);
               });
  }

  void GiveBack(const std::vector<std::string>& groups, std::size_t level, Allowance allowance,
                double amount) {
    if (amount <= 0) return;
    With(groups, level, [&](Entry& entry, TimePoint now) {
      (entry.*allowance).Add(BudgetOf(allowance).perSecond * entry.share, now, -amount);
    });
  }

  /// Runs `use` on the entry of the address (level 0) or of one of its blocks, with its shard
  /// locked.
  template <typename Use>
  std::invoke_result_t<Use&, Entry&, TimePoint> With(const std::vector<std::string>& groups,
                                                     std::size_t level, Use use) {
    const std::string& group = groups[level];
    Shard& shard = shards[std::hash<std::string>{}(group) % shards.size()];
    const std::lock_guard lock(shard.mutex);
    const TimePoint now = clock();
    if (now >= shard.nextSweep) {
      shard.nextSweep = now + kSweepInterval;
      std::erase_if(shard.entries, [&](const auto& named) { return IsWhole(named.second, now); });
    }
    Entry& entry = shard.entries[group];
    entry.share = std::array{1.0, allowances.sharePer56, allowances.sharePer48}.at(level);
    return use(entry, now);
  }

  const AddressAllowances allowances;
  const Clock clock;
  std::array<Shard, 64> shards;
};

namespace {

/// The address, and then the blocks that it lies in.
std::vector<std::string> GroupsOf(const std::string& address) {
  std::vector<std::string> groups = BlocksOf(address);
  groups.insert(groups.begin(), address);
  return groups;
}

}  // namespace

AddressLimits::AddressLimits(const AddressAllowances& allowances, Clock clock)
    : book(std::make_shared<Book>(allowances, std::move(clock))) {}

AddressLimits::~AddressLimits() = default;

AddressLimits::Place AddressLimits::Enter(const std::string& address) {
  std::vector<std::string> groups = GroupsOf(address);
  if (!book->Enter(groups)) return nullptr;
  // The place keeps the book, since a connection may outlive the server's other parts.
  return {static_cast<const void*>(book.get()),
          [book = book, groups = std::move(groups)](const void*) { book->Leave(groups); }};
}

bool AddressLimits::TakeSignUp(const std::string& address) {
  return book->Take(GroupsOf(address), &Entry::signUps, 1) == 1;
}

void AddressLimits::GiveBackSignUp(const std::string& address) {
  book->GiveBack(GroupsOf(address), &Entry::signUps, 1);
}

int AddressLimits::TakeCouponChecks(const std::string& address, int wanted) {
  return book->Take(GroupsOf(address), &Entry::couponChecks, wanted);
}

std::chrono::steady_clock::time_point AddressLimits::CountSent(const std::string& address,
                                                               double bytes) {
  return book->Count(GroupsOf(address), &Entry::sent, bytes);
}

std::chrono::steady_clock::time_point AddressLimits::CountRequests(const std::string& address,
                                                                   double requests) {
  return book->Count(GroupsOf(address), &Entry::requests, requests);
}

}  // namespace hasol
