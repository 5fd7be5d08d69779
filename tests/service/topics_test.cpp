// Change notices passed on by the network's threads.
#include "service/server/topics.h"

#include <gmock/gmock.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <chrono>
#include <mutex>
#include <thread>

#include "platform/clock.h"
#include "service/support.h"

namespace hasol::service_test {
namespace {

/// Keeps what it is told, as numbers.
class Listener final : public Subscriber {
 public:
  void Tell(const std::string&, const Piece& message) override {
    const std::lock_guard lock(mutex);
    heard.push_back(std::stoi(*message));
  }

  std::vector<int> Heard() {
    const std::lock_guard lock(mutex);
    return heard;
  }

 private:
  std::mutex mutex;
  std::vector<int> heard;
};

/// Topics with a dispatcher of their own, on an `io_context` run by so many threads.
class Telling {
 public:
  explicit Telling(int threads, std::chrono::milliseconds spacing = {})
      : topics(io, dispatcher, spacing) {
    for (int i = 0; i < threads; ++i) runners.emplace_back([this] { io.run(); });
  }
  ~Telling() { Finish(); }

  /// Lets the threads end once all that was posted has run.
  void Finish() {
    work.reset();
    runners.clear();
  }

  TestDatabase database;
  Dispatcher dispatcher{
      [this] { return database.Open(); }, SystemTime, {}, [](const std::string&, const Piece&) {}};
  boost::asio::io_context io;
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work =
      boost::asio::make_work_guard(io);
  Topics topics;
  std::vector<std::jthread> runners;
};

TEST(Topics, EverySubscriberHearsTheChangesOfAPathInTheirOrderAndTheLastOfThem) {
  constexpr int kChanges = 2000;
  Telling telling(4);
  Topics& topics = telling.topics;

  std::vector<std::shared_ptr<Listener>> listeners;
  for (int i = 0; i < 64; ++i) {
    listeners.push_back(std::make_shared<Listener>());
    topics.Join("Chat/Message", listeners.back());
  }
  // Others come and go on other threads meanwhile, on the same path and on others.
  std::jthread churn([&](std::stop_token stop) {
    for (int i = 0; !stop.stop_requested(); ++i) {
      const auto passer = std::make_shared<Listener>();
      const std::string path = i % 2 ? "Chat/Message" : "PvpUsers/" + std::to_string(i % 7);
      topics.Join(path, passer);
      topics.Leave(path, passer);
    }
  });
  for (int change = 1; change <= kChanges; ++change) {
    topics.Publish("Chat/Message", MakePiece(std::to_string(change)));
  }
  for (const auto& listener : listeners) {
    while (listener->Heard().empty() || listener->Heard().back() != kChanges) {
      std::this_thread::yield();
    }
  }
  churn.request_stop();
  churn.join();
  telling.Finish();

  for (const auto& listener : listeners) {
    const std::vector<int> heard = listener->Heard();
    EXPECT_TRUE(std::ranges::is_sorted(heard));
    EXPECT_EQ(heard.back(), kChanges);
  }
}

TEST(Topics, ChangesThatComeSoonerThanTheSpacingWaitAndOnlyTheNewestIsTold) {
  using namespace std::chrono_literals;
  Telling telling(1, 300ms);
  Topics& topics = telling.topics;
  const auto listener = std::make_shared<Listener>();
  topics.Join("Chat/Message", listener);

  const auto until = [&](int last) {
    while (listener->Heard().empty() || listener->Heard().back() != last) {
      std::this_thread::yield();
    }
  };
  // A change after a quiet while is told at once; those that follow wait for the spacing.
  const auto start = std::chrono::steady_clock::now();
  topics.Publish("Chat/Message", MakePiece("1"));
  until(1);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 250ms);
  for (int change = 2; change <= 20; ++change) {
    topics.Publish("Chat/Message", MakePiece(std::to_string(change)));
  }
  until(20);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
  EXPECT_EQ(listener->Heard(), (std::vector<int>{1, 20}));
}

TEST(Topics, WithASpacingARoundOfManySubscribersIsSpreadOverHalfOfIt) {
  using namespace std::chrono_literals;
  Telling telling(1, 400ms);
  Topics& topics = telling.topics;
  std::vector<std::shared_ptr<Listener>> listeners;
  for (int i = 0; i < 2000; ++i) {
    listeners.push_back(std::make_shared<Listener>());
    topics.Join("Chat/Message", listeners.back());
  }

  // 2,000 in turns of 16, a millisecond apart, take 125 of them; without the spacing, one go.
  const auto start = std::chrono::steady_clock::now();
  topics.Publish("Chat/Message", MakePiece("1"));
  for (const auto& listener : listeners) {
    while (listener->Heard().empty()) std::this_thread::yield();
  }
  EXPECT_GE(std::chrono::steady_clock::now() - start, 120ms);
}

}  // namespace
}  // namespace hasol::service_test
