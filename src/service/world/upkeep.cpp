#include "service/world/upkeep.h"

#include <fmt/core.h>

#include <limits>

#include "platform/nickname.h"
#include "service/tree/tree.h"
#include "service/world/house_rivals.h"

namespace hasol {
namespace {

constexpr std::int64_t kFormat = 1;
constexpr int kFirstForumCoupon = 11;
constexpr int kLastForumCoupon = 30;

/// Lists the held names under the looks that this version of the game sees in them: once for a
/// database of an older version, and again when the tables behind the looks change. Held names that
/// look alike all keep standing; only a new name is refused for its look.
void IndexLooks(Store& store) {
  const Path indexed{"_service", "looks"};
  const DbValue version(NicknameLookVersion());
  if (ReadSubtree(store, indexed) == version) return;
  Tree tree(store, Tree::Mode::Write);
  if (tree.Get(indexed) == version) return;  // Another process was quicker.
  tree.IndexLooks();
  tree.Set(indexed, version);
  tree.Commit();
}

void Found(Store& store) {
  const Path format{"_service", "format"};
  if (const DbValue found = ReadSubtree(store, format); found.Exists()) {
    if (AsInteger(found) == kFormat) return;
    throw ServiceError("the database was made by a later version of the game");
  }

  Tree tree(store, Tree::Mode::Write);
  if (tree.Get(format).Exists()) return;  // Another process was quicker.
  tree.Set(format, DbValue(kFormat));
  tree.Set({"Version", "current_version"}, DbValue(std::string(HASOL_VERSION)));
  tree.Set({"UserStamp", "UserStampVal"}, DbValue(std::int64_t{kHouseRivals}));
  tree.Set({"SysDate", "SysDateVal"}, DbValue(std::int64_t{1}));
  tree.Set({"SysDate", "automatic"}, DbValue(std::int64_t{1}));
  tree.Set({"Event", "event_num"}, DbValue(std::int64_t{0}));
  // A forum coupon's reward follows from its position, so all of them exist. Nobody can type "".
  for (int number = kFirstForumCoupon; number <= kLastForumCoupon; ++number) {
    tree.Set({"CouponCode", fmt::format("coupon_{}", number)}, DbValue(std::string()));
  }
  AddHouseRivals(tree);
  tree.Commit();
}

}  // namespace

void FoundWorld(Store& store) {
  Found(store);
  IndexLooks(store);
}

void CountDays(Store& store, std::int64_t today) {
  const Path countedPath{"_service", "day"};
  const Path counterPath{"SysDate", "SysDateVal"};
  Tree tree(store, Tree::Mode::Write);
  const auto counted = AsInteger(tree.Get(countedPath));
  // Another server's clock may pass midnight first. One that is further ahead was simply wrong.
  if (counted == today || counted == today + 1) return;
  tree.Set(countedPath, DbValue(today));

  const auto counter = AsInteger(tree.Get(counterPath));
  const bool automatic = AsInteger(tree.Get({"SysDate", "automatic"})) != 0;
  if (automatic && counted && *counted < today && counter &&
      *counter < std::numeric_limits<std::int32_t>::max()) {
    tree.Set(counterPath, DbValue(*counter + today - *counted));
  }
  tree.Commit();
}

}  // namespace hasol
