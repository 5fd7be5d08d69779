/*
 * Reads a profile's key from its file, first making the file if there is none. The key returned is
 * the one read back from disk, so a start that loses the race to make it takes the winner's.
 */
#include "service/client/profile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "service/error.h"
#include "service/world/keys.h"

namespace hasol {
namespace {

namespace fs = std::filesystem;

void SyncFolder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

// The file appears whole or not at all, and of two first starts at once only one makes it.
void MakeKeyFile(const fs::path& file) {
  const std::string line = NewKey() + '\n';
  std::string draft = file.string() + ".XXXXXX";
  const int descriptor = mkstemp(draft.data());
  // `link` fails where the name is taken, while a rename would replace the key there, so EEXIST
  // counts as success. The sync comes first, so that the name never leads to unwritten content.
  const bool made =
      descriptor >= 0 && write(descriptor, line.data(), line.size()) == std::ssize(line) &&
      fsync(descriptor) == 0 && (link(draft.c_str(), file.c_str()) == 0 || errno == EEXIST);
  // Kept now, since `close` and `unlink` may change errno.
  const int error = errno;
  if (descriptor >= 0) {
    close(descriptor);
    unlink(draft.c_str());
  }
  if (!made) {
    throw ServiceError(
        fmt::format("the key {} cannot be written: {}", file.string(), std::strerror(error)));
  }
  SyncFolder(file.parent_path());
}

}  // namespace

std::string LoadOrMakeKey(const fs::path& profileFolder) {
  const fs::path file = profileFolder / "key";
  if (std::error_code ignored; !fs::exists(file, ignored)) MakeKeyFile(file);
  std::string key;
  // Stops at whitespace, which leaves out the line's end.
  std::ifstream(file) >> key;
  if (!IsSignInKey(key)) {
    throw ServiceError(fmt::format("the key {} is damaged or cannot be read", file.string()));
  }
  return key;
}

}  // namespace hasol
