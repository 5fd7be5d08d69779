#include "service/server/topics.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

namespace hasol {
namespace {

// Telling thousands takes far longer than a request may wait, so requests get a turn in between.
constexpr int kToldPerTurn = 16;

}  // namespace

void Topics::Join(const std::string& path, const std::shared_ptr<Subscriber>& subscriber) {
  Topic& topic = topics[path];
  if (topic.subscribers.empty()) dispatcher.Watch(path);
  topic.subscribers.insert(subscriber);
  if (topic.latest) subscriber->Tell(path, topic.latest);
}

void Topics::Leave(const std::string& path, const std::shared_ptr<Subscriber>& subscriber) {
  Topic& topic = topics[path];
  topic.subscribers.erase(subscriber);
  if (!topic.subscribers.empty()) return;
  topics.erase(path);
  dispatcher.Forget(path);
}

void Topics::Publish(const std::string& path, Piece message) {
  const auto topic = topics.find(path);
  if (topic == topics.end()) return;
  topic->second.latest = std::move(message);
  TellFrom(path, nullptr);
}

void Topics::TellFrom(const std::string& path, const std::shared_ptr<Subscriber>& first) {
  const auto topic = topics.find(path);
  if (topic == topics.end() || !topic->second.latest) return;
  const auto& [subscribers, latest] = topic->second;
  auto next = subscribers.lower_bound(first);
  for (int told = 0; told < kToldPerTurn && next != subscribers.end(); ++told, ++next) {
    (*next)->Tell(path, latest);
  }
  if (next == subscribers.end()) return;
  boost::asio::post(io, [this, path, rest = *next] { TellFrom(path, rest); });
}

}  // namespace hasol
