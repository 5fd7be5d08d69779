/*
 * Rereads a watched path only when its top key's revision differs from the last one seen, and
 * reports it if the value differs too or was never seen.
 */
#include "service/world/watcher.h"

namespace hasol {

void Watcher::Look(Service& service, std::vector<PathChange>& changes) {
  if (watched.empty()) return;
  // Read before the values: a change that falls in between leaves an old revision noted, so the
  // next look reads the path again.
  const DbValue revisions = service.Revisions();
  for (auto& [path, seen] : watched) {
    const DbValue& revision = revisions.Child(path.front());
    if (seen && seen->revision == revision) continue;
    DbValue value = service.ReadTable(path);
    if (!seen || seen->value != value) changes.push_back({PathText(path), value});
    seen = Seen{revision, std::move(value)};
  }
}

}  // namespace hasol
