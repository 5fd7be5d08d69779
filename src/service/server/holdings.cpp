/*
 * Keeps count of what is held by several principals at once, and cuts older holdings to make room
 * for a new claim. A claim is first checked without changing anything, then room is made under
 * each cap and under the whole, and only then is it entered for its principals under one number.
 * `held`, `ranked`, `holders` and `total` describe the same holdings, so they change together
 * under one lock.
 */
#include "service/server/holdings.h"

#include <algorithm>
#include <tuple>

namespace hasol {

Holdings::Holdings(double whole, double floor) : whole(whole), floor(floor) {}

bool Holdings::WouldTake(const std::vector<Level>& levels, double amount) const {
  const std::lock_guard lock(mutex);
  return Fits(levels, amount);
}

Holdings::Holding Holdings::Take(const std::vector<Level>& levels, double amount, Cut cut) {
  std::vector<Cut> cuts;
  std::uint64_t number = 0;
  bool fits = true;
  {
    const std::lock_guard lock(mutex);
    if (!Fits(levels, amount)) return nullptr;
    for (const Level& level : levels) {
      if (level.beyond != Beyond::CutOldest) continue;
      // Ends because `Fits` has refused an amount above the cap: a principal with nothing left has
      // room.
      while (HeldBy(level.principal) + amount > level.cap) {
        Remove(*held.at(level.principal).holders.begin(), &cuts);
      }
    }
    while (total + amount > whole) {
      const std::string largest = Largest(levels, amount);
      if (largest.empty()) {
        fits = false;
        break;
      }
      Remove(*held.at(largest).holders.begin(), &cuts);
    }
    if (fits) {
      number = next++;
      std::vector<std::string> principals;
      for (const Level& level : levels) {
        principals.push_back(level.principal);
        Give(level.principal, amount, number);
      }
      total += amount;
      holders.emplace(number, Holder{std::move(principals), amount, std::move(cut)});
    }
  }
  // Run even if the claim failed in the end, since these holdings are already off the books. The
  // lock is free by now, as letting go of a holding takes it again.
  for (const Cut& each : cuts) each();
  if (!fits) return nullptr;
  // The pointer only makes the holding non-null; the deleter does the work, and finds nothing to
  // remove if the holding was cut before.
  return Holding(static_cast<const void*>(this), [self = shared_from_this(), number](const void*) {
    const std::lock_guard lock(self->mutex);
    self->Remove(number, nullptr);
  });
}

double Holdings::Of(const std::string& principal) const {
  const std::lock_guard lock(mutex);
  return HeldBy(principal);
}

double Holdings::Total() const {
  const std::lock_guard lock(mutex);
  return total;
}

bool Holdings::Fits(const std::vector<Level>& levels, double amount) const {
  // What cutting a principal's own oldest would free, at the least.
  double freed = 0;
  for (const Level& level : levels) {
    const double holds = HeldBy(level.principal);
    if (holds + amount <= level.cap) continue;
    if (level.beyond == Beyond::Refuse || amount > level.cap) return false;
    // The largest excess, not the sum, since one holding may count for several levels. With 28
    // held, a cap of 32 and a claim of 10, at least 6 comes free.
    freed = std::max(freed, holds + amount - level.cap);
  }
  return total - freed + amount <= whole || !Largest(levels, amount).empty();
}

// With a floor of 1 and claims of 1, a principal holding 2 gives way, but where each holds 1 the
// result is empty.
std::string Holdings::Largest(const std::vector<Level>& levels, double amount) const {
  std::string largest;
  double most = 0;
  if (!ranked.empty()) std::tie(most, largest) = *ranked.rbegin();
  // The claim's own principals hold it too, and give up their own oldest for it.
  for (const Level& level : levels) {
    if (HeldBy(level.principal) + amount > most) {
      most = HeldBy(level.principal) + amount;
      largest = level.principal;
    }
  }
  // Where the claim alone is what holds most, nobody else gives way for it.
  if (most <= floor || !held.contains(largest)) return {};
  return largest;
}

double Holdings::HeldBy(const std::string& principal) const {
  const auto found = held.find(principal);
  return found == held.end() ? 0 : found->second.amount;
}

void Holdings::Remove(std::uint64_t number, std::vector<Cut>* cuts) {
  const auto found = holders.find(number);
  if (found == holders.end()) return;
  Holder& holder = found->second;
  for (const std::string& principal : holder.principals) Return(principal, holder.amount, number);
  total -= holder.amount;
  if (cuts && holder.cut) cuts->push_back(std::move(holder.cut));
  holders.erase(found);
}

void Holdings::Give(const std::string& principal, double amount, std::uint64_t number) {
  Held& entry = held[principal];
  // Must come before the amount changes, as the old amount is part of the key.
  ranked.erase({entry.amount, principal});
  entry.amount += amount;
  entry.holders.insert(number);
  ranked.emplace(entry.amount, principal);
}

void Holdings::Return(const std::string& principal, double amount, std::uint64_t number) {
  const auto found = held.find(principal);
  if (found == held.end()) return;
  Held& entry = found->second;
  ranked.erase({entry.amount, principal});
  entry.holders.erase(number);
  entry.amount -= amount;
  if (entry.holders.empty()) {
    held.erase(found);
  } else {
    ranked.emplace(entry.amount, principal);
  }
}

}  // namespace hasol
