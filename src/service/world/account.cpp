/*
 * Keeps one player's sign-in bookkeeping in the transaction's tree, with paths built from the
 * session's user id. The caller has to put the number that `CountStart` returns into the session,
 * because the receipt methods use it as their key, and `IsSuperseded` and `SupersedeEarlierStarts`
 * compare with it. Nothing read is cached here, so each call asks the tree again.
 */
#include "service/world/account.h"

#include <algorithm>

namespace hasol {
namespace {

// Every write of an account fetches all its notes, and a sign-in costs a client nothing.
constexpr std::size_t kMaxReceipts = 8;

}  // namespace

Path Account::ClaimPath(const std::string& userId) { return {"_accounts", userId, "starts"}; }

Path Account::NotesPath() const { return {"_accounts", UserId()}; }

std::vector<Path> Account::IdentityPaths() const {
  return {NicknamePath(), IndexPath(), BlockPath()};
}

DbValue Account::Nickname() { return tree.Get(NicknamePath()); }

DbValue Account::Index() { return tree.Get(IndexPath()); }

bool Account::IsBlocked() { return AsInteger(tree.Get(BlockPath())) == 1; }

bool Account::IsKnown() {
  return tree.Get(Note("starts")).Exists() || tree.CountLeaves({"users", UserId()}) > 0;
}

std::int64_t Account::CountStart() {
  const std::int64_t starts = AsInteger(tree.Get(Note("starts"))).value_or(0);
  // With 4 starts stored, a new game gets 5 and 5 is stored; a game that resumes start 3 gets 3
  // back and the count stays 4.
  const std::int64_t start = session.start > 0 ? session.start : starts + 1;
  // A resumed start is ahead of the count only if the database has been restored from a backup.
  tree.Set(Note("starts"), DbValue(std::max(starts, start)));
  return start;
}

// Without a `playing` note the optional is empty and compares less than a number, so no start
// counts as superseded yet.
bool Account::IsSuperseded() { return AsInteger(tree.Get(Note("playing"))) > session.start; }

void Account::SupersedeEarlierStarts() {
  tree.Set(Note("playing"), DbValue(session.start));
  DropReceipts([&](const std::string& start) { return AsInteger(DbValue(start)) < session.start; });
}

DbValue Account::GrantedIndex() { return tree.Get(Note("index")); }

void Account::GrantIndex(const DbValue& index) { tree.Set(Note("index"), index); }

Receipt Account::LastReceipt() {
  const std::string text = tree.Get(ReceiptPath()).Text();
  // "12 xyz" gives batch 12 and outcomes "xyz". Without a blank, `npos + 1` wraps to 0, so the
  // second `substr` stays in range; a batch number of 0 means no receipt to `BatchRun`.
  const std::size_t blank = text.find(' ');
  return {AsInteger(DbValue(text.substr(0, blank))).value_or(0), text.substr(blank + 1)};
}

void Account::KeepReceipt(const Receipt& receipt) {
  // Overwriting this start's own receipt adds no leaf, so only a start's first receipt can trigger
  // the clearing.
  if (!tree.Get(ReceiptPath()).Exists() && tree.CountLeaves(Note("receipts")) >= kMaxReceipts) {
    // Only the playing start's is vital: the others have at most been making the account.
    const std::string playing = tree.Get(Note("playing")).Text();
    DropReceipts([&](const std::string& start) { return start != playing; });
  }
  tree.Set(ReceiptPath(), DbValue(std::to_string(receipt.batchNumber) + ' ' + receipt.outcomes));
}

void Account::DropReceipts(const std::function<bool(const std::string& start)>& isDropped) {
  const DbValue receipts = tree.Get(Note("receipts"));
  for (const DbChild& receipt : receipts.Children()) {
    if (isDropped(receipt.key))
      tree.Set({"_accounts", UserId(), "receipts", receipt.key}, DbValue());
  }
}

Path Account::Note(const std::string& name) const { return {"_accounts", UserId(), name}; }

Path Account::ReceiptPath() const {
  return {"_accounts", UserId(), "receipts", std::to_string(session.start)};
}

Path Account::NicknamePath() const { return {"users", UserId(), "username", "name"}; }

Path Account::IndexPath() const { return {"users", UserId(), "userIndex", "index"}; }

Path Account::BlockPath() const { return {"users", UserId(), "user_info", std::string(kBlockKey)}; }

}  // namespace hasol
