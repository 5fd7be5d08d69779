// The operator's hand on the database: reads and changes anything, past the access rules. Running
// games and servers see each change as soon as the call returns. Every failure is a `ServiceError`.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/db_value.h"
#include "service/error.h"

namespace hasol {

class Store;

class Operator {
 public:
  /// Opens the embedded database of a data folder, making it if it is missing.
  explicit Operator(const std::filesystem::path& dataFolder);
  explicit Operator(std::unique_ptr<Store> store);
  ~Operator();

  DbValue Get(const std::string& path);
  /// Replaces what the path holds; null removes it.
  void Set(const std::string& path, const DbValue& value);
  void Remove(const std::string& path);

  std::string GetJson(const std::string& path);
  void SetJson(const std::string& path, const std::string& json);

  /// Lifts the block of every player and returns how many players there are.
  int ButtonTempPauseUser();

  struct Pruned {
    int directoryEntries = 0;
    int rankingEntries = 0;
  };
  /// Removes what the games cannot use from the shared tables, as it stood before the service
  /// checked what it takes: directory entries without a whole snapshot, which cost a search, and
  /// ranking entries that are not whole, which hide the players after them. Nothing else is
  /// touched, snapshots and records included.
  Pruned PruneSharedTables();

 private:
  std::unique_ptr<Store> store;
};

}  // namespace hasol
