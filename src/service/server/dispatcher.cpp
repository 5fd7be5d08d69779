#include "service/server/dispatcher.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <limits>
#include <map>

#include "service/server/lane.h"
#include "service/tree/json.h"

namespace hasol {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

/// In requests; keeps a transaction within a few tens of milliseconds.
constexpr std::size_t kFullGroup = 1024;
constexpr std::size_t kMaxHeldTableBytes = 128 << 20;
constexpr auto kWatchInterval = 100ms;
/// How long a table's reading is handed out again to those who have changed nothing since.
constexpr auto kTableFreshness = 1s;
/// Between two readings of a table at least. Who has changed it since the last waits for the next,
/// so loops that change the table and read it make four readings a second, not one for each read.
constexpr auto kTableSpacing = 250ms;
constexpr auto kComplaintInterval = 5s;
constexpr auto kWaitsReportInterval = 1s;

struct Task {
  Job job;
  /// Whose turn it takes in the lanes.
  std::string sender;
  Dispatcher::OnDone done;
  /// What the answer holds beside the job's answers; nothing if the store failed.
  std::optional<std::vector<Piece>> tables;

  void Finish() { std::exchange(done, {})(std::move(job), std::move(tables)); }
};

/// Tables as JSON. All who asked before a table was read share that one reading, and so do those
/// who ask later while its revision stands, or for a moment after, unless they have changed
/// something since it was read: so a player always sees his own changes, and a table of many
/// players, which changes all the time, is read only so often. One who has changed something since
/// waits for the next reading, which comes no sooner than a short while after the last: so those
/// who change the table before every read share readings too, rather than have one each. A reading
/// stays in memory until its slowest reader has it; while too many do, the last one is handed out
/// again instead of a newer.
class TableCache {
 public:
  explicit TableCache(Service service) : service(std::move(service)) {}

  /// Call it between the last of a group's requests arriving and the first being answered.
  void Refresh() { revisions = service.Revisions(); }

  /// Nothing if one of the job's tables is to be read anew for it, which is done no sooner than
  /// `due`.
  std::optional<std::vector<Piece>> TablesOf(const Job& job, SteadyClock::time_point& due) {
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < job.answers.size(); ++i) {
      const Request& read = job.batch.requests[i];
      if (!job.answers[i].awaitsTable) continue;
      Piece piece = Get(*ParsePath(read.path), read.value.Text(), job.session, due);
      if (!piece) return std::nullopt;
      pieces.push_back(std::move(piece));
    }
    return pieces;
  }

 private:
  struct Entry {
    DbValue revision;
    /// When the reading began: it holds every change saved before.
    SteadyClock::time_point readAt;
    Piece json;
  };

  Piece Get(const Path& path, const std::string& orderKey, const Session& reader,
            SteadyClock::time_point& due) {
    Entry& entry = entries[{path, orderKey}];
    const DbValue& revision = revisions.Child(path.front());
    const auto now = SteadyClock::now();
    const bool seen = entry.readAt > reader.sharedWriteAt;
    const bool fresh = seen && now - entry.readAt < kTableFreshness;
    if (entry.json && (entry.revision == revision || fresh || HeldBytes() >= kMaxHeldTableBytes)) {
      return entry.json;
    }
    if (entry.json && !seen && now - entry.readAt < kTableSpacing) {
      due = std::max(due, entry.readAt + kTableSpacing);
      return nullptr;
    }
    replaced.push_back(entry.json);
    entry = {revision, now, MakePiece(ToJson(OrderedBy(service.ReadTable(path), orderKey)))};
    return entry.json;
  }

  /// Of the readings that have been replaced and are still on their way to somebody.
  std::size_t HeldBytes() {
    std::erase_if(replaced, [](const auto& reading) { return reading.expired(); });
    std::size_t bytes = 0;
    for (const auto& reading : replaced) {
      if (const Piece json = reading.lock()) bytes += json->size();
    }
    return bytes;
  }

  Service service;
  DbValue revisions;
  std::map<std::pair<Path, std::string>, Entry> entries;
  std::vector<Piece::weak_type> replaced;
};

}  // namespace

class Dispatcher::Workers {
 public:
  Workers(const StoreOpener& openStore, const WallClock& clock, const WorldLimits& limits,
          OnChange changed, const DispatcherOptions& options)
      : reader(openStore(), clock, limits),
        writer(openStore(), clock, limits),
        flushes(writer.CommitWithoutFlush()),
        lookout(openStore(), clock, limits),
        tables(Service(openStore(), clock, limits)),
        changed(std::move(changed)),
        reportWaits(options.reportWaits && flushes) {
    if (!writer.CommitsSideBySide()) return;
    for (int i = 0; i < options.recordWriters; ++i) {
      Service& service =
          *recordWriters.emplace_back(std::make_unique<Service>(openStore(), clock, limits));
      recordLanes.push_back(std::make_unique<Lane<Task>>(
          kFullGroup, [this, &service](std::vector<Task>& group) { Execute(service, group); }));
    }
  }

