#include "service/tree/sqlite_store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <optional>
#include <thread>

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
/// Of the rows that a writer keeps as committed (`RowCache`): beyond it the cache starts afresh.
constexpr std::ptrdiff_t kMaxCachedBytes = 64 << 20;
/// A range with more rows, such as a whole record, is read from the database every time.
constexpr std::size_t kMaxCachedRangeRows = 32;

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
                      kLockWaitMilliseconds);
  CheckSound(db);
  db.exec(durability == Durability::Disk ? "PRAGMA synchronous = FULL"
                                         : "PRAGMA synchronous = OFF");
  db.exec(fmt::format("PRAGMA cache_size = -{}", kCacheKibibytes));
  UseWriteAheadLog(db);
  db.exec(
      "CREATE TABLE IF NOT EXISTS tree (path TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
  return db;
}

/// The rows of the ranges that a connection has read while it was the database's writer, as they
/// stand committed: what a writer reads of a player's record and notes for one save it finds here
/// for the next, without asking SQLite. Only the writer may use it, and only while no other
/// connection has committed since it was filled, which `Forget` is told of. The ranges held never
/// overlap, and each holds every row of its range that the database holds.
class RowCache {
 public:
  /// The rows of the range, if it lies within one that is held.
  bool Find(const RowRange& range, std::vector<Row>& rows) const {
    const auto held = Holding(range.from);
    if (held == ranges.end() || range.to > held->second) return false;
    for (auto row = this->rows.lower_bound(range.from);
         row != this->rows.end() && row->first < range.to; ++row) {
      rows.push_back({row->first, row->second});
    }
    return true;
  }

  /// All the rows of a range, just read from the database.
  void Keep(const RowRange& range, std::span<const Row> read) {
    if (read.size() > kMaxCachedRangeRows) return;
    std::string from = range.from;
    std::string to = range.to;
    // Ranges that overlap it are joined with it, since each of them is held whole.
    auto overlap = Holding(from);
    if (overlap == ranges.end()) overlap = ranges.lower_bound(from);
    while (overlap != ranges.end() && overlap->first < to) {
      from = std::min(from, overlap->first);
      to = std::max(to, overlap->second);
      overlap = ranges.erase(overlap);
    }
    for (const Row& row : read) bytes += Put(row.path, row.value);
    ranges.emplace(std::move(from), std::move(to));
    if (bytes > kMaxCachedBytes) Forget();
  }

  /// What a commit of this connection has changed.
  void Update(std::span<const Row> written, std::span<const std::string> removed) {
    for (const std::string& path : removed) {
      if (const auto row = rows.find(path); row != rows.end()) {
        bytes -= static_cast<std::ptrdiff_t>(row->first.size() + row->second.size());
        rows.erase(row);
      }
    }
    for (const Row& row : written) {
      if (Holding(row.path) != ranges.end()) bytes += Put(row.path, row.value);
    }
    if (bytes > kMaxCachedBytes) Forget();
  }

  void Forget() {
    rows.clear();
    ranges.clear();
    bytes = 0;
  }

 private:
  using Ranges = std::map<std::string, std::string, std::less<>>;

  /// The range held that holds the path, if any.
  Ranges::const_iterator Holding(std::string_view path) const {
    auto range = ranges.upper_bound(path);
    if (range == ranges.begin()) return ranges.end();
    --range;
    return path < range->second ? range : ranges.end();
  }

  /// Of the bytes it adds.
  std::ptrdiff_t Put(const std::string& path, const std::string& value) {
    const auto [row, added] = rows.try_emplace(path, value);
    if (added) return static_cast<std::ptrdiff_t>(path.size() + value.size());
    const auto grown =
        static_cast<std::ptrdiff_t>(value.size()) - static_cast<std::ptrdiff_t>(row->second.size());
    row->second = value;
    return grown;
  }

  /// From the first path of each range to the first past it.
  Ranges ranges;
  std::map<std::string, std::string, std::less<>> rows;
  std::ptrdiff_t bytes = 0;
};

class SqliteStore final : public Store {
 public:
  SqliteStore(const fs::path& file, Durability durability)
      : file(file), db(OpenDatabase(file, durability)) {}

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
    Guarded(file, [&] {
      db.exec("BEGIN IMMEDIATE");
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
        db.exec("COMMIT");
      } catch (...) {
        // Whether the commit took place is not certain.
        cache.Forget();
        throw;
      }
      cache.Update(written, removed);
    });
  }

  void Rollback() noexcept override {
    writing = false;
    db.tryExec("ROLLBACK");
  }

  std::optional<std::uint64_t> FreeBytes() override {
    struct statvfs disk {};
    if (statvfs(file.parent_path().c_str(), &disk) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize;
  }

 private:
  static SQLite::Statement& Bind(SQLite::Statement& statement, const auto&... texts) {
    statement.tryReset();
    int index = 0;
    (statement.bindNoCopy(++index, texts), ...);
    return statement;
  }

  fs::path file;
  SQLite::Database db;
  SQLite::Statement select{
      db, "SELECT path, value FROM tree WHERE path >= ? AND path < ? ORDER BY path"};
  SQLite::Statement upsert{db, "INSERT OR REPLACE INTO tree VALUES (?, ?)"};
  SQLite::Statement remove{db, "DELETE FROM tree WHERE path = ?"};
  SQLite::Statement dataVersion{db, "PRAGMA data_version"};
  /// Between `Begin` and the transaction's end.
  bool writing = false;
  std::int64_t seenVersion = -1;
  RowCache cache;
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
