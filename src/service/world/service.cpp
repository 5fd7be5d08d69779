/*
 * Runs a group of jobs in a single transaction. `Execute` brings the calendar up to date, then
 * `ExecuteOnce` picks the kind of transaction, fetches the rows that the jobs need, runs the
 * batches in order on the same tree and commits once. Answers and permits are written into the
 * jobs during the run, but sessions only after the commit. Table and revision reads go straight to
 * the store, outside that transaction.
 */
#include "service/world/service.h"

#include <algorithm>
#include <tuple>

#include "service/tree/tree.h"
#include "service/world/account.h"
#include "service/world/batch_run.h"
#include "service/world/upkeep.h"

namespace hasol {
namespace {

// The order of these names is the sort order, since the tuple compares its class first.
enum class SortClass { Missing, Truth, Number, Text, Branch };
using SortKey = std::tuple<SortClass, double, std::string_view>;

// The key only views a text, so the value must outlive it. Whole and real numbers share a class: 7
// and 7.0 are equal.
SortKey SortKeyOf(const DbValue& value) {
  const DbValue::Leaf& leaf = value.AsLeaf();
  if (const auto* truth = std::get_if<bool>(&leaf)) return SortKey(SortClass::Truth, *truth, "");
  if (const auto* whole = std::get_if<std::int64_t>(&leaf))
    return SortKey(SortClass::Number, *whole, "");
  if (const auto* real = std::get_if<double>(&leaf)) return SortKey(SortClass::Number, *real, "");
  if (const auto* text = std::get_if<std::string>(&leaf)) return SortKey(SortClass::Text, 0, *text);
  return {value.Exists() ? SortClass::Branch : SortClass::Missing, 0, {}};
}

}  // namespace

bool Job::Writes() const {
  return std::ranges::any_of(batch.requests, [](const Request& request) {
    return request.IsWrite() || request.kind == Request::Kind::SignIn;
  });
}

// One merge, sign-in, subscription or web request is enough to make this false, and so is a
// session without a user.
bool Job::ChangesOwnRecordOnly() const {
  if (session.userId.empty()) return false;
  return std::ranges::all_of(batch.requests, [&](const Request& request) {
    if (request.kind == Request::Kind::Read) return true;
    if (request.kind != Request::Kind::Write && request.kind != Request::Kind::Swap) return false;
    return IsTextAt(request.path, {"users", session.userId, "user_info", "*"});
  });
}

Service::Service(std::unique_ptr<Store> store, WallClock clock, WorldLimits limits)
    : store(std::move(store)), clock(std::move(clock)), limits(limits) {
  FoundWorld(*this->store);
}

void Service::Execute(std::span<Job* const> jobs) {
  KeepCalendar();
  // A run changes the permits, so a second run must start from these copies, or posts of the
  // abandoned run would count as made.
  std::vector<Permits> permits;
  for (const Job* job : jobs) permits.push_back(job->permits);
  try {
    ExecuteOnce(jobs);
  } catch (const RowsChangedMeanwhile&) {
    // Decided again on the rows as they are now, which the store then reads.
    for (std::size_t i = 0; i < jobs.size(); ++i) jobs[i]->permits = permits[i];
    // Tried once more only: if rows change again, the exception reaches the caller.
    ExecuteOnce(jobs);
  }
}

void Service::ExecuteOnce(std::span<Job* const> jobs) {
  const bool writes = std::ranges::any_of(jobs, &Job::Writes);
  std::vector<Path> claims;
  // One job that reaches beyond its player's record leaves the claims empty, and the whole group
  // takes the general write transaction.
  if (writes && std::ranges::all_of(jobs, &Job::ChangesOwnRecordOnly)) {
    for (const Job* job : jobs) claims.push_back(Account::ClaimPath(job->session.userId));
  }
  std::optional<Tree> transaction;
  if (claims.empty()) {
    transaction.emplace(*store, writes ? Tree::Mode::Write : Tree::Mode::Read);
  } else {
    transaction.emplace(*store, claims);
  }
  Tree& tree = *transaction;

  std::vector<BatchChanges> changes;
  changes.reserve(jobs.size());
  std::vector<Path> needed;
  for (const Job* job : jobs) {
    ListNeededPaths(tree, *job, changes.emplace_back(ChangesOf(job->batch)), needed);
  }
  tree.Prefetch(needed);

  // A sign-in counts only once it is committed.
  std::vector<Session> sessions;
  // The clock is read once, so all batches share one time. The disk is looked at only when
  // something may be written.
  const BatchScene scene{clock(), limits.accountBytes, !writes || HasRoom(),
                         limits.reservedNicknames};
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    Job& job = *jobs[i];
    job.answers = RunBatch(tree, scene, sessions.emplace_back(job.session), job.permits, job.batch,
                           changes[i]);
  }
  if (writes) tree.Commit();
  for (std::size_t i = 0; i < jobs.size(); ++i) jobs[i]->session = std::move(sessions[i]);
}

DbValue Service::ReadTable(const Path& path) {
  return IsAt(path, {"users"}) ? ReadNicknames(*store) : ReadSubtree(*store, path);
}

DbValue Service::Revisions() { return ReadRevisions(*store); }

bool Service::HasRoom() {
  if (limits.diskReserveBytes == 0) return true;
  const std::optional<std::uint64_t> free = store->FreeBytes();
  // A store that cannot tell its free space counts as having room.
  return !free || *free >= limits.diskReserveBytes;
}

void Service::KeepCalendar() {
  const std::int64_t today = KoreanDay(clock());
  if (countedDay == today) return;
  CountDays(*store, today);
  // Set only after `CountDays` has returned, so a failed count is tried again at the next call.
  countedDay = today;
}

DbValue OrderedBy(DbValue value, const std::string& orderKey) {
  if (orderKey.empty() || value.Children().empty()) return value;
  std::vector<std::pair<SortKey, const DbChild*>> order;
  for (const DbChild& child : value.Children()) {
    order.emplace_back(SortKeyOf(child.value.Child(orderKey)), &child);
  }
  // Equal keys fall back on the child's address, which keeps them in their old order as long as
  // the children lie in one block.
  std::ranges::sort(order);
  std::vector<DbChild> children;
  children.reserve(order.size());
  // Children are copied, not moved, because the keys still view texts inside `value`.
  for (const auto& [key, child] : order) children.push_back(*child);
  return DbValue::Branch(std::move(children));
}

}  // namespace hasol