  void Submit(Task task) {
    Lane<Task>& lane = LaneOf(task.job);
    std::size_t weight = 0;
    for (const Request& request : task.job.batch.requests) {
      weight += std::max<std::size_t>(1, request.value.Children().size());
    }
    std::string sender = task.sender;
    lane.Push(std::move(task), weight, sender);
  }

  // Whatever waits for the disk is dropped before the threads that it would be handed to end.
  ~Workers() {
    if (flushes) flushes->Stop();
  }

  void SetWatched(const std::string& path, bool watched) {
    const std::lock_guard lock(watchMutex);
    watchOrders[path] = watched;
  }

 private:
  /// A player's jobs of his own record all go to the same record writer, so that two games of his
  /// take turns there rather than on the database.
  Lane<Task>& LaneOf(const Job& job) {
    if (!job.Writes()) return readLane;
    if (recordLanes.empty() || !job.ChangesOwnRecordOnly()) return writeLane;
    return *recordLanes[std::hash<std::string>()(job.session.userId) % recordLanes.size()];
  }

  /// Runs `work`; false if the store failed, which is logged now and then.
  bool Try(const std::function<void()>& work) {
    try {
      work();
      return true;
    } catch (const ServiceError& error) {
      if (const auto now = SteadyClock::now(); now >= nextComplaint.load()) {
        nextComplaint = now + kComplaintInterval;
        spdlog::error("{}", error.what());
      }
      return false;
    }
  }

  /// Calls `then` once all that the database's connections may have seen is on disk, with whether
  /// it is; at once where each commit waits for the disk itself. The calls keep their order.
  void OnceOnDisk(std::function<void(bool onDisk)> then) {
    flushes ? flushes->After(std::move(then)) : then(true);
  }

  void Execute(Service& service, std::vector<Task>& group) {
    std::vector<Job*> jobs;
    jobs.reserve(group.size());
    for (Task& task : group) jobs.push_back(&task.job);
    const bool executed = Try([&] { service.Execute(jobs); });
    // Nothing is answered or read from the tables before it is on disk, not even a reading, which
    // may show others' commits.
    OnceOnDisk([this, executed, tasks = std::make_shared<std::vector<Task>>(std::move(group))](
                   bool onDisk) { HandOn(*tasks, executed && onDisk); });
  }

  void HandOn(std::vector<Task>& group, bool executed) {
    const auto savedAt = SteadyClock::now();
    std::vector<Task> answered;
    answered.reserve(group.size());
    for (Task& task : group) {
      if (executed && task.job.Writes() && !task.job.ChangesOwnRecordOnly()) {
        task.job.session.sharedWriteAt = savedAt;
      }
      if (executed && std::ranges::any_of(task.job.answers, &Answer::awaitsTable)) {
        std::string sender = task.sender;
        tableLane.Push(std::move(task), 1, sender);
      } else {
        if (executed) task.tables.emplace();
        answered.push_back(std::move(task));
      }
    }
    answerLane.PushAll(answered);
  }

  /// Those who have to wait for a newer reading come back to the lane when it is due.
  void ReadTables(std::vector<Task>& group) {
    std::vector<Task> answered;
    answered.reserve(group.size());
    auto task = group.begin();
    Try([&] {
      tables.Refresh();
      for (; task != group.end(); ++task) {
        auto due = SteadyClock::time_point::min();
        task->tables = tables.TablesOf(task->job, due);
        if (task->tables) {
          answered.push_back(std::move(*task));
        } else {
          std::string sender = task->sender;
          tableLane.PushAt(std::move(*task), 1, sender, due);
        }
      }
    });
    for (; task != group.end(); ++task) {
      task->tables.reset();
      answered.push_back(std::move(*task));
    }
    OnceOnDisk(
        [this, tasks = std::make_shared<std::vector<Task>>(std::move(answered))](bool onDisk) {
          if (!onDisk) {
            for (Task& task : *tasks) task.tables.reset();
          }
          answerLane.PushAll(*tasks);
        });
  }

  /// Hands the answers to the connections, so that the threads of the database do not spend their
  /// time on waking the network's.
  static void Answer(std::vector<Task>& group) {
    for (Task& task : group) task.Finish();
  }

