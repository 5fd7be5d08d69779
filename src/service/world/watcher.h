// Finds out which subscribed paths have changed, whichever process changed them. It looks at the
// tree's revisions, one small read, and reads a path again only when its top key's has risen.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "service/world/service.h"

namespace hasol {

struct PathChange {
  /// As `PathText` writes it.
  std::string path;
  DbValue value;
};

class Watcher {
 public:
  /// The next `Look` reports the path, changed or not.
  void Watch(const Path& path) { watched[path] = {}; }
  void Forget(const Path& path) { watched.erase(path); }

  /// Adds the changes since the last look; those added before an exception are not found again.
  void Look(Service& service, std::vector<PathChange>& changes);

 private:
  struct Seen {
    DbValue revision;
    DbValue value;
  };

  std::map<Path, std::optional<Seen>> watched;
};

}  // namespace hasol
