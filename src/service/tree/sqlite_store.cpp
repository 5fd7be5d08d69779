#include "service/tree/sqlite_store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "service/tree/gathered_log.h"
#include "service/tree/log_flusher.h"
#include "service/tree/row_cache.h"

namespace hasol {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "hasol.db";
constexpr int kLockWaitMilliseconds = 4000;
constexpr std::chrono::milliseconds kLockRetry{10};
/// SQLite would take an empty file for a new database.
constexpr std::chrono::milliseconds kLongestEmptyMaking{1000};
/// Of the page cache of each connection, which SQLite fills only as it reads. A server's writer
/// goes through every player's record, and reads that miss it go to the system.
constexpr int kCacheKibibytes = 64 << 10;
/// Of the write-ahead log, in pages: past the first, a thread of the connection's own copies the
/// log into the database; past the second, the connection copies what is left itself once that
/// thread has caught up, so that the log can start again from its beginning; past the third it
/// does so whatever that thread is doing, so that the log cannot grow without bound.
constexpr int kCopiedLogPages = 1000;
constexpr int kRestartedLogPages = 16000;
constexpr int kLongestLogPages = 64000;
/// Of the log that is not yet copied, for a writer whose commits do not flush: it copies the rest
/// itself only when so little is left, and otherwise leaves it to the thread.
constexpr int kTailPages = 256;
/// How long a reading of the disk's free space is used: the world grows by at most some megabytes
/// in that time, far less than the reserve that it is held against, and a writer would otherwise
/// ask the system for every transaction.
constexpr std::chrono::milliseconds kFreeSpaceReading{100};
/// Of SQLite's write-ahead log file format.
constexpr off_t kLogHeaderBytes = 32;
constexpr off_t kFrameHeaderBytes = 24;

/// Runs `work` and words SQLite's exceptions for the user.
template <typename Work>
auto Guarded(const fs::path& file, Work work) {
  try {
    return work();
  } catch (const SQLite::Exception& error) {
    const bool damaged =
        error.getErrorCode() == SQLITE_CORRUPT || error.getErrorCode() == SQLITE_NOTADB;
    throw ServiceError(fmt::format("the database {} {}: {}", file.string(),
                                   damaged ? "is damaged" : "cannot be used", error.what()));
  }
}

void CheckSound(SQLite::Database& db) {
  if (sqlite3_db_readonly(db.getHandle(), "main")) throw SQLite::Exception("it is read-only");
  if (db.execAndGet("PRAGMA quick_check(1)").getString() != "ok") {
    throw SQLite::Exception("its pages do not fit together", SQLITE_CORRUPT);
  }
  if (db.execAndGet("SELECT count(*) > 0 AND total(name = 'tree') = 0 FROM sqlite_schema")
          .getInt()) {
    throw SQLite::Exception("it belongs to another program");
  }
}

// When two processes make the file at once, SQLite fails this statement instead of waiting.
void UseWriteAheadLog(SQLite::Database& db) {
  for (int waited = 0; waited < kLockWaitMilliseconds; waited += kLockRetry.count()) {
    if (db.tryExec("PRAGMA journal_mode = WAL") != SQLITE_BUSY) break;
    std::this_thread::sleep_for(kLockRetry);
  }
  db.exec("PRAGMA journal_mode = WAL");
}

/// A process that makes the database leaves its file empty for a moment; a file that stays empty is
/// a copy that broke off, and no new world.
void CheckNotEmpty(const fs::path& file) {
  for (auto waited = std::chrono::milliseconds::zero();; waited += kLockRetry) {
    std::error_code missing;
    if (fs::file_size(file, missing) > 0 || missing) return;
    if (waited >= kLongestEmptyMaking) throw SQLite::Exception("it is empty", SQLITE_NOTADB);
    std::this_thread::sleep_for(kLockRetry);
  }
}

SQLite::Database OpenDatabase(const fs::path& file, Durability durability) {
  CheckNotEmpty(file);
  SQLite::Database db(file.string(),
                      SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX,
                      kLockWaitMilliseconds, GatheringFileLayer());
  CheckSound(db);
  db.exec(durability == Durability::Disk ? "PRAGMA synchronous = FULL"
                                         : "PRAGMA synchronous = OFF");
  db.exec(fmt::format("PRAGMA cache_size = -{}", kCacheKibibytes));
  UseWriteAheadLog(db);
  db.exec(
      "CREATE TABLE IF NOT EXISTS tree (path TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
  return db;
}

/// Copies the write-ahead log into the database on a connection and a thread of its own, for a
/// connection that writes, so that its commits do not wait for that copying: SQLite would have the
/// committing connection copy the log every `kCopiedLogPages`, which for a server's writer is a
/// pause of tens of milliseconds many times a second. Copying beside the writer never reaches the
/// log's end while the writer goes on adding to it, and the log starts again from its beginning
/// only once all of it is copied; so the writer copies the little that is left when the log has
/// grown long.
class LogCopier {
 public:
  LogCopier(fs::path file, Durability durability) : file(std::move(file)), durability(durability) {}
  LogCopier(const LogCopier&) = delete;
  ~LogCopier() {
    if (served) sqlite3_wal_hook(served, nullptr, nullptr);
  }

  /// From now on the writer's commits do not wait for the log's flush, which a thread of the
  /// store's makes: it copies only in `CopyRest`, outside its commits, where it flushes the log
  /// before it writes the database and the database before the log may start again.
  void CommitWithoutFlush(LogFlusher& flushes) {
    unflushed = true;
    flusher = &flushes;
  }

  /// After a commit of a writer that does not flush: copies what is left of a long log into the
  /// database, so that the log starts again from its beginning, if the thread has copied nearly
  /// all. Returns whether it tried.
  bool CopyRest(SQLite::Database& writer) {
    const std::uint64_t copy = copied.load();
    const bool known = copy >> 32 == restarts.load();
    const int left = pages - static_cast<int>(copy & 0xffffffff);
    if (pages < kRestartedLogPages || copying.load() ||
        ((!known || left > kTailPages) && pages < kLongestLogPages)) {
      return false;
    }
    // Errors are left to the next time, as the thread leaves them.
    sqlite3_wal_checkpoint_v2(writer.getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                              nullptr);
    return true;
  }

  /// Installs itself as what SQLite calls after each of the connection's commits.
  void Serve(sqlite3* writer) {
    served = writer;
    sqlite3_wal_hook(
        writer,
        [](void* self, sqlite3* db, const char* name, int pages) {
          static_cast<LogCopier*>(self)->Committed(db, name, pages);
          return SQLITE_OK;
        },
        this);
  }

 private:
  /// After a commit of the writer, which then holds no lock, with the pages in the log.
  void Committed(sqlite3* writer, const char* name, int logPages) {
    if (logPages < pages) ++restarts;
    pages = logPages;
    if (pages < kCopiedLogPages) return;
    const bool caughtUp = !copying.load();
    // Errors are left to the next time; a failure of the disk shows at the next commit.
    if (unflushed) {
      // Copied by the thread, or by `CopyRest`.
    } else if (pages >= kLongestLogPages) {
      // Waits for the thread, and for readers of older snapshots.
      sqlite3_wal_checkpoint_v2(writer, name, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
      return;
    } else if (pages >= kRestartedLogPages && caughtUp) {
      sqlite3_wal_checkpoint_v2(writer, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      return;
    }
    if (caughtUp) {
      {
        const std::lock_guard lock(mutex);
        asked = true;
      }
      wake.notify_one();
    }
    if (thread.joinable() || unstarted) return;
    // Nothing may leave SQLite's call; without the thread, the log is copied at
    // `kRestartedLogPages`.
    try {
      thread = std::jthread([this](std::stop_token stop) { Copy(stop); });
    } catch (const std::system_error& error) {
      unstarted = true;
      spdlog::warn("no thread could be started to copy the log of {}: {}", file.string(),
                   error.what());
    }
  }

  void Copy(std::stop_token stop) {
    std::optional<SQLite::Database> db;
    for (;;) {
      {
        std::unique_lock lock(mutex);
        if (!wake.wait(lock, stop, [&] { return asked; })) return;
        asked = false;
      }
      copying = true;
      LogFlusher* const told = flusher.load();
      if (told) told->CopyBegins();
      const auto began = std::chrono::steady_clock::now();
      try {
        if (!db) db.emplace(OpenForCopying());
        // Errors, the writer's own copy among them, leave the log to the next time. Its
        // connection flushes the log before it writes the database, and the database before it
        // counts the pages as copied.
        const std::uint64_t restart = restarts.load();
        int inLog = 0;
        int done = 0;
        if (sqlite3_wal_checkpoint_v2(db->getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &inLog,
                                      &done) == SQLITE_OK &&
            restarts.load() == restart) {
          copied = restart << 32 | static_cast<std::uint32_t>(done);
        }
      } catch (const SQLite::Exception& error) {
        spdlog::warn("the database {} could not be copied from its log: {}", file.string(),
                     error.what());
      }
      if (told) {
        told->CopyEnds(std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - began));
      }
      copying = false;
    }
  }

  SQLite::Database OpenForCopying() const {
    SQLite::Database db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX,
                        kLockWaitMilliseconds);
    db.exec(durability == Durability::Disk ? "PRAGMA synchronous = FULL"
                                           : "PRAGMA synchronous = OFF");
    return db;
  }

  fs::path file;
  Durability durability;
  sqlite3* served = nullptr;
  bool unstarted = false;
  bool unflushed = false;
  /// Told of each copy, if the writer does not flush.
  std::atomic<LogFlusher*> flusher = nullptr;
  /// In the log after the writer's last commit.
  int pages = 0;
  /// How often the log has started again, as the writer's commits have seen it.
  std::atomic<std::uint64_t> restarts = 0;
  /// Of the log's pages, how many the thread had copied when it last did, beside the value of
  /// `restarts` then: 32 bits of each.
  std::atomic<std::uint64_t> copied = 0;
  std::atomic<bool> copying = false;
  std::mutex mutex;
  std::condition_variable_any wake;
  bool asked = false;
  /// Last, since it uses what stands above it.
  std::jthread thread;
};

class SqliteStore final : public Store {
 public:
  SqliteStore(const fs::path& file, Durability durability)
      : file(file),
        durability(durability),
        db(OpenDatabase(file, durability)),
        copier(file, durability) {
    copier.Serve(db.getHandle());
  }

  // If it is the last connection, SQLite copies the log into the database as it closes, flushing
  // both, and then removes the log.
  ~SqliteStore() override {
    if (flusher) flusher->FlushNow();
  }

  std::vector<Row> Load(std::span<const RowRange> ranges) override {
    return Guarded(file, [&] {
      std::optional<SQLite::Transaction> snapshot;
      if (ranges.size() > 1 && sqlite3_get_autocommit(db.getHandle())) snapshot.emplace(db);
      std::vector<Row> rows;
      for (const RowRange& range : ranges) {
        if (writing && cache.Find(range, rows)) continue;
        const std::size_t first = rows.size();
        Bind(select, range.from, range.to);
        while (select.executeStep()) {
          rows.push_back({select.getColumn(0).getString(), select.getColumn(1).getString()});
        }
        if (writing) cache.Keep(range, std::span(rows).subspan(first));
      }
      return rows;
    });
  }

  void Begin() override {
    if (flusher && flusher->Failed()) {
      throw ServiceError(fmt::format(
          "the database {} is not written again until it is opened again, since its log could not "
          "be flushed to disk",
          file.string()));
    }
    Guarded(file, [&] {
      const auto began = std::chrono::steady_clock::now();
      Run(begin);
      if (flusher) flusher->NoteLock(SinceMicros(began));
      writing = true;
      // It changes when another connection, in this process or another, has committed.
      dataVersion.executeStep();
      const std::int64_t version = dataVersion.getColumn(0).getInt64();
      dataVersion.tryReset();
      if (version != seenVersion) cache.Forget();
      seenVersion = version;
    });
  }

  void Commit(std::span<const Row> written, std::span<const std::string> removed) override {
    writing = false;
    Guarded(file, [&] {
      try {
        for (const std::string& path : removed) Bind(remove, path).exec();
        for (const Row& row : written) Bind(upsert, row.path, row.value).exec();
        if (flusher) {
          flusher->Committing();
          // SQLite's flush of the commit then only hands the log's frames to the system.
          const GatheredLogCommit gathered;
          Run(commit);
        } else {
          Run(commit);
        }
      } catch (...) {
        // Whether the commit took place is not certain.
        cache.Forget();
        if (flusher) flusher->Committed();
        throw;
      }
      cache.Update(written, removed);
      if (!flusher) return;
      flusher->Committed();
      const auto began = std::chrono::steady_clock::now();
      if (copier.CopyRest(db)) flusher->NoteCopy(SinceMicros(began));
    });
  }

  std::shared_ptr<Flushes> CommitWithoutFlush() override {
    if (durability != Durability::Disk) return nullptr;
    if (!flusher) {
      Guarded(file, [&] {
        // The connection has the log open, so that it stays where it is while the store lives.
        const fs::path log = file.string() + "-wal";
        ExtendLog(log);
        flusher = std::make_shared<LogFlusher>(log);
        copier.CommitWithoutFlush(*flusher);
      });
    }
    return flusher;
  }

  void Rollback() noexcept override {
    writing = false;
    db.tryExec("ROLLBACK");
  }

  std::optional<std::uint64_t> FreeBytes() override {
    const auto now = std::chrono::steady_clock::now();
    if (freeBytesRead && now - *freeBytesRead < kFreeSpaceReading) return freeBytes;
    struct statvfs disk {};
    freeBytes = statvfs(file.parent_path().c_str(), &disk) == 0
                    ? std::optional(static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize)
                    : std::nullopt;
    freeBytesRead = now;
    return freeBytes;
  }

 private:
  /// Writes the log's file out to the length that it has under a steady load, so that a flush
  /// writes only the pages of the log and never a change of the file's length, which on a
  /// journalling file system waits for the journal's next commit and all that goes with it. The
  /// frames beyond the log's end are zeros, which SQLite reads as the log's end.
  void ExtendLog(const fs::path& log) {
    // Nobody else writes the log meanwhile.
    db.exec("BEGIN IMMEDIATE");
    const int pageBytes = db.execAndGet("PRAGMA page_size").getInt();
    const off_t bytes =
        kLogHeaderBytes + off_t{kRestartedLogPages} * (kFrameHeaderBytes + pageBytes);
    const int out = open(log.c_str(), O_WRONLY | O_CLOEXEC);
    struct stat now {};
    bool written = out >= 0 && fstat(out, &now) == 0;
    const std::vector<char> zeros(1 << 20);
    for (off_t at = now.st_size; written && at < bytes; at += static_cast<off_t>(zeros.size())) {
      written = pwrite(out, zeros.data(), std::min<off_t>(zeros.size(), bytes - at), at) > 0;
    }
    written = written && fdatasync(out) == 0;
    if (out >= 0) close(out);
    db.exec("ROLLBACK");
    // A log that grows as it goes is only slower.
    if (!written) spdlog::warn("the log {} could not be made longer beforehand", log.string());
  }

  static std::chrono::microseconds SinceMicros(std::chrono::steady_clock::time_point began) {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 began);
  }

  /// Runs a statement that returns no rows, which is then ready to run again.
  static void Run(SQLite::Statement& statement) {
    statement.tryReset();
    try {
      statement.exec();
    } catch (...) {
      statement.tryReset();
      throw;
    }
    statement.tryReset();
  }

  static SQLite::Statement& Bind(SQLite::Statement& statement, const auto&... texts) {
    statement.tryReset();
    int index = 0;
    (statement.bindNoCopy(++index, texts), ...);
    return statement;
  }

  fs::path file;
  Durability durability;
  SQLite::Database db;
  SQLite::Statement select{
      db, "SELECT path, value FROM tree WHERE path >= ? AND path < ? ORDER BY path"};
  SQLite::Statement upsert{db, "INSERT OR REPLACE INTO tree VALUES (?, ?)"};
  SQLite::Statement remove{db, "DELETE FROM tree WHERE path = ?"};
  SQLite::Statement dataVersion{db, "PRAGMA data_version"};
  /// Made once, since SQLite would otherwise read the statements anew for every transaction.
  SQLite::Statement begin{db, "BEGIN IMMEDIATE"};
  SQLite::Statement commit{db, "COMMIT"};
  /// Between `Begin` and the transaction's end.
  bool writing = false;
  std::int64_t seenVersion = -1;
  std::optional<std::chrono::steady_clock::time_point> freeBytesRead;
  std::optional<std::uint64_t> freeBytes;
  RowCache cache;
  /// End before the connection closes, the copier first, since it tells the flusher.
  std::shared_ptr<LogFlusher> flusher;
  LogCopier copier;
};

}  // namespace

void MakeWritableFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error && access(folder.c_str(), W_OK | X_OK) != 0) {
    error.assign(errno, std::generic_category());
  }
  if (error) {
    throw ServiceError(
        fmt::format("the folder {} cannot be written: {}", folder.string(), error.message()));
  }
}

std::unique_ptr<Store> OpenSqliteStore(const fs::path& dataFolder, Durability durability) {
  MakeWritableFolder(dataFolder);
  const fs::path file = dataFolder / kFileName;
  return Guarded(file, [&] { return std::make_unique<SqliteStore>(file, durability); });
}

}  // namespace hasol
