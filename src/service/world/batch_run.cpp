/*
 * Answers the requests of a batch in order, giving one answer for each. `ChangesOf` first turns
 * the writes into lists of places and values, `ListNeededPaths` uses these to name what to fetch,
 * and `RunBatch` then checks and applies them through a `BatchRun`. The changes are found by the
 * request's index and point into the batch, so the batch has to stay alive and unaltered
 * throughout. What outlasts a run is in the tree, the session and the permits. A receipt of the
 * outcomes lets a batch that is sent again be answered without writing twice.
 */
#include "service/world/batch_run.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "service/world/account.h"
#include "service/world/keys.h"
#include "service/world/rules.h"
#include "service/world/web.h"

namespace hasol {
namespace {

using Kind = Request::Kind;
using Outcome = Answer::Outcome;

constexpr std::size_t kMaxMergedChildren = 128;
constexpr int kMaxTablesPerBatch = 16;
/// Of one batch's answers, tables apart; once it is reached, only plain writes are carried out.
constexpr std::size_t kMaxAnswerBytes = 1 << 20;
/// To the store, for what `ListNeededPaths` did not foresee. Everybody else waits for them, and a
/// game's batch needs two or three.
constexpr int kMaxTripsPerBatch = 32;

Answer Failure(std::string reason) { return {Outcome::Failed, DbValue(std::move(reason))}; }

// Counts the text and the child keys at every depth; a branch's own key is counted by its parent.
std::size_t BytesOf(const DbValue& value) {
  std::size_t bytes = value.Text().size();
  for (const DbChild& child : value.Children()) bytes += child.key.size() + BytesOf(child.value);
  return bytes;
}

/// What a write, merge or swap replaces; nothing if any of it could not be stored.
std::optional<std::vector<Change>> ChangesOf(const Request& request) {
  std::vector<Change> changes;
  const auto add = [&](std::string_view text, const DbValue& value) {
    std::optional<Path> path = ParsePath(text);
    // One bad child spoils the whole merge, since the callers below give up at the first false.
    if (!path || !IsStorable(*path, value)) return false;
    changes.push_back({std::move(*path), &value});
    return true;
  };
  if (request.kind != Kind::Merge) {
    return add(request.path, request.value) ? std::optional(std::move(changes)) : std::nullopt;
  }
  const std::vector<DbChild>& children = request.value.Children();
  // A merge of null is valid and changes nothing, but a plain value has no children to merge and
  // is turned down, as is a merge of 129 children.
  if (children.empty() ? request.value.Exists() : children.size() > kMaxMergedChildren) {
    return std::nullopt;
  }
  for (const DbChild& child : children) {
    if (!add(request.path + '/' + child.key, child.value)) return std::nullopt;
  }
  return changes;
}

class BatchRun {
 public:
  BatchRun(Tree& tree, const BatchScene& scene, Session& session, Permits& permits,
           const BatchChanges& changes)
      : tree(tree),
        scene(scene),
        session(session),
        permits(permits),
        changes(changes),
        account(tree, session),
        entries(tree, account) {}

  std::vector<Answer> Run(const Batch& batch) {
    const bool writes = std::ranges::any_of(batch.requests, &Request::IsWrite);
    // Read before any request runs, so it is the receipt of a session that was signed in before
    // this batch. A batch that signs in itself starts with an empty one and is not taken for a
    // repeat.
    const Receipt last = writes && SignedIn() ? account.LastReceipt() : Receipt();
    const bool repeated = last.batchNumber > 0 && batch.number <= last.batchNumber;

    std::vector<Answer> answers;
    std::size_t answerBytes = 0;
    Receipt receipt{batch.number};
    const int lastTrip = tree.Trips() + kMaxTripsPerBatch;
    for (const Request& request : batch.requests) {
      // A swap counts as a read here because its answer can carry a value back.
      const bool reads = request.kind != Kind::Write && request.kind != Kind::Merge;
      if (tree.Trips() >= lastTrip || (reads && answerBytes > kMaxAnswerBytes)) {
        answers.push_back(Failure("too much is read at once"));
      } else if (!repeated || !request.IsWrite()) {
        // Has to be set before `Carry`: `Write` uses it to find the request's changes and to tell
        // `entries` which request wrote an entry.
        current = answers.size();
        answers.push_back(Carry(request));
      } else if (batch.number == last.batchNumber && answers.size() < last.outcomes.size()) {
        // The receipt has one character for each request, reads included, so the answer's position
        // is also the position of its outcome.
        answers.push_back(Conclude(request, static_cast<Outcome>(last.outcomes[answers.size()])));
      } else {
        answers.push_back(Failure("a later batch has been saved"));
      }
      answerBytes += BytesOf(answers.back().value);
      receipt.outcomes += static_cast<char>(answers.back().outcome);
    }
    // Some refusals are known only once all the requests have run. Answer and receipt are both
    // corrected, or a repeat of the batch would report such a write as done.
    for (const std::size_t refused : entries.Settle()) {
      answers[refused] = {Outcome::Refused};
      receipt.outcomes[refused] = static_cast<char>(Outcome::Refused);
    }
    // Checked after the requests, because a sign-in among them changes the session and a start
    // mark among them changes which start is playing. A repeated batch must not replace the
    // receipt that it was answered from.
    if (writes && !repeated && SignedIn() && !account.IsSuperseded()) account.KeepReceipt(receipt);
    return answers;
  }

