#include "service/tree/gathered_log.h"

#include <sqlite3.h>

#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

namespace hasol {
namespace {

constexpr const char* kLayerName = "hasol-gathered-log";
/// Of the writes held back, in bytes, unless one write alone is longer: the system's layer of
/// SQLite writes at most 128 KiB at once. Past some tens of frames a longer write costs the system
/// no less for each page.
constexpr std::size_t kMostHeldBytes = 64 << 10;

/// How many `GatheredLogCommit` live on this thread.
thread_local int gathering = 0;

/// The system's own layer, under this one.
sqlite3_vfs* system = nullptr;
sqlite3_vfs layer{};

/// A write-ahead log opened on the layer, with the system's file for it behind it in the same
/// memory; SQLite sees only the first member.
struct LogFile {
  sqlite3_file file;
  sqlite3_file* real;
  /// Writes held back, which follow on from each other from `heldAt` on.
  std::vector<char> held;
  sqlite3_int64 heldAt = 0;
};

/// Where the system's file lies behind a `LogFile`.
constexpr std::size_t kRealOffset = (sizeof(LogFile) + alignof(std::max_align_t) - 1) /
                                    alignof(std::max_align_t) * alignof(std::max_align_t);

LogFile& Log(sqlite3_file* file) { return *reinterpret_cast<LogFile*>(file); }

const sqlite3_io_methods& Real(const LogFile& log) { return *log.real->pMethods; }

/// Hands what is held to the system.
int Release(LogFile& log) {
  if (log.held.empty()) return SQLITE_OK;
  const int result =
      Real(log).xWrite(log.real, log.held.data(), static_cast<int>(log.held.size()), log.heldAt);
  log.held.clear();
  return result;
}

int Close(sqlite3_file* file) {
  LogFile& log = Log(file);
  const int released = Release(log);
  const int closed = Real(log).xClose(log.real);
  log.~LogFile();
  return released != SQLITE_OK ? released : closed;
}

int Read(sqlite3_file* file, void* data, int bytes, sqlite3_int64 at) {
  LogFile& log = Log(file);
  if (const int released = Release(log); released != SQLITE_OK) return released;
  return Real(log).xRead(log.real, data, bytes, at);
}

int Write(sqlite3_file* file, const void* data, int bytes, sqlite3_int64 at) {
  LogFile& log = Log(file);
  const bool follows = at == log.heldAt + static_cast<sqlite3_int64>(log.held.size());
  const bool fits = log.held.size() + static_cast<std::size_t>(bytes) <= kMostHeldBytes;
  if (gathering == 0 || !follows || !fits) {
    if (const int released = Release(log); released != SQLITE_OK) return released;
  }
  if (gathering == 0) return Real(log).xWrite(log.real, data, bytes, at);
  if (log.held.empty()) log.heldAt = at;
  const auto* bytesIn = static_cast<const char*>(data);
  log.held.insert(log.held.end(), bytesIn, bytesIn + bytes);
  return SQLITE_OK;
}

int Truncate(sqlite3_file* file, sqlite3_int64 bytes) {
  LogFile& log = Log(file);
  if (const int released = Release(log); released != SQLITE_OK) return released;
  return Real(log).xTruncate(log.real, bytes);
}

// Within a gathered commit the log's flush is another thread's, which the store asks for.
int Sync(sqlite3_file* file, int flags) {
  LogFile& log = Log(file);
  if (const int released = Release(log); released != SQLITE_OK) return released;
  return gathering > 0 ? SQLITE_OK : Real(log).xSync(log.real, flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* bytes) {
  LogFile& log = Log(file);
  if (const int released = Release(log); released != SQLITE_OK) return released;
  return Real(log).xFileSize(log.real, bytes);
}

int Lock(sqlite3_file* file, int level) {
  const LogFile& log = Log(file);
  return Real(log).xLock(log.real, level);
}

int Unlock(sqlite3_file* file, int level) {
  const LogFile& log = Log(file);
  return Real(log).xUnlock(log.real, level);
}

int CheckReservedLock(sqlite3_file* file, int* held) {
  const LogFile& log = Log(file);
  return Real(log).xCheckReservedLock(log.real, held);
}

int FileControl(sqlite3_file* file, int operation, void* argument) {
  LogFile& log = Log(file);
  if (const int released = Release(log); released != SQLITE_OK) return released;
  return Real(log).xFileControl(log.real, operation, argument);
}

int SectorSize(sqlite3_file* file) {
  const LogFile& log = Log(file);
  return Real(log).xSectorSize(log.real);
}

int DeviceCharacteristics(sqlite3_file* file) {
  const LogFile& log = Log(file);
  return Real(log).xDeviceCharacteristics(log.real);
}

/// SQLite uses only these of a log, never the shared memory or the mapping of a database.
constexpr sqlite3_io_methods kLogMethods{1,
                                         &Close,
                                         &Read,
                                         &Write,
                                         &Truncate,
                                         &Sync,
                                         &FileSize,
                                         &Lock,
                                         &Unlock,
                                         &CheckReservedLock,
                                         &FileControl,
                                         &SectorSize,
                                         &DeviceCharacteristics};

// Every file but a log is the system's own, in the memory that SQLite gives for one of the layer's.
int Open(sqlite3_vfs* /*layer*/, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  if ((flags & SQLITE_OPEN_WAL) == 0) return system->xOpen(system, name, file, flags, outFlags);
  auto* log = new (file) LogFile{};
  log->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kRealOffset);
  const int opened = system->xOpen(system, name, log->real, flags, outFlags);
  if (opened != SQLITE_OK) {
    log->~LogFile();
    file->pMethods = nullptr;
    return opened;
  }
  log->file.pMethods = &kLogMethods;
  return SQLITE_OK;
}

void MakeLayer() {
  system = sqlite3_vfs_find(nullptr);
  layer = *system;
  layer.zName = kLayerName;
  layer.szOsFile = static_cast<int>(kRealOffset) + system->szOsFile;
  layer.pNext = nullptr;
  layer.xOpen = &Open;
  // The system's own functions, called with its own layer, which they may look into.
  layer.xDelete = [](sqlite3_vfs*, const char* name, int sync) {
    return system->xDelete(system, name, sync);
  };
  layer.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* result) {
    return system->xAccess(system, name, flags, result);
  };
  layer.xFullPathname = [](sqlite3_vfs*, const char* name, int bytes, char* out) {
    return system->xFullPathname(system, name, bytes, out);
  };
  layer.xDlOpen = [](sqlite3_vfs*, const char* name) { return system->xDlOpen(system, name); };
  layer.xDlError = [](sqlite3_vfs*, int bytes, char* out) { system->xDlError(system, bytes, out); };
  layer.xDlSym = [](sqlite3_vfs*, void* library, const char* symbol) {
    return system->xDlSym(system, library, symbol);
  };
  layer.xDlClose = [](sqlite3_vfs*, void* library) { system->xDlClose(system, library); };
  layer.xRandomness = [](sqlite3_vfs*, int bytes, char* out) {
    return system->xRandomness(system, bytes, out);
  };
  layer.xSleep = [](sqlite3_vfs*, int micros) { return system->xSleep(system, micros); };
  layer.xCurrentTime = [](sqlite3_vfs*, double* day) { return system->xCurrentTime(system, day); };
  layer.xGetLastError = [](sqlite3_vfs*, int bytes, char* out) {
    return system->xGetLastError(system, bytes, out);
  };
  if (layer.iVersion >= 2 && system->xCurrentTimeInt64) {
    layer.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* millis) {
      return system->xCurrentTimeInt64(system, millis);
    };
  }
  if (layer.iVersion >= 3) {
    layer.xSetSystemCall = [](sqlite3_vfs*, const char* name, sqlite3_syscall_ptr call) {
      return system->xSetSystemCall(system, name, call);
    };
    layer.xGetSystemCall = [](sqlite3_vfs*, const char* name) {
      return system->xGetSystemCall(system, name);
    };
    layer.xNextSystemCall = [](sqlite3_vfs*, const char* name) {
      return system->xNextSystemCall(system, name);
    };
  }
  sqlite3_vfs_register(&layer, 0);
}

}  // namespace

const char* GatheringFileLayer() {
  static std::once_flag made;
  std::call_once(made, MakeLayer);
  return kLayerName;
}

GatheredLogCommit::GatheredLogCommit() { ++gathering; }

GatheredLogCommit::~GatheredLogCommit() { --gathering; }

}  // namespace hasol
