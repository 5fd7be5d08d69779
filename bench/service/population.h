// The players of a load run: accounts with full records and table entries, put straight into the
// store.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "service/tree/store.h"
#include "service/world/request.h"

namespace hasol::load {

struct Resident {
  std::string key;
  std::string userId;
  std::string name;
  std::int64_t index;
  int duelClass;
  /// The last gold that the server has acknowledged.
  std::int64_t savedGold = 0;

  std::string RecordPath(const std::string& recordKey) const;
  /// What the game writes after a boss: the duel snapshot and the two entries.
  std::vector<Request> Publication(std::int64_t progress) const;
};

/// Numbered from `first` + 1, so that load generators that share a database have players apart.
std::vector<Resident> Populate(Store& store, int count, int first = 0);

/// How many residents' stored gold is not what was acknowledged.
int CountLostWrites(Store& store, const std::vector<Resident>& residents);

}  // namespace hasol::load