 private:
  bool SignedIn() const { return !session.userId.empty(); }

  Answer Carry(const Request& request) {
    if (request.IsWrite()) {
      const Outcome outcome = Write(request);
      // The exchange also clears the reason, which would otherwise turn the next write's outcome
      // into this failure.
      if (failure) return Failure(std::exchange(failure, nullptr));
      return Conclude(request, outcome);
    }
    if (request.kind == Kind::SignIn) return SignIn(request);
    if (request.kind != Kind::Get) return Read(request);
    // The permit is spent only on coupon paths, as `&&` stops before the decrement for others.
    // With 1 left, the first look-up passes and the second fails.
    if (IsCouponCheck(request.path) && permits.couponChecks-- <= 0) {
      return Failure("too many coupon look-ups from this address; try again later");
    }
    std::optional<std::string> body = AnswerWebRequest(tree, scene.now, request.path);
    return body ? Answer{Outcome::Ok, DbValue(std::move(*body))} : Failure("no such target");
  }

  Answer SignIn(const Request& request) {
    if (!IsSignInKey(request.path)) return {Outcome::Refused};
    const std::string userId = UserIdOf(request.path);
    // Signing in again on the same session counts no new start: the same user gets the same number
    // back, and another user is refused below.
    if (!SignedIn()) {
      const std::int64_t resumed = AsInteger(request.value).value_or(0);
      if (resumed > std::numeric_limits<std::int32_t>::max()) return {Outcome::Refused};
      // Decided before the session is his: a refused sign-in leaves the connection as a stranger.
      const Session asked{userId, resumed};
      if (!Account(tree, asked).IsKnown()) {
        if (!scene.mayGrow) return Failure("the world's disk is full; try again later");
        if (!permits.maySignUp) {
          return Failure("too many new accounts from this address; try again later");
        }
        permits.signedUp = true;
      }
      session = asked;
      // `account` refers to this very session, so it already sees the user id and the resumed
      // start assigned above. The number has to be stored here before any receipt is read or kept.
      session.start = account.CountStart();
    }
    if (userId != session.userId) return {Outcome::Refused};
    return {Outcome::Ok,
            DbValue::Branch({{"start", DbValue(session.start)}, {"user", DbValue(userId)}})};
  }

  Answer Read(const Request& request) {
    const std::optional<Path> path = ParsePath(request.path);
    const std::string orderKey = request.value.Text();
    if (!path || orderKey.size() > kMaxPathBytes) return Failure("not a valid path");
    if (request.kind == Kind::Subscribe) {
      return {MaySubscribe(session, *path) ? Outcome::Ok : Outcome::Refused};
    }
    if (!MayRead(session, *path)) return {Outcome::Refused};
    // Only values outside the tables are read here. A table request is merely checked and counted,
    // and its answer is marked as still awaiting the table.
    if (!IsTable(*path)) return {Outcome::Ok, OrderedBy(tree.Get(*path), orderKey)};
    if (!IsOrderOf(*path, orderKey)) return {Outcome::Refused};
    // Sixteen tables pass and the seventeenth fails; requests refused above do not use up the
    // count.
    return ++tables > kMaxTablesPerBatch ? Failure("too many tables at once")
                                         : Answer{.awaitsTable = true};
  }

