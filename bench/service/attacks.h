// Hostile clients beside an honest game, and how long the honest game waits meanwhile.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "population.h"

namespace hasol::load {

/// Times in milliseconds.
struct Waits {
  std::vector<double> honest;
  /// Of the honest game's connections, those that were cut or never opened.
  long cut = 0;
  /// Requests of the attackers that were answered, or rounds of the loops.
  long attackAnswers = 0;
  /// Unlike readings of the ranking that the loops were sent.
  long readings = 0;
};

/// The attackers, 32 connections on each of 127.0.0.2 and up, each signed in as one of them, send
/// a wave of requests every 14 s: two batches each of 64 saves and reads of their own records,
/// within each connection's rate, some 100,000 requests from 24 addresses. Meanwhile an honest game
/// on 127.0.0.250 dials and signs in as one of `honest` every 100 ms: the time from its dial to the
/// sign-in's answer, for `duration`.
Waits SignInsDuringWaves(const std::string& url, const std::vector<Resident>& attackers,
                         const std::vector<Resident>& honest, std::chrono::seconds duration);

/// Each of `loopers`, on 127.0.0.2 and up, rewrites his ranking entry and reads the whole ranking,
/// over and over, while an honest game on 127.0.0.250, signed in as `reader`, reads the ranking
/// every 500 ms: the time of each of its reads, for `duration`.
Waits RankingReadsBesideRewrites(const std::string& url, const std::vector<Resident>& loopers,
                                 const Resident& reader, std::chrono::seconds duration);

}  // namespace hasol::load
