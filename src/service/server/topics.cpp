/*
 * Keeps the newest message of each path and passes it to the path's subscribers in rounds. Publish
 * stores the message and begins a round, at once or by timer; TellFrom then works through the
 * subscribers in turns on the io context. Its last turn begins another round if a newer message
 * came meanwhile, or else drops the topic if nobody needs it. The shard's mutex guards all of
 * this, and each turn takes it anew.
 */
#include "service/server/topics.h"

#include <algorithm>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <functional>

namespace hasol {
namespace {

// Telling thousands takes far longer than a request may wait, so requests get a turn in between.
constexpr std::size_t kToldPerTurn = 16;
/// With a spacing, a round is spread over half of it, a turn every so often, so that its messages
/// do not leave all at once and fill the way for the answers.
constexpr std::chrono::milliseconds kTurnPause{1};

}  // namespace

void Topics::Join(const std::string& path, const std::shared_ptr<Subscriber>& subscriber) {
  Shard& shard = ShardOf(path);
  const std::lock_guard lock(shard.mutex);
  // Only a new topic is watched, which pairs each Watch with the Forget in DropIfUnused; both run
  // under the lock, so they cannot overtake each other.
  if (!shard.topics.contains(path)) dispatcher.Watch(path);
  Topic& topic = shard.topics[path];
  topic.subscribers.insert(subscriber);
  if (topic.latest) subscriber->Tell(path, topic.latest);
}

void Topics::Leave(const std::string& path, const std::shared_ptr<Subscriber>& subscriber) {
  Shard& shard = ShardOf(path);
  const std::lock_guard lock(shard.mutex);
  // The path must have a topic, or `at` throws.
  shard.topics.at(path).subscribers.erase(subscriber);
  DropIfUnused(shard, path);
}

void Topics::Publish(const std::string& path, Piece message) {
  Shard& shard = ShardOf(path);
  const std::lock_guard lock(shard.mutex);
  const auto topic = shard.topics.find(path);
  if (topic == shard.topics.end()) return;
  topic->second.latest = std::move(message);
  // One round at a time: a busy server tells of fewer changes rather than answer more slowly.
  if (!topic->second.telling && !topic->second.roundDue) BeginRoundSoon(path, topic->second);
}

Topics::Shard& Topics::ShardOf(const std::string& path) {
  return shards[std::hash<std::string>{}(path) % shards.size()];
}

void Topics::BeginRoundSoon(const std::string& path, Topic& topic) {
  const auto next = topic.roundBegan + roundSpacing;
  if (std::chrono::steady_clock::now() >= next) return BeginRound(path, topic);
  topic.roundDue = true;
  const auto timer = std::make_shared<boost::asio::steady_timer>(io, next);
  timer->async_wait([this, path, timer](boost::system::error_code) {
    Shard& shard = ShardOf(path);
    const std::lock_guard lock(shard.mutex);
    Topic& due = shard.topics.at(path);
    due.roundDue = false;
    BeginRound(path, due);
  });
}

void Topics::BeginRound(const std::string& path, Topic& topic) {
  topic.telling = topic.latest;
  topic.roundBegan = std::chrono::steady_clock::now();
  // Posted, not called: the caller holds the shard's mutex, which TellFrom locks itself.
  boost::asio::post(io, [this, path] { TellFrom(path, nullptr); });
}

void Topics::TellFrom(const std::string& path, const std::shared_ptr<Subscriber>& first) {
  Shard& shard = ShardOf(path);
  const std::lock_guard lock(shard.mutex);
  Topic& topic = shard.topics.at(path);
  // Finds its place by pointer order, so the round goes on even if `first` has left since the last
  // turn.
  auto next = topic.subscribers.lower_bound(first);
  const std::size_t turns = roundSpacing / 2 / kTurnPause;
  // With a spacing of 100 ms there are 50 turns: 5000 subscribers make 100 a turn, while 200 would
  // make 4 and so get 16.
  const std::size_t perTurn =
      turns == 0 ? kToldPerTurn
                 : std::max(kToldPerTurn, (topic.subscribers.size() + turns - 1) / turns);
  for (std::size_t told = 0; told < perTurn && next != topic.subscribers.end(); ++told, ++next) {
    (*next)->Tell(path, topic.latest);
  }
  if (next != topic.subscribers.end() && turns > 0) {
    const auto pause = std::make_shared<boost::asio::steady_timer>(io, kTurnPause);
    pause->async_wait(
        [this, path, pause, rest = *next](boost::system::error_code) { TellFrom(path, rest); });
  } else if (next != topic.subscribers.end()) {
    boost::asio::post(io, [this, path, rest = *next] { TellFrom(path, rest); });
  } else if (topic.telling != topic.latest) {
    topic.telling = nullptr;
    BeginRoundSoon(path, topic);
  } else {
    topic.telling = nullptr;
    DropIfUnused(shard, path);
  }
}

void Topics::DropIfUnused(Shard& shard, const std::string& path) {
  const Topic& topic = shard.topics.at(path);
  // A running round or waiting timer will look the topic up again with `at`, so it must outlive
  // its last subscriber until then.
  if (!topic.subscribers.empty() || topic.telling || topic.roundDue) return;
  // `path` must not refer to the map's own key, since it is used after the erase.
  shard.topics.erase(path);
  dispatcher.Forget(path);
}

}  // namespace hasol