  Outcome Write(const Request& request) {
    const std::optional<std::vector<Change>>& changes = this->changes[current];
    if (!changes) return Outcome::Failed;
    // Every change is checked before the first is applied, so a merge with one refused child
    // writes none of them. The checks see the tree as the earlier requests of the batch left it.
    for (const Change& change : *changes) {
      if (!IsWritablePlace(session, change.path)) return Outcome::Refused;
      // A record is judged a key at a time, so its keys have to arrive one by one.
      if (request.kind == Kind::Merge && IsWithin(change.path, {"users"})) return Outcome::Refused;
      if (IsWithin(change.path, {"users", "*", "user_info"}) &&
          !IsRecordValue(change.path, *change.value)) {
        return Outcome::Failed;
      }
      if (request.kind == Kind::Swap && tree.Get(change.path) != request.expected) {
        return Outcome::Conflict;
      }
      if (!MayWrite(tree, account, change.path, *change.value, scene.reservedNicknames)) {
        return Outcome::Refused;
      }
    }
    std::vector<Path> paths;
    for (const Change& change : *changes) paths.push_back(change.path);
    if (!entries.Admits(paths)) return Outcome::Refused;
    // Last but for the growth, which is then counted: only a post that would be made is refused
    // for the rate, and only one that is made spends it.
    const bool posts = std::ranges::any_of(paths, IsChatLog);
    // Posts are allowed if the number is unlimited or if the permits were taken for this very
    // user. A batch that signs in as somebody else cannot spend them.
    const bool counted = permits.chatPosts == std::numeric_limits<int>::max() ||
                         permits.chatPoster == session.userId;
    if (posts && (!counted || permits.chatPostsMade >= permits.chatPosts)) {
      failure = "too many chat posts; try again later";
      return Outcome::Failed;
    }
    if (!MayGrow(*changes)) return Outcome::Refused;
    // One request spends one post even if it changes several chat paths, which matches how
    // `CountChatPosts` counts.
    permits.chatPostsMade += posts ? 1 : 0;
    for (const Change& change : *changes) {
      entries.Remember(change.path, current);
      Apply(change);
    }
    return Outcome::Ok;
  }

  /// Whether the world has room for what the changes add, and the player's account too.
  bool MayGrow(const std::vector<Change>& changes) {
    std::ptrdiff_t growth = 0;
    std::ptrdiff_t ownGrowth = 0;
    const Path own{"users", session.userId};
    for (const Change& change : changes) {
      // Signed, because a replacement can shrink: 120 bytes in place of 300 give -180, which
      // offsets growth elsewhere in the same request.
      const auto added = static_cast<std::ptrdiff_t>(StoredBytes(change.path, *change.value)) -
                         static_cast<std::ptrdiff_t>(tree.CountBytes(change.path));
      growth += added;
      if (IsWithin(change.path, {own[0], own[1]})) ownGrowth += added;
    }
    if (growth > 0 && !scene.mayGrow) return false;
    // A write that does not enlarge the player's own record passes even if the record is already
    // at its limit.
    if (ownGrowth <= 0) return true;
    // Counting reads the whole record, so it is done again only when the bound would not do.
    std::optional<std::size_t>& held = session.accountBytes;
    const auto fits = [&] {
      return *held + static_cast<std::size_t>(ownGrowth) <= scene.accountBytes;
    };
    // `held` is raised by growth but not lowered when the record shrinks, so it may be too high.
    // With a limit of 1000, 950 held and 100 to add, a recount that finds 700 lets the write
    // through. `!held` has to come first because `fits` dereferences it.
    if (!held || !fits()) held = tree.CountBytes(own);
    if (!fits()) return false;
    *held += static_cast<std::size_t>(ownGrowth);
    return true;
  }

  void Apply(const Change& change) {
    if (IsStartMark(change.path)) account.SupersedeEarlierStarts();
    // The counter is raised once for each account. If an index was granted before, the write is
    // dropped but still ends as `Ok`, and `Conclude` hands out the granted index.
    if (IsPlayerCounter(change.path)) {
      // A creation that broke off before the index was written gets the same index again.
      if (account.GrantedIndex().Exists()) return;
      account.GrantIndex(*change.value);
    }
    tree.Set(change.path, *change.value);
  }

