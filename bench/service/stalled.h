// Games that each send one batch with a large answer and then read nothing more: what the server
// keeps for them, and for how long.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "population.h"

namespace hasol::load {

struct StalledCount {
  int opened = 0;
  /// Of those opened, the ones that the server had ended by the end.
  int ended = 0;
  /// What the system held for all TCP connections at the end, while the readers were still
  /// open.
  double tcpMegabytes = 0;
};

/// One connection for each resident, `perAddress` to an address from 127.1.0.1 on, each signing in
/// and reading the whole list of players `reads` times in one batch, with the smallest window
/// that the system allows; then they are held for `hold`, reading nothing.
StalledCount HoldStalledReaders(const std::string& url, const std::vector<Resident>& residents,
                                int perAddress, int reads, std::chrono::seconds hold);

}  // namespace hasol::load
