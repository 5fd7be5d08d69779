/*
 * Puts a service under load from many loopback connections while one honest client measures how
 * long it waits. In both runs a second thread calls RunShared, which deals the load out to six
 * threads with an `io` each, while the calling thread drives the honest client on an `io` of its
 * own. Enter dials and signs in, and from there each answer's callback sends the next batch or
 * sets a timer. The load threads share only an atomic counter and a locked set; `waits` is touched
 * by the calling thread alone.
 */
#include "attacks.h"

#include <fmt/core.h>

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_set>

#include "service/net/websocket.h"
#include "service/net/wire.h"

namespace hasol::load {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;
using Kind = Request::Kind;

constexpr auto kWaveInterval = 14s;
// Each connection thus sends 2 × 64 = 128 requests a wave.
constexpr int kWaveBatches = 2;
constexpr int kWaveBatchRequests = 64;
constexpr int kConnectionsPerAddress = 32;
constexpr auto kHonestInterval = 100ms;
/// A game reads the ranking every ten minutes; this one, often enough for a median, stays within
/// the bytes that its address may be sent at once.
constexpr auto kRankingInterval = 500ms;
/// Attackers are played on so many threads, each with its share.
constexpr std::size_t kAttackThreads = 6;

std::string AttackerAddress(std::size_t i) {
  return fmt::format("127.0.0.{}", 2 + i / kConnectionsPerAddress);
}

double Milliseconds(SteadyClock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

/// One connection that asks one batch at a time, on its thread's `io`.
class Asker : public std::enable_shared_from_this<Asker> {
 public:
  /// Nothing if the connection ended.
  using OnAnswer = std::function<void(std::optional<std::string_view> answer)>;

  explicit Asker(std::shared_ptr<Channel> channel) : channel(std::move(channel)) {}

  // Starts to read only once the batch is written, and takes the next message for its answer, so a
  // second Ask must wait for the first one's answer. The callbacks hold `self`, which keeps the
  // connection alive even if the caller has let go of it.
  void Ask(std::vector<Request> requests, OnAnswer answered) {
    channel->Write(
        {MakePiece(EncodeBatch({++number, std::move(requests)}))},
        [self = shared_from_this(), answered = std::move(answered)]() mutable {
          self->channel->Read([self, answered = std::move(answered)](
                                  std::optional<std::string_view> message) { answered(message); });
        });
  }

  void Close() { channel->Close(); }

 private:
  std::shared_ptr<Channel> channel;
  std::int64_t number = 0;
};

/// Runs `start(io, i)` for each of `count`, shared out over threads, until `end`.
void RunShared(std::size_t count, SteadyClock::time_point end,
               const std::function<void(boost::asio::io_context&, std::size_t)>& start) {
  // The threads are joined when this vector is destroyed, so the function returns only after all
  // of them are through, and `start` may be captured by reference.
  std::vector<std::jthread> threads;
  for (std::size_t t = 0; t < kAttackThreads; ++t) {
    threads.emplace_back([&, t] {
      boost::asio::io_context io;
      // Thread 0 takes 0, 6, 12 and so on, thread 1 takes 1, 7, 13: no index is taken twice or
      // left out.
      for (std::size_t i = t; i < count; i += kAttackThreads) start(io, i);
      // Returns at `end`, or sooner if no work is left. Callbacks still pending are dropped with
      // `io`.
      io.run_until(end);
    });
  }
}

/// Dials from `from` and signs in as `resident`; `ready` is given the connection, or null.
void Enter(boost::asio::io_context& io, const std::string& url, const std::string& from,
           const Resident& resident, std::function<void(std::shared_ptr<Asker>)> ready) {
  // The callback holds the dialer, which would otherwise be destroyed on return, before the dial
  // is done. `resident` is held by reference and has to live at least as long.
  auto dialer = std::shared_ptr<Dialer>(MakeDialer(io, url, from, false));
  dialer->Dial([dialer, &resident, ready = std::move(ready)](std::shared_ptr<Channel> channel,
                                                             const std::string&) mutable {
    if (!channel) return ready(nullptr);
    auto asker = std::make_shared<Asker>(std::move(channel));
    asker->Ask({{Kind::SignIn, resident.key}},
               [asker, ready = std::move(ready)](std::optional<std::string_view> answer) {
                 ready(answer ? asker : nullptr);
               });
  });
}

}  // namespace

Waits SignInsDuringWaves(const std::string& url, const std::vector<Resident>& attackers,
                         const std::vector<Resident>& honest, std::chrono::seconds duration) {
  Waits waits;
  std::atomic<long> attackAnswers = 0;
  // The three seconds are for dialling and signing in, so that connections ready by then begin
  // their first wave together.
  const auto firstWave = SteadyClock::now() + 3s;
  const auto end = firstWave + duration;
  std::jthread attack([&] {
    RunShared(attackers.size(), end, [&](boost::asio::io_context& io, std::size_t i) {
      const Resident* attacker = &attackers[i];
      // The callbacks run after this lambda has returned, so they copy these pointers. What they
      // reach by reference belongs to the enclosing function, which joins the thread before it
      // ends.
      boost::asio::io_context* own = &io;
      Enter(io, url, AttackerAddress(i), *attacker,
            [&, attacker, own](std::shared_ptr<Asker> asker) {
              if (!asker) return;
              auto timer = std::make_shared<boost::asio::steady_timer>(*own, firstWave);
              auto wave = std::make_shared<std::function<void(int)>>();
              *wave = [&, attacker, asker, timer, wave](int left) {
                // `left` runs 2, 1, 0: two batches, each sent on the answer to the last, then the
                // wait for the next wave.
                if (left == 0) {
                  // Counted from the last expiry and not from now, so slow answers do not shift
                  // the waves: they stay at 0, 14 and 28 s.
                  timer->expires_at(timer->expiry() + kWaveInterval);
                  return timer->async_wait(
                      [wave](boost::system::error_code) { (*wave)(kWaveBatches); });
                }
                std::vector<Request> requests;
                // 32 turns of one write and one read make the 64 requests.
                for (int r = 0; r < kWaveBatchRequests / 2; ++r) {
                  requests.push_back(
                      {Kind::Write, attacker->RecordPath("14_gold"), DbValue(std::int64_t{r})});
                  requests.push_back({Kind::Read, attacker->RecordPath("15_exp")});
                }
                asker->Ask(std::move(requests),
                           [&, wave, left](std::optional<std::string_view> answer) {
                             // A connection that has ended sends no more waves.
                             if (!answer) return;
                             attackAnswers += kWaveBatchRequests;
                             (*wave)(left - 1);
                           });
              };
              timer->async_wait([wave](boost::system::error_code) { (*wave)(kWaveBatches); });
            });
    });
  });

  boost::asio::io_context io;
  // The honest game starts a second before the first wave.
  boost::asio::steady_timer next(io, firstWave - 1s);
  std::size_t turn = 0;
  std::function<void()> signIn = [&] {
    // The timer is not set again after `end`, so `io` can run out of work.
    if (SteadyClock::now() >= end) return;
    const auto began = SteadyClock::now();
    // Takes the residents in turn and starts over after the last; `honest` must not be empty,
    // since its size is the divisor.
    Enter(io, url, "127.0.0.250", honest[turn++ % honest.size()],
          [&, began](std::shared_ptr<Asker> asker) {
            if (asker) {
              waits.honest.push_back(Milliseconds(SteadyClock::now() - began));
              asker->Close();
            } else {
              ++waits.cut;
            }
          });
    // Set without waiting for the sign-in's answer, so sign-ins overlap when the service is slow
    // and their rate stays at ten a second.
    next.expires_at(next.expiry() + kHonestInterval);
    next.async_wait([&](boost::system::error_code) { signIn(); });
  };
  next.async_wait([&](boost::system::error_code) { signIn(); });
  // Five more seconds let the last sign-ins finish.
  io.run_until(end + 5s);
  // The counter is final only after the join.
  attack.join();
  waits.attackAnswers = attackAnswers;
  return waits;
}

Waits RankingReadsBesideRewrites(const std::string& url, const std::vector<Resident>& loopers,
                                 const Resident& reader, std::chrono::seconds duration) {
  Waits waits;
  std::atomic<long> loopAnswers = 0;
  // Each answer holds the loop's own entry and the ranking, so unlike ones are unlike readings.
  std::mutex readingsMutex;
  std::unordered_set<std::size_t> readings;
  const auto begin = SteadyClock::now() + 2s;
  const auto end = begin + duration;
  const Request ranking{Kind::Read, "StageRank/all_rank", DbValue("storyScore")};
  std::jthread loops([&] {
    RunShared(loopers.size(), end, [&](boost::asio::io_context& io, std::size_t i) {
      const Resident* looper = &loopers[i];
      // One address for each looper; up to 248 of them stay below the honest game's 127.0.0.250.
      Enter(io, url, fmt::format("127.0.0.{}", 2 + i), *looper,
            [&, looper](std::shared_ptr<Asker> asker) {
              if (!asker) return;
              auto loop = std::make_shared<std::function<void(std::int64_t)>>();
              *loop = [&, looper, asker, loop](std::int64_t progress) {
                if (SteadyClock::now() >= end) return asker->Close();
                // The rewrite and the reading of the ranking travel in one batch, with a progress
                // one higher each round.
                std::vector<Request> requests = looper->Publication(progress);
                requests.push_back(ranking);
                asker->Ask(std::move(requests),
                           [&, loop, progress](std::optional<std::string_view> answer) {
                             if (!answer) return;
                             ++loopAnswers;
                             const std::lock_guard lock(readingsMutex);
                             // Only a hash of each answer is kept, so the set stays small however
                             // long the ranking is.
                             readings.insert(std::hash<std::string_view>()(*answer));
                             (*loop)(progress + 1);
                           });
              };
              (*loop)(looper->index + 1);
            });
    });
  });

  boost::asio::io_context io;
  boost::asio::steady_timer next(io);
  // The callbacks refer to this function object, to `next` and to `waits`, which all outlive the
  // run of `io` below.
  std::function<void(std::shared_ptr<Asker>)> read = [&](std::shared_ptr<Asker> asker) {
    if (SteadyClock::now() >= end) return asker->Close();
    const auto began = SteadyClock::now();
    asker->Ask({ranking}, [&, asker, began](std::optional<std::string_view> answer) {
      if (!answer) return;
      // Reads that began in the two seconds before `begin` are made but not counted.
      if (began >= begin) waits.honest.push_back(Milliseconds(SteadyClock::now() - began));
      // Counted from the answer, so there is never more than one read under way, and a slow answer
      // delays the next.
      next.expires_after(kRankingInterval);
      next.async_wait([&, asker](boost::system::error_code) { read(asker); });
    });
  };
  Enter(io, url, "127.0.0.250", reader, [&](std::shared_ptr<Asker> asker) {
    if (asker) read(asker);
  });
  io.run_until(end + 5s);
  loops.join();
  waits.attackAnswers = loopAnswers;
  waits.readings = static_cast<long>(readings.size());
  return waits;
}

}  // namespace hasol::load
