/*
 * Defines how simulated games behave once they are connected. Player works through seven periodic
 * errands with a single timer, while Hammer sends its next request on the answer to the last. Both
 * rest on Bot::Ask, which has room for one callback, so a bot starts a new batch only when the
 * previous one has been answered. The factories at the end wrap both as a BotMaker.
 */
#include "bots.h"

#include <algorithm>
#include <array>
#include <boost/asio/steady_timer.hpp>
#include <random>

#include "platform/chat_log.h"

namespace hasol::load {
namespace {

namespace asio = boost::asio;
using namespace std::chrono_literals;
using Kind = Request::Kind;

enum class Errand { ReadMark, Save, CountMinute, BeatBoss, SearchDuel, RefreshRanking, Chat };

struct Habit {
  Errand errand;
  std::chrono::milliseconds period;
};

// The order ties this table to Player's `due`: `due[i]` is the next time for `kHabits[i]`.
constexpr std::array<Habit, 7> kHabits{{{Errand::ReadMark, 1500ms},
                                        {Errand::Save, 3s},
                                        {Errand::CountMinute, 60s},
                                        {Errand::BeatBoss, 60s},
                                        {Errand::SearchDuel, 300s},
                                        {Errand::RefreshRanking, 600s},
                                        {Errand::Chat, 40min}}};

// Goes round in a circle: AwaitNextErrand picks the errand that is due first, Run sends it, and
// its answer leads back to AwaitNextErrand. An errand that falls due meanwhile waits its turn.
class Player final : public Bot {
 public:
  Player(asio::io_context& io, Resident& resident, Tally& tally)
      : Bot(resident, tally), timer(io) {}

  void Play(SteadyClock::time_point runEnd, std::function<void()> finished) override {
    end = runEnd;
    done = std::move(finished);
    // Seeded with the index, so a resident has the same phases in each run.
    std::mt19937 random(resident.index);
    for (std::size_t i = 0; i < kHabits.size(); ++i) {
      // The phase is in [0, 1) and spreads the players over a whole period: 0.25 puts the first
      // Save 0.75 s after the start. In a run shorter than 40 minutes, only some of the players
      // chat.
      const double phase = std::uniform_real_distribution()(random);
      due[i] = SteadyClock::now() + duration_cast<SteadyClock::duration>(kHabits[i].period * phase);
    }
    AwaitNextErrand();
  }

 private:
  std::vector<Request> Greeting() const override {
    return {{Kind::SignIn, resident.key},
            {Kind::Write, resident.RecordPath("64_random_val"), DbValue(std::string("654321"))},
            {Kind::Subscribe, "Chat/Message"}};
  }

  void AwaitNextErrand() {
    const auto next = std::ranges::min_element(due);
    // If the earliest errand lies at or beyond the end, so do all the others.
    if (*next >= end) return done();
    const Habit& habit = kHabits[next - due.begin()];
    // `asked` takes the time that was due, and the next time follows from that, not from now. A
    // Save due at 10 s but sent at 14 s is timed from 10 s, and the one due at 13 s then goes out
    // at once.
    asked = std::exchange(*next, *next + habit.period);
    timer.expires_at(asked);
    timer.async_wait([this, &habit](boost::system::error_code) { Run(habit.errand); });
  }

  void Run(Errand errand) {
    ++progress;
    switch (errand) {
      case Errand::ReadMark:
        return AskSmall({{Kind::Read, resident.RecordPath("64_random_val")}});
      case Errand::Save:
        return Ask({GoldSave(progress), Save("13_player_exp")}, [this](std::string_view) {
          // `progress` is still the value that was sent, since no other errand runs before this
          // answer.
          resident.savedGold = progress;
          Record(tally.smallRequests);
          AwaitNextErrand();
        });
      case Errand::CountMinute:
        return AskSmall({Save("45_play_time"), {Kind::Read, "Event"}});
      case Errand::BeatBoss: {
        std::vector<Request> writes = resident.Publication(resident.index + progress);
        for (const char* key : {"20_cur_stage", "21_max_stage"}) writes.push_back(Save(key));
        return AskSmall(std::move(writes));
      }
      case Errand::SearchDuel:
        return AskTable("PvpClass/" + std::to_string(resident.duelClass), "pvpScore", [this] {
          // The table read has been recorded by now; the batch that follows is timed from its own
          // start.
          asked = SteadyClock::now();
          AskSmall({Save("60_last_match"),
                    {Kind::Read, "PvpUsers/" + std::to_string(resident.index - 1)}});
        });
      case Errand::RefreshRanking:
        return AskTable("StageRank/all_rank", "storyScore", [this] { AwaitNextErrand(); });
      case Errand::Chat:
        return Ask({{Kind::Read, "Chat/Message"}},
                   [this](std::string_view message) { Post(FirstAnswer(message).value); });
    }
  }