  /// The answer to a write that has ended so, now or when its batch first came.
  Answer Conclude(const Request& request, Outcome outcome) {
    if (outcome == Outcome::Failed) return Failure("the path or the value cannot be stored");
    if (request.kind != Kind::Swap || outcome == Outcome::Refused) return {outcome};
    // A changed client can send anything under the number of an earlier batch.
    const std::optional<Path> path = ParsePath(request.path);
    // Needed for a repeated batch, whose requests skip the checks in `Write`: without it the
    // stored outcome could be used to read a place that this player may not write.
    if (!path || !IsWritablePlace(session, *path)) return {Outcome::Refused};
    if (outcome == Outcome::Conflict) return {outcome, tree.Get(*path)};
    // If index 7 was granted earlier and the counter now stands at 9, a swap from 9 to 10 is
    // answered with 7 and the counter stays at 9.
    return {outcome, IsPlayerCounter(*path) ? account.GrantedIndex() : request.value};
  }

  Tree& tree;
  const BatchScene& scene;
  Session& session;
  Permits& permits;
  const BatchChanges& changes;
  // Members are initialised in the order they are declared, so this has to stay above `entries`,
  // which is built from it, and below `tree` and `session`.
  Account account;
  EntryGuard entries;
  /// The request being carried out.
  std::size_t current = 0;
  /// Why the write that failed last failed, if it has a reason of its own.
  const char* failure = nullptr;
  int tables = 0;
};

}  // namespace

// Gives one element for each request, empty ones included, so that an index into the requests is
// also an index into the changes.
BatchChanges ChangesOf(const Batch& batch) {
  BatchChanges changes;
  changes.reserve(batch.requests.size());
  for (const Request& request : batch.requests) {
    changes.push_back(request.IsWrite() ? ChangesOf(request) : std::nullopt);
  }
  return changes;
}

void ListNeededPaths(Tree& tree, const Job& job, const BatchChanges& changes,
                     std::vector<Path>& paths) {
  const Account account(tree, job.session);
  bool writes = false;
  bool writesShared = false;
  for (std::size_t i = 0; i < job.batch.requests.size(); ++i) {
    const Request& request = job.batch.requests[i];
    if (request.kind == Kind::Read) {
      std::optional<Path> path = ParsePath(request.path);
      if (path && MayRead(job.session, *path) && !IsTable(*path)) paths.push_back(std::move(*path));
    } else if (request.IsWrite()) {
      if (!changes[i]) continue;
      for (const Change& change : *changes[i]) {
        // A change that `Write` would refuse for its place needs nothing fetched. It also leaves
        // `writes` unset, so the notes are not fetched for its sake.
        if (!IsWritablePlace(job.session, change.path)) continue;
        writes = true;
        // Set by a change outside the player records, for which the nickname, index and block are
        // fetched as well.
        writesShared |= !IsWithin(change.path, {"users"});
        if (std::optional<Path> entry = CheckedEntryOf(job.session.userId, change.path)) {
          paths.push_back(std::move(*entry));
        }
        paths.push_back(change.path);
      }
    } else if (request.kind == Kind::SignIn && IsSignInKey(request.path)) {
      // The job's session does not have this user yet, so a temporary one is made from the key
      // just to build the path.
      paths.push_back(Account(tree, {UserIdOf(request.path)}).NotesPath());
    }
  }
  if (writes) paths.push_back(account.NotesPath());
  if (writesShared) std::ranges::move(account.IdentityPaths(), std::back_inserter(paths));
}

int CountChatPosts(const Batch& batch) {
  return static_cast<int>(std::ranges::count_if(batch.requests, [](const Request& request) {
    // A request whose paths or values cannot be stored counts as no post, as `Write` fails it
    // before it looks at the permits.
    return request.IsWrite() &&
           std::ranges::any_of(ChangesOf(request).value_or(std::vector<Change>()),
                               [](const Change& change) { return IsChatLog(change.path); });
  }));
}

std::vector<Answer> RunBatch(Tree& tree, const BatchScene& scene, Session& session,
                             Permits& permits, const Batch& batch, const BatchChanges& changes) {
  return BatchRun(tree, scene, session, permits, changes).Run(batch);
}

}  // namespace hasol
