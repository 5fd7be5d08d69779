// The operator's routine work, which the service does itself so that it needs no operator.
#pragma once

#include <cstdint>

#include "service/tree/store.h"

namespace hasol {

/// Gives a new database the version, the counters, the switches and the house rivals, once, and
/// brings the index of the nicknames' looks up to date.
void FoundWorld(Store& store);

/// Raises the day counter by the days since it was last raised, unless SysDate/automatic is 0.
void CountDays(Store& store, std::int64_t today);

}  // namespace hasol
