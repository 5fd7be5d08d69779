// A thread with a queue, which takes all that waits at once: the more there is to do, the larger
// the groups and the smaller the cost of each task. A task may also be left for later. Tasks that
// still wait when it ends are dropped.
//
// Tasks of one sender are taken in their order, and those of unlike senders fairly: each task is
// given a finishing mark, its sender's last one or the mark of the task taken last, whichever is
// later, plus its weight, and the waiting task with the smallest mark is taken first. So a sender
// who has just come, with a small task, goes before one who has thousands waiting, and those who
// keep the lane busy share it by weight.
#pragma once

#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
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

  /// The processor time that the lane's thread has taken so far.
  std::chrono::nanoseconds ProcessorTime() {
    clockid_t clock{};
    timespec time{};
    if (pthread_getcpuclockid(thread.native_handle(), &clock) != 0 ||
        clock_gettime(clock, &time) != 0) {
      return {};
    }
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
  }

  void Push(Task task, std::size_t weight, const std::string& sender = {}) {
    {
      const std::lock_guard lock(mutex);
      Add(std::move(task), weight, sender);
    }
    arrived.notify_one();
  }

  /// To be taken no sooner than `when`, as if pushed then.
  void PushAt(Task task, std::size_t weight, const std::string& sender,
              std::chrono::steady_clock::time_point when) {
    {
      const std::lock_guard lock(mutex);
      later.emplace(when, Later{std::move(task), weight, sender});
    }
    arrived.notify_one();
  }

  /// Tasks of a weight of one each, of no sender, with one wake for them all.
  void PushAll(std::vector<Task>& tasks) {
    if (tasks.empty()) return;
    {
      const std::lock_guard lock(mutex);
      for (Task& task : tasks) Add(std::move(task), 1, {});
    }
    tasks.clear();
    arrived.notify_one();
  }

 private:
  struct Waiting {
    Task task;
    std::size_t weight;
    double mark;
  };

  /// A sender's tasks that wait. It is forgotten when the last is taken, since then its last mark
  /// is the lane's.
  struct Sender {
    std::deque<Waiting> tasks;
    double lastMark = 0;
  };

  struct Later {
    Task task;
    std::size_t weight;
    std::string sender;
  };

  /// With the lock held.
  void Add(Task task, std::size_t weight, const std::string& name) {
    Sender& sender = senders[name];
    const double mark = std::max(takenMark, sender.lastMark) + static_cast<double>(weight);
    sender.lastMark = mark;
    sender.tasks.push_back({std::move(task), weight, mark});
    if (sender.tasks.size() == 1) next.emplace(mark, name);
  }

  std::vector<Task> Take(std::stop_token stop) {
    std::unique_lock lock(mutex);
    for (;;) {
      const auto now = std::chrono::steady_clock::now();
      for (auto due = later.begin(); due != later.end() && due->first <= now;) {
        Add(std::move(due->second.task), due->second.weight, due->second.sender);
        due = later.erase(due);
      }
      if (!next.empty() || stop.stop_requested()) break;
      if (later.empty()) {
        arrived.wait(lock, stop, [&] { return !next.empty() || !later.empty(); });
      } else {
        const auto first = later.begin()->first;
        arrived.wait_until(lock, stop, first, [&] {
          return !next.empty() || (!later.empty() && later.begin()->first < first);
        });
      }
    }
    std::vector<Task> group;
    if (stop.stop_requested()) return group;
    for (std::size_t weight = 0; weight < fullWeight && !next.empty();) {
      const auto first = next.begin();
      const auto sender = senders.find(first->second);
      Waiting& taken = sender->second.tasks.front();
      takenMark = taken.mark;
      weight += taken.weight;
      group.push_back(std::move(taken.task));
      sender->second.tasks.pop_front();
      next.erase(first);
      if (sender->second.tasks.empty()) {
        senders.erase(sender);
      } else {
        next.emplace(sender->second.tasks.front().mark, sender->first);
      }
    }
    return group;
  }

  std::size_t fullWeight;
  std::mutex mutex;
  std::condition_variable_any arrived;
  std::unordered_map<std::string, Sender> senders;
  /// The first mark of each sender that waits, smallest first; equal ones in the order they came.
  std::multimap<double, std::string> next;
  double takenMark = 0;
  std::multimap<std::chrono::steady_clock::time_point, Later> later;
  std::jthread thread;
};

}  // namespace hasol
