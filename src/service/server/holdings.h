// What the connections of a server hold, of one resource (places, or bytes of answers not yet
// sent), counted for each principal that a connection belongs to: its account, its address and the
// blocks that the address lies in. Each principal may have a cap of its own, and all together have
// one for the whole server; when the whole is full, the principal that holds most gives up its
// oldest holding, so that whoever takes more than others pays for a newcomer's room. Safe to use
// from any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace hasol {

/// Made with `std::make_shared`, since its holdings keep it for as long as they last: a connection
/// may outlive the server's other parts.
class Holdings : public std::enable_shared_from_this<Holdings> {
 public:
  /// Gives back what it holds when the last copy goes.
  using Holding = std::shared_ptr<const void>;
  /// Ends a holding that has to give way: closes its connection, which then lets go of it. Called
  /// from the thread that took the new holding, with nothing locked.
  using Cut = std::function<void()>;

  /// What happens to a claim that would take a principal beyond its cap.
  enum class Beyond {
    /// It is refused.
    Refuse,
    /// The principal's oldest holdings are cut until it fits.
    CutOldest,
  };

  struct Level {
    std::string principal;
    double cap;
    Beyond beyond = Beyond::Refuse;
  };

  /// `whole` is the cap of the server. When it is full, the principal that holds most gives way,
  /// but never one that would hold no more than `floor` with the claim: so with places counted
  /// one each and a floor of one, nobody who holds a single place is cut for a newcomer.
  Holdings(double whole, double floor);

  /// Whether `Take` would take the claim now.
  bool WouldTake(const std::vector<Level>& levels, double amount) const;

  /// Takes `amount` for each principal of `levels`, cutting what has to give way; null if it does
  /// not fit. `cut` ends the new holding if it, in its turn, has to give way.
  Holding Take(const std::vector<Level>& levels, double amount, Cut cut);

  /// What the principal holds now.
  double Of(const std::string& principal) const;
  double Total() const;

 private:
  struct Holder {
    std::vector<std::string> principals;
    double amount;
    Cut cut;
  };
  struct Held {
    double amount = 0;
    /// By number, so oldest first.
    std::set<std::uint64_t> holders;
  };

  /// With the lock held: whether the claim fits within its own refusing caps, and whether the
  /// whole has room or a principal that may be cut for it.
  bool Fits(const std::vector<Level>& levels, double amount) const;
  /// The principal that holds most, counting the claim for its own; empty if none may give way.
  std::string Largest(const std::vector<Level>& levels, double amount) const;
  double HeldBy(const std::string& principal) const;
  void Remove(std::uint64_t number, std::vector<Cut>* cuts);
  void Give(const std::string& principal, double amount, std::uint64_t number);
  void Return(const std::string& principal, double amount, std::uint64_t number);

  const double whole;
  const double floor;
  mutable std::mutex mutex;
  double total = 0;
  std::unordered_map<std::string, Held> held;
  /// Every principal by what it holds, for finding the one who holds most.
  std::set<std::pair<double, std::string>> ranked;
  std::map<std::uint64_t, Holder> holders;
  std::uint64_t next = 0;
};

}  // namespace hasol
