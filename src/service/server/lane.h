// A thread with a queue, which takes all that waits at once: the more there is to do, the larger
// the groups and the smaller the cost of each task. Tasks that still wait when it ends are dropped.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace hasol {

template <typename Task>
class Lane {
 public:
  using Work = std::function<void(std::vector<Task>&)>;

  /// A group ends with the task that brings its weight to `fullWeight`.
  Lane(std::size_t fullWeight, Work work)
      : fullWeight(fullWeight), thread([this, work = std::move(work)](std::stop_token stop) {
          for (auto group = Take(stop); !group.empty(); group = Take(stop)) work(group);
        }) {}

  void Push(Task task, std::size_t weight) {
    {
      const std::lock_guard lock(mutex);
      waiting.emplace_back(std::move(task), weight);
    }
    arrived.notify_one();
  }

  /// Tasks of a weight of one each, with one wake for them all.
  void PushAll(std::vector<Task>& tasks) {
    if (tasks.empty()) return;
    {
      const std::lock_guard lock(mutex);
      for (Task& task : tasks) waiting.emplace_back(std::move(task), 1);
    }
    tasks.clear();
    arrived.notify_one();
  }

 private:
  std::vector<Task> Take(std::stop_token stop) {
    std::unique_lock lock(mutex);
    arrived.wait(lock, stop, [&] { return !waiting.empty(); });
    std::vector<Task> group;
    if (stop.stop_requested()) return group;
    for (std::size_t weight = 0; weight < fullWeight && !waiting.empty(); waiting.pop_front()) {
      group.push_back(std::move(waiting.front().first));
      weight += waiting.front().second;
    }
    return group;
  }

  std::size_t fullWeight;
  std::mutex mutex;
  std::condition_variable_any arrived;
  std::deque<std::pair<Task, std::size_t>> waiting;
  std::jthread thread;
};

}  // namespace hasol
