/*
 * Writes files on a thread of their own, so the caller does not wait for the disk. `Replace`
 * leaves the contents in `waiting`, where newer contents overwrite any not yet taken. Destruction
 * stops and joins the thread.
 */
#include "platform/background_file.h"

#include <unistd.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>

#include "platform/log.h"

namespace hasol {
namespace {

void WriteWhole(const std::filesystem::path& path, const std::string& contents) {
  // Two games may share a profile for a moment, so each has a draft of its own.
  const std::filesystem::path draft = path.string() + '.' + std::to_string(gettid());
  std::ofstream out(draft, std::ios::binary);
  out << contents;
  out.close();
  std::error_code error;
  // The old file is replaced only by a draft that was written and closed without error.
  if (out) rename(draft, path, error);
  if (out && !error) return;
  remove(draft, error);
  LogError("cannot write " + path.string());
}

}  // namespace

struct BackgroundFile::Writer {
  explicit Writer(const std::filesystem::path& path)
      : thread([this, path](const std::stop_token& stop) {
          std::unique_lock lock(mutex);
          // After a stop request the wait still returns true if contents are waiting, so the last
          // ones are written before the thread ends.
          while (changed.wait(lock, stop, [this] { return waiting.has_value(); })) {
            const std::string contents = *std::exchange(waiting, std::nullopt);
            lock.unlock();
            WriteWhole(path, contents);
            lock.lock();
          }
        }) {}

  std::mutex mutex;
  std::condition_variable_any changed;
  std::optional<std::string> waiting;
  // Declared last, so it starts after the members it uses exist and is joined before they are
  // destroyed.
  std::jthread thread;
};

BackgroundFile::BackgroundFile(std::filesystem::path path) : path(std::move(path)) {}

BackgroundFile::~BackgroundFile() = default;

std::string BackgroundFile::Read() const {
  std::ostringstream contents;
  // A file that cannot be opened reads as empty.
  contents << std::ifstream(path, std::ios::binary).rdbuf();
  return contents.str();
}

void BackgroundFile::Replace(std::string contents) {
  // An empty path means that nothing is saved, and no thread is started.
  if (path.empty()) return;
  if (!writer) writer = std::make_unique<Writer>(path);
  const std::lock_guard lock(writer->mutex);
  writer->waiting = std::move(contents);
  writer->changed.notify_one();
}

}  // namespace hasol
