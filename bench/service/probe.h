// How soon what one server takes is seen through another that shares its database.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "population.h"

namespace hasol::load {

/// Times in milliseconds, from the request being sent until the other server shows what it made.
struct Sightings {
  std::vector<double> posts;
  std::vector<double> entries;
  /// Not seen within ten seconds.
  long missed = 0;
};

/// Once a second until `end`, `writer` posts in the chat and changes his ranking entry through
/// the server at `from`, while `watcher`, through the server at `to`, waits for the post among the
/// chat's change notices and reads the entry every 10 ms until it is the new one.
Sightings WatchAcross(const std::string& from, const std::string& to, const Resident& writer,
                      const Resident& watcher, std::chrono::steady_clock::time_point end);

}  // namespace hasol::load
