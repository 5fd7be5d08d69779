// Loaded into a server under test with LD_PRELOAD, as a disk that is slow or failing: every flush
// of a SQLite write-ahead log first waits HASOL_FLUSH_DELAY_MS, and fails with EIO while the file
// named by HASOL_FLUSH_FAILS_WHILE exists. Other files are flushed as usual.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

namespace {

bool IsLog(int file) {
  char target[4096];
  const std::string link = "/proc/self/fd/" + std::to_string(file);
  const ssize_t size = readlink(link.c_str(), target, sizeof target);
  return size > 0 && std::string_view(target, size).ends_with("-wal");
}

}  // namespace

extern "C" int fdatasync(int file) {
  static const auto flush = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
  if (IsLog(file)) {
    static const char* const delay = std::getenv("HASOL_FLUSH_DELAY_MS");
    static const char* const failing = std::getenv("HASOL_FLUSH_FAILS_WHILE");
    if (delay) std::this_thread::sleep_for(std::chrono::milliseconds(std::atol(delay)));
    if (failing && access(failing, F_OK) == 0) {
      errno = EIO;
      return -1;
    }
  }
  return flush(file);
}