  Request Save(const char* key) const {
    return {Kind::Write, resident.RecordPath(key), DbValue(std::to_string(progress))};
  }

  // Throws if the message cannot be decoded or is no batch of answers. Returns a copy, as the
  // decoded message is gone afterwards.
  static Answer FirstAnswer(std::string_view message) {
    return std::get<std::vector<Answer>>(DecodeServerMessage(message).value()).front();
  }

  // Swaps the log for one with the post added, on condition that it is still `log`. On a conflict
  // the answer's value becomes the new `log` and the swap is tried again. `asked` stays as it was,
  // so the recorded time spans the first read and all the tries.
  void Post(const DbValue& log) {
    const std::string post = MakeChatPost(1, resident.name, "오늘도 적벽에서 한 판 어떠신가요?");
    Ask({{Kind::Swap, "Chat/Message", DbValue(AppendChatPost(log.Text(), post)), log}},
        [this](std::string_view message) {
          const Answer answer = FirstAnswer(message);
          if (answer.outcome == Answer::Outcome::Conflict) return Post(answer.value);
          Record(tally.smallRequests);
          AwaitNextErrand();
        });
  }

  void AskSmall(std::vector<Request> requests) {
    Ask(std::move(requests), [this](std::string_view) {
      Record(tally.smallRequests);
      AwaitNextErrand();
    });
  }

  void AskTable(std::string path, std::string orderKey, std::function<void()> then) {
    Ask({{Kind::Read, std::move(path), DbValue(std::move(orderKey))}},
        [this, then = std::move(then)](std::string_view) {
          Record(tally.tableReads);
          then();
        });
  }

  // Dividing by `1.0ms` gives milliseconds with their fraction.
  void Record(std::vector<double>& times) const {
    times.push_back((SteadyClock::now() - asked) / 1.0ms);
  }

  asio::steady_timer timer;
  std::array<SteadyClock::time_point, kHabits.size()> due;
  SteadyClock::time_point asked;
  SteadyClock::time_point end;
  std::function<void()> done;
  std::int64_t progress = 0;
};

// Records no times; its speed shows in the number of answers that Bot counts.
class Hammer final : public Bot {
 public:
  Hammer(Resident& resident, Tally& tally, bool saves) : Bot(resident, tally), saves(saves) {}

  void Play(SteadyClock::time_point end, std::function<void()> done) override {
    if (SteadyClock::now() >= end) return done();
    Ask({saves ? GoldSave(resident.savedGold + 1)
               : Request{Kind::Read, resident.RecordPath("64_random_val")}},
        [=, this](std::string_view) {
          // Adds 1 for a saver and 0 for a reader, and only after the answer, so `savedGold` never
          // runs ahead of what was answered.
          resident.savedGold += saves;
          Play(end, done);
        });
  }

 private:
  bool saves;
};

BotMaker Hammers(bool saves) {
  return [saves](asio::io_context&, Resident& resident, Tally& tally) {
    return std::make_unique<Hammer>(resident, tally, saves);
  };
}

}  // namespace

BotMaker Players() {
  return [](asio::io_context& io, Resident& resident, Tally& tally) {
    return std::make_unique<Player>(io, resident, tally);
  };
}

BotMaker MarkReaders() { return Hammers(false); }

BotMaker GoldSavers() { return Hammers(true); }

}  // namespace hasol::load
