// What the service knows of one signed-in player, within one transaction. Its own notes lie under
// _accounts/<user id>, which no player can read:
//   starts            how many games have signed in
//   playing           the start that wrote the start mark last
//   index             the player index that the counter was raised for
//   receipts/<start>  the number of that game's last batch with writes, and how each request ended
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "service/tree/tree.h"
#include "service/world/request.h"

namespace hasol {

inline constexpr std::string_view kBlockKey = "63_block";
inline constexpr std::string_view kStartMarkKey = "64_random_val";

struct Receipt {
  std::int64_t batchNumber = 0;
  /// One `Answer::Outcome` for each request.
  std::string outcomes;
};

class Account {
 public:
  Account(Tree& tree, const Session& session) : tree(tree), session(session) {}

  /// The note that a transaction which changes only the player's own rows claims: his count of
  /// starts, which every account that has signed in has.
  static Path ClaimPath(const std::string& userId);

  const std::string& UserId() const { return session.userId; }
  Path NotesPath() const;
  /// What `Nickname`, `Index` and `IsBlocked` will read.
  std::vector<Path> IdentityPaths() const;

  /// Null until the player has one.
  DbValue Nickname();
  DbValue Index();
  bool IsBlocked();

  /// Whether the account has signed in before, or has a record that the operator put in.
  bool IsKnown();
  /// Counts a start and returns its number; a game that has reconnected keeps the one it has.
  std::int64_t CountStart();
  /// Whether a later start has written its start mark.
  bool IsSuperseded();
  void SupersedeEarlierStarts();

  DbValue GrantedIndex();
  void GrantIndex(const DbValue& index);

  Receipt LastReceipt();
  void KeepReceipt(const Receipt& receipt);

 private:
  void DropReceipts(const std::function<bool(const std::string& start)>& isDropped);
  Path Note(const std::string& name) const;
  Path ReceiptPath() const;
  Path NicknamePath() const;
  Path IndexPath() const;
  Path BlockPath() const;

  Tree& tree;
  const Session& session;
};

}  // namespace hasol
