/*
 * Spreads simulated games over threads, lets them play until a common end and adds up their
 * tallies. RunCrowd builds the troops, connects them all, calls `connected`, and only then starts
 * the play. A troop's `io`, bots and tally are used by one thread at a time, so they need no
 * locks. Bot keeps a read open at all times and has at most one write under way.
 */
#include "crowd.h"

#include <future>
#include <span>
#include <stdexcept>
#include <utility>

namespace hasol::load {
namespace {

constexpr int kDialsAtOnce = 32;
/// The statuses of a table's batch stand before the table, which is not worth searching.
constexpr std::size_t kSearchedBytes = 4096;

/// The bots of one thread.
class Troop {
 public:
  Troop(const std::string& url, std::span<Resident> residents, const BotMaker& makeBot,
        bool deflate)
      : dialer(MakeDialer(io, url, {}, deflate)) {
    for (Resident& resident : residents) bots.push_back(makeBot(io, resident, tally));
  }

  void Connect() {
    // Each bot that has entered starts the next dial, so up to 32 are under way; with fewer bots
    // the surplus calls do nothing.
    for (int i = 0; i < kDialsAtOnce; ++i) ConnectNext();
    RunUntilAllAreDone();
  }

  void Play(SteadyClock::time_point end) {
    // Drops what the greetings added, so that the tally covers the play alone.
    tally = {};
    for (const auto& bot : bots) bot->Play(end, [this] { ++done; });
    RunUntilAllAreDone();
  }

  Tally tally;

 private:
  void ConnectNext() {
    if (dialed == bots.size()) return;
    Bot* bot = bots[dialed++].get();
    dialer->Dial([this, bot](std::shared_ptr<Channel> channel, const std::string& error) {
      // The exception leaves through `run_one` and reaches RunCrowd's thread by way of the future.
      if (!channel) throw std::runtime_error("cannot connect: " + error);
      bot->Enter(std::move(channel), [this] {
        ++done;
        ConnectNext();
      });
    });
  }

  // The bots' open reads keep `io` from ever running out of work, so the end is told by counting.
  // The count goes back to 0 for the next phase.
  void RunUntilAllAreDone() {
    while (done < bots.size()) io.run_one();
    done = 0;
  }

  // Declared before the dialer and the bots, which use it, so it is built before them and
  // destroyed after them.
  boost::asio::io_context io{1};
  std::unique_ptr<Dialer> dialer;
  std::vector<std::unique_ptr<Bot>> bots;
  std::size_t dialed = 0;
  std::size_t done = 0;
};

void OnEachThread(std::vector<std::unique_ptr<Troop>>& troops, std::function<void(Troop&)> work) {
  std::vector<std::future<void>> runs;
  runs.reserve(troops.size());
  for (auto& troop : troops) runs.push_back(std::async(std::launch::async, work, std::ref(*troop)));
  // Rethrows what a troop threw.
  for (auto& run : runs) run.get();
}

}  // namespace

void Bot::Enter(std::shared_ptr<Channel> opened, std::function<void()> ready) {
  channel = std::move(opened);
  ReadNext();
  Ask(Greeting(), [ready = std::move(ready)](std::string_view) { ready(); });
}

std::vector<Request> Bot::Greeting() const { return {{Request::Kind::SignIn, resident.key}}; }

// Replaces the callback and the unsent batch, so the last batch must have been answered.
void Bot::Ask(std::vector<Request> requests, OnAnswer answered) {
  onAnswer = std::move(answered);
  unsent = MakePiece(EncodeBatch({++batchNumber, std::move(requests)}));
  SendWhenFree();
}

Request Bot::GoldSave(std::int64_t gold) const {
  return {Request::Kind::Write, resident.RecordPath("14_gold"), DbValue(std::to_string(gold))};
}

// An answer can arrive before the callback of its own write. The batch asked for then waits in
// `unsent`, and that callback sends it.
void Bot::SendWhenFree() {
  if (writing || !unsent) return;
  writing = true;
  channel->Write({std::exchange(unsent, nullptr)}, [this] {
    writing = false;
    SendWhenFree();
  });
}

void Bot::ReadNext() {
  channel->Read([this](std::optional<std::string_view> message) {
    if (!message) throw std::runtime_error("a connection was closed or fell silent");
    if (message->starts_with(R"({"changed")")) {
      ++tally.changes;
    } else {
      ++tally.answers;
      for (const char* status : {R"("status":"refused")", R"("status":"failed")"}) {
        // Adds one for each status found, not for each request: three refusals in a batch count
        // once.
        tally.failures += message->substr(0, kSearchedBytes).find(status) != std::string::npos;
      }
      // The callback is taken out before it runs, because it may call Ask, which stores the next
      // one.
      std::exchange(onAnswer, {})(*message);
    }
    ReadNext();
  });
}

Tally RunCrowd(const std::vector<std::string>& urls, std::vector<Resident>& residents,
               std::chrono::seconds duration, const BotMaker& makeBot, std::size_t threads,
               bool deflate, const std::function<void()>& connected) {
  std::vector<std::unique_ptr<Troop>> troops;
  // With at least as many threads as URLs, none of the URLs is left out.
  threads = std::max(threads, urls.size());
  for (std::size_t i = 0; i < threads; ++i) {
    // Ten residents over four threads are split at 0, 2, 5, 7 and 10, so shares differ by one at
    // most.
    const std::span share(residents.begin() + residents.size() * i / threads,
                          residents.begin() + residents.size() * (i + 1) / threads);
    troops.push_back(std::make_unique<Troop>(urls[i % urls.size()], share, makeBot, deflate));
  }
  OnEachThread(troops, &Troop::Connect);
  connected();
  const std::uint64_t before = CountedWireBytes().received;
  // The end is worked out once, in the capture, and so is the same for all troops.
  OnEachThread(troops, [end = SteadyClock::now() + duration](Troop& troop) { troop.Play(end); });
  const std::uint64_t received = CountedWireBytes().received - before;

  Tally total;
  for (const auto& troop : troops) {
    std::ranges::copy(troop->tally.smallRequests, std::back_inserter(total.smallRequests));
    std::ranges::copy(troop->tally.tableReads, std::back_inserter(total.tableReads));
    total.answers += troop->tally.answers;
    total.changes += troop->tally.changes;
    total.failures += troop->tally.failures;
  }
  total.bytesReceived = received;
  return total;
}

}  // namespace hasol::load