  void KeepWatch(std::stop_token stop) {
    Watcher watcher;
    // Waits on nothing but the stop, so that a server ends at once.
    std::mutex pause;
    std::condition_variable_any wake;
    const auto sleep = [&] {
      std::unique_lock lock(pause);
      wake.wait_for(lock, stop, kWatchInterval, [] { return false; });
    };
    auto nextReport = SteadyClock::now() + kWaitsReportInterval;
    for (; !stop.stop_requested(); sleep()) {
      for (const auto& [path, watched] : TakeWatchOrders()) {
        watched ? watcher.Watch(*ParsePath(path)) : watcher.Forget(*ParsePath(path));
      }
      auto changes = std::make_shared<std::vector<PathChange>>();
      Try([&] {
        lookout.KeepCalendar();
        watcher.Look(lookout, *changes);
      });
      if (!changes->empty()) {
        OnceOnDisk([this, changes](bool onDisk) {
          if (!onDisk) return;
          for (const PathChange& change : *changes)
            changed(change.path, MakePiece(EncodeChange(change)));
        });
      }
      if (reportWaits && SteadyClock::now() >= nextReport) {
        nextReport += kWaitsReportInterval;
        const auto worked = writeLane.ProcessorTime();
        const std::uint64_t batches = writerBatches.load();
        ReportWaits(flushes->TakeLongestWaits(), worked - writerWorked,
                    batches - writerBatchesSeen);
        writerWorked = worked;
        writerBatchesSeen = batches;
      }
    }
  }

  static void ReportWaits(const WriterWaits& waits, std::chrono::nanoseconds worked,
                          std::uint64_t batches) {
    const auto millis = [](auto wait) {
      return std::chrono::duration<double, std::milli>(wait).count();
    };
    spdlog::info(
        "the writer's longest waits in the last second, in ms: flush {:.1f}, copy {:.1f}, lock "
        "{:.1f}; single flushes of the log beside a copy {:.1f}, alone {:.1f}; a copy {:.1f}; its "
        "processor time {:.1f} ms for {} batches",
        millis(waits.flush), millis(waits.copy), millis(waits.lock), millis(waits.syncBesideCopy),
        millis(waits.syncAlone), millis(waits.copier), millis(worked), batches);
  }

  std::map<std::string, bool> TakeWatchOrders() {
    const std::lock_guard lock(watchMutex);
    return std::exchange(watchOrders, {});
  }

  Service reader;
  Service writer;
  /// Of the writer's store, if its commits do not wait for the disk.
  std::shared_ptr<Flushes> flushes;
  Service lookout;
  std::vector<std::unique_ptr<Service>> recordWriters;
  TableCache tables;
  OnChange changed;
  bool reportWaits;
  /// Batches that the writer has been given, and for `ReportWaits`, what it had been given and its
  /// processor time at the last report.
  std::atomic<std::uint64_t> writerBatches = 0;
  std::uint64_t writerBatchesSeen = 0;
  std::chrono::nanoseconds writerWorked{};
  std::atomic<SteadyClock::time_point> nextComplaint;
  std::mutex watchMutex;
  std::map<std::string, bool> watchOrders;

  // Last, and in this order, since each thread uses what stands above it.
  Lane<Task> answerLane{std::numeric_limits<std::size_t>::max(), &Workers::Answer};
  Lane<Task> tableLane{std::numeric_limits<std::size_t>::max(),
                       [this](std::vector<Task>& group) { ReadTables(group); }};
  Lane<Task> readLane{kFullGroup, [this](std::vector<Task>& group) { Execute(reader, group); }};
  Lane<Task> writeLane{kFullGroup, [this](std::vector<Task>& group) {
                         writerBatches += group.size();
                         Execute(writer, group);
                       }};
  std::vector<std::unique_ptr<Lane<Task>>> recordLanes;
  std::jthread watchThread{[this](std::stop_token stop) { KeepWatch(stop); }};
};

Dispatcher::Dispatcher(const StoreOpener& openStore, const WallClock& clock,
                       const WorldLimits& limits, OnChange changed,
                       const DispatcherOptions& options)
    : workers(std::make_unique<Workers>(openStore, clock, limits, std::move(changed), options)) {}

Dispatcher::~Dispatcher() = default;

void Dispatcher::Submit(Job job, std::string sender, OnDone done) {
  workers->Submit({std::move(job), std::move(sender), std::move(done)});
}

void Dispatcher::Watch(const std::string& path) { workers->SetWatched(path, true); }

void Dispatcher::Forget(const std::string& path) { workers->SetWatched(path, false); }

}  // namespace hasol
